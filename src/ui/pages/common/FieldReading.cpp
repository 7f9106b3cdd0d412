/*
 * Turns field texts into numbers through TryEditInt and raises UnreadableField to stop the page's
 * reading. The narrower readers clamp into their range instead of wrapping.
 */
#include "FieldReading.h"

#include "NumberField.h"
#include "model/NumberText.h"

#include <QLineEdit>

int32_t EditInt(QLineEdit* field) {
    int32_t value = 0;
    if (!TryEditInt(field->text(), value))
        throw UnreadableField(field);
    return value;
}

int32_t EditCount(NumberField* field) {
    const int32_t value = EditInt(field);
    return field->HasRange() ? qBound(field->minimum(), value, field->maximum()) : value;
}

uint16_t EditWord(QLineEdit* field) {
    return static_cast<uint16_t>(qBound(0, EditInt(field), 65535));
}

long double EditMetres(QLineEdit* field) {
    // Example: "1 540" reads 1540, which gives 1.54 metres.
    return EditInt(field) / 1000.0L;
}

QString MillimetreText(long double metres) {
    // The reverse: 1.54 metres gives 1540 millimetres, shown as "1 540".
    return GroupDigits(FloatToShort(metres * 1000));
}
