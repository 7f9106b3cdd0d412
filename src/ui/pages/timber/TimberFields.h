// Shows the skid parts of a design in the timber window. The I-1 and I-4 records name these
// fields alike, so one template serves both families.
#pragma once

#include "TFormTimber.h"
#include "model/NumberText.h"
#include "ui/pages/common/FieldReading.h"

#include <QLineEdit>

template <class Record> void ShowTimberFields(TFormTimber& form, const Record& d) {
    auto size = [&](const char* name, long double metres) {
        form.Field(QString::fromLatin1(name))->setText(MillimetreText(metres));
    };
    auto count = [&](const char* name, long long n) {
        form.Field(QString::fromLatin1(name))->setText(GroupDigits(QString::number(n)));
    };
    size("EditLInL", d.TimberInL);
    size("EditLInW", d.TimberInW);
    size("EditLInH", d.TimberInH);
    count("EditLInC", d.TimberInCnt);
    size("EditLOutL", d.TimberOutL);
    size("EditLOutW", d.TimberOutW);
    size("EditLOutH", d.TimberOutH);
    count("EditLOutC", d.TimberOutCnt);
    size("EditWOutL", d.TimberInsideL);
    size("EditWOutW", d.TimberInsideW);
    size("EditWOutH", d.TimberInsideH);
    count("EditWOutC", d.TimberInsideCnt);
    form.UpdateBoardBottomWidth();
    count("EditBoardBottomC", d.BoardBottomC);
    size("EditBoardBottomH", d.BoardBottomH);
    size("EditBoardBottomL", d.BoardBottomL);
}
