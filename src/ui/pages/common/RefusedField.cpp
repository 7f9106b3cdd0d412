/*
 * Marks one refused input field at a time by swapping its palette, and puts the saved palette back
 * when the mark is cleared. Read wraps a page's reading steps, so an UnreadableField thrown inside
 * them becomes a mark plus CBDUnreadable. The mark goes on the field's next user edit, on the next
 * reading, on the next Set, or when the object is destroyed.
 */
#include "RefusedField.h"

#include "FieldReading.h"

#include <QLineEdit>
#include <QObject>

QLineEdit* FieldFillingRecord(const QString& recordField,
                              std::initializer_list<std::pair<const char*, QLineEdit*>> fields) {
    for (const auto& [name, field] : fields) {
        // Names compare exactly, case included, and the first matching pair wins.
        if (recordField == QLatin1String(name))
            return field;
    }
    return nullptr;
}

QColor RefusedFieldColor() {
    return QColor(0xFF, 0xD9, 0xD6);
}

RefusedField::~RefusedField() {
    Clear();
}

CBDResult RefusedField::Read(const std::function<CBDResult()>& steps) {
    Clear();
    try {
        return steps();
    } catch (const UnreadableField& e) {
        Set(e.field);
        return CBDUnreadable;
    }
}

void RefusedField::Set(QLineEdit* field) {
    Clear();
    if (!field)
        return;
    FField = field;
    // The palette is saved before tinting, so Clear can restore exactly what the field had.
    FPalette = field->palette();
    QPalette marked = FPalette;
    marked.setColor(QPalette::Base, RefusedFieldColor());
    field->setPalette(marked);
    // The field is the connection's context, so the connection also ends if the field is
    // destroyed; textEdited fires only on user typing, not on setText.
    FEdited = QObject::connect(field, &QLineEdit::textEdited, field, [this] { Clear(); });
    if (field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

void RefusedField::Clear() {
    QObject::disconnect(FEdited);
    // QPointer is null once the field is deleted, so no palette is written to a widget that has
    // gone.
    if (FField)
        FField->setPalette(FPalette);
    FField.clear();
}

QString RefusedField::Caption() const {
    return FField ? FField->toolTip() : QString();
}
