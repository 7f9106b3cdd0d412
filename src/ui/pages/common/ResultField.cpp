#include "ResultField.h"

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(0xEF, 0xED, 0xEA));
    setPalette(p);
}
