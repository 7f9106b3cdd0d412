/*
 * Moves the skid parts of a board panel record between the record and the timber window, whose
 * fields are found by object name. ShowTimber fills the fields, ShowTimberLengths writes computed
 * lengths as millimetres with two decimals, and ReadTimber reads the fields back as metres and
 * counts.
 */
#include "TimberI1.h"

#include "families/i1/CBDRulesI1.h"
#include "model/NumberText.h"
#include "ui/pages/common/FieldReading.h"
#include "ui/pages/timber/TFormTimber.h"
#include "ui/pages/timber/TimberFields.h"

#include <QLineEdit>

namespace I1 {

namespace {

QLineEdit* F(const TFormTimber& form, const char* name) {
    return form.Field(QString::fromLatin1(name));
}

QString TwoDecimalMillimetres(long double metres) {
    // Example: 1.2 metres become 1200 before being formatted with two decimals and grouped digits.
    return GroupDigits(FloatToStr2(metres * 1000));
}

} // namespace

void ShowTimber(TFormTimber& form, const TMinBoxData& d) {
    ShowTimberFields(form, d);
}

void ShowTimberLengths(TFormTimber& form, long double runner, long double boxWidth) {
    F(form, "EditLInL")->setText(TwoDecimalMillimetres(runner));
    F(form, "EditLOutL")->setText(TwoDecimalMillimetres(runner));
    F(form, "EditWOutL")->setText(TwoDecimalMillimetres(boxWidth));
}

void ReadTimber(TFormTimber& form, TMinBoxData& d) {
    auto metres = [&](const char* name) { return EditMetres(F(form, name)); };
    auto count = [&](const char* name) { return EditWord(F(form, name)); };
    d.TimberInsideW = metres("EditWOutW");
    // The cross bar length comes from the box width, not from a field of the window.
    d.TimberInsideL = d.BoxW.get();
    d.TimberInsideH = metres("EditWOutH");
    d.TimberInsideCnt = count("EditWOutC");
    d.TimberOutW = metres("EditLOutW");
    // TimberOutLength reads d as filled so far, so it must stay after the cross bar width is set
    // above.
    d.TimberOutL = TimberOutLength(d);
    d.TimberOutH = metres("EditLOutH");
    d.TimberOutCnt = count("EditLOutC");
    d.TimberInW = metres("EditLInW");
    d.TimberInL = TimberOutLength(d);
    d.TimberInH = metres("EditLInH");
    d.TimberInCnt = count("EditLInC");
    d.BoardBottomC = count("EditBoardBottomC");
    d.BoardBottomH = metres("EditBoardBottomH");
    d.BoardBottomL = metres("EditBoardBottomL");
}

} // namespace I1
