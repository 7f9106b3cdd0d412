// Reading the number fields of a page into a design record: a whole number through
// EditInt, whose warning names the field's hint (its tool tip) and then puts the focus on
// the field, so the user sees at once which value is wrong.
#pragma once

#include <QString>
#include <cstdint>

class NumberField;
class QLineEdit;

// The field's whole number (blanks ignored, empty = 0). A text that is no integer shows
// "Ошибка в значении "<hint>"", focuses the field when the area holding it is shown and
// gives 1.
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
