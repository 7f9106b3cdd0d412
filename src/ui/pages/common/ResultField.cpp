/*
 * Styles a read-only result field and lets it take the fixed width of the number fields, or give
 * that width back.
 */
#include "ResultField.h"

#include "NumberField.h"

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(0xEF, 0xED, 0xEA));
    setPalette(p);
}

void ResultField::setNumberWidth(bool on) {
    FNumberWidth = on;
    if (on) {
        setFixedWidth(NumberFieldWidth(*this));
    } else {
        // Undoes setFixedWidth, which set both the minimum and the maximum width.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}
