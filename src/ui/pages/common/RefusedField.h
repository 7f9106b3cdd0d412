// The field that stopped a page's last reading of its inputs: its text is no whole number,
// or its value is refused (a size of 0). It is marked on a pale red ground until the user
// types into it or the next reading starts, it gets the focus when its area is shown, and
// its hint names it in the message of the failed calculation.
#pragma once

#include "model/CBDResult.h"

#include <QColor>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <functional>

#include <initializer_list>
#include <utility>

class QLineEdit;

// The ground of a refused field.
QColor RefusedFieldColor();

// The page field of fields that fills the record field recordField; null when none does.
QLineEdit* FieldFillingRecord(const QString& recordField,
                              std::initializer_list<std::pair<const char*, QLineEdit*>> fields);

class RefusedField {
public:
    RefusedField() = default;
    ~RefusedField();
    RefusedField(const RefusedField&) = delete;
    RefusedField& operator=(const RefusedField&) = delete;

    // Clears the mark, then runs the page's reading steps; a field that cannot be read
    // stops them, is marked and gives CBDUnreadable.
    CBDResult Read(const std::function<CBDResult()>& steps);
    // Marks field (the one marked before loses its mark) and focuses it when it is shown.
    void Set(QLineEdit* field);
    // Takes the mark away.
    void Clear();
    // The marked field's hint; empty when none is marked.
    QString Caption() const;

private:
    QPointer<QLineEdit> FField;
    QPalette FPalette; // the field's own palette before the mark
    QMetaObject::Connection FEdited;
};
