/*
 * Connects the I-4 record to the shared timber window. Showing goes through the common template.
 * Reading looks up each field by its object name and stores metres or a count into the record. The
 * cross bar and runner lengths are not read from their fields; they come from the record itself.
 */
#include "TimberI4.h"

#include "families/i4/TBoxDataI4.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "ui/pages/common/FieldReading.h"
#include "ui/pages/timber/TFormTimber.h"
#include "ui/pages/timber/TimberFields.h"

#include <QLineEdit>

namespace I4 {

namespace {

// A name the window does not have gives null, and every caller here dereferences the result, so
// each name used must match a field of the window.
QLineEdit* F(const TFormTimber& form, const char* name) {
    return form.Field(QString::fromLatin1(name));
}

} // namespace

void ShowTimber(TFormTimber& form, const TBoxDataI4& box) {
    ShowTimberFields(form, box.Data());
}

void ShowTimberLengths(TFormTimber& form, long double runner, long double boxWidth) {
    F(form, "EditLInL")->setText(MillimetreText(runner));
    F(form, "EditLOutL")->setText(MillimetreText(runner));
    F(form, "EditWOutL")->setText(MillimetreText(boxWidth));
}

void ReadTimber(TFormTimber& form, TBoxDataI4& box) {
    TMinBoxData& d = box.Data();
    auto metres = [&](const char* name) { return EditMetres(F(form, name)); };
    auto count = [&](const char* name) { return EditWord(F(form, name)); };
    d.BoardBottomC = count("EditBoardBottomC");
    d.BoardBottomH = metres("EditBoardBottomH");
    d.BoardBottomL = metres("EditBoardBottomL");
    d.TimberInsideW = metres("EditWOutW");
    // The cross bar length is the record's box width, not the EditWOutL field.
    d.TimberInsideL = d.BoxW.get();
    d.TimberInsideH = metres("EditWOutH");
    d.TimberInsideCnt = count("EditWOutC");
    d.TimberOutW = metres("EditLOutW");
    // The runner length is computed by the record, not read from a field. It comes after
    // TimberInsideW is stored, which is the order the header's reading rule relies on.
    d.TimberOutL = box.GetTimberOutL(false);
    d.TimberOutH = metres("EditLOutH");
    d.TimberOutCnt = count("EditLOutC");
    d.TimberInW = metres("EditLInW");
    // The inner runners take the outer runners' length just computed.
    d.TimberInL = d.TimberOutL.get();
    d.TimberInH = metres("EditLInH");
    d.TimberInCnt = count("EditLInC");
}

} // namespace I4
