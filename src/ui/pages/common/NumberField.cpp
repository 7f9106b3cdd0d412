#include "NumberField.h"

#include "model/NumberText.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("10 000")) + 6;
    const QSize size = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                 QSize(textWidth, fontMetrics().height()), this);
    setFixedWidth(size.width() + textMargins().left() + textMargins().right());
}

void NumberField::setRange(int minimum, int maximum) {
    FMinimum = minimum;
    FMaximum = maximum;
}

void NumberField::setMinimum(int minimum) {
    FMinimum = minimum;
}

void NumberField::setMaximum(int maximum) {
    FMaximum = maximum;
}

void NumberField::SetNumber(long long value) {
    setText(GroupDigits(QString::number(value)));
}

void NumberField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    setText(StripSpaces(text()));
    selectAll();
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    ClampIntoRange();
    setText(GroupDigits(StripSpaces(text())));
    QLineEdit::focusOutEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    selectAll();
}

void NumberField::ClampIntoRange() {
    if (!HasRange())
        return;
    int32_t value = 0;
    if (!TryEditInt(text(), value))
        return; // letters are left for the reading to warn about
    const int clamped = qBound(FMinimum, value, FMaximum);
    if (clamped != value || StripSpaces(text()).isEmpty())
        setText(QString::number(clamped));
}
