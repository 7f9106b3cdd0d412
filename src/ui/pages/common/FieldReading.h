// Reading the number fields of a page into a design record. A field whose text is no
// whole number ("600,5", "abc") stops the reading: it raises UnreadableField, which the
// page's ReadPage turns into its refusal, so the calculation fails naming that field
// instead of going on with a made-up value.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>

class NumberField;
class QLineEdit;

// Raised by the reading functions below for a field whose text is no whole number.
struct UnreadableField : std::exception {
    explicit UnreadableField(QLineEdit* f) : field(f) {}
    const char* what() const noexcept override { return "unreadable number field"; }
    QLineEdit* field;
};

// The field's whole number (blanks ignored, empty = 0); UnreadableField when the text is
// not one.
int32_t EditInt(QLineEdit* field);
// EditInt of a count field, clamped into the field's range when it has one (a number
// typed but not yet left, or pasted, is not clamped by the field itself).
int32_t EditCount(NumberField* field);
// EditInt of a field stored in 16 bits unsigned (the counts of a record), clamped into
// 0 … 65535 instead of wrapping around.
uint16_t EditWord(QLineEdit* field);
// EditInt of a millimetre field, in metres.
long double EditMetres(QLineEdit* field);
// The text a millimetre field shows for a length in metres: the millimetres in the short
// number format ("1 540", "25,5"), digits grouped.
QString MillimetreText(long double metres);
