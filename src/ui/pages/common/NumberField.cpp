/*
 * A line edit for whole numbers. Its width is fixed in the constructor from the current font. Its
 * text is shown with grouped digits, stripped of blanks while it has the focus, and clamped into
 * the range, when one is set, as the focus leaves.
 */
#include "NumberField.h"

#include "model/NumberText.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>

// QLineEdit::initStyleOption is protected; a frame option of the style's defaults serves.
int NumberFieldWidth(const QLineEdit& edit) {
    // The frame option is filled from the style's defaults, because initStyleOption is out of
    // reach.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QFontMetrics metrics = edit.fontMetrics();
    // Six pixels of slack beyond the advance of the sample text.
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("10 000")) + 6;
    const QSize size = edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                      QSize(textWidth, metrics.height()), &edit);
    // Text margins are added on top of the style's size, because the frame option does not carry
    // them.
    return size.width() + edit.textMargins().left() + edit.textMargins().right();
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedWidth(NumberFieldWidth(*this));
}

// Setting a range does not clamp the current text; that happens on leaving the field or in
// EditCount.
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
    // The blanks are removed so the user edits bare digits.
    setText(StripSpaces(text()));
    selectAll();
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    // Clamping comes before grouping, so the grouped text is that of the clamped value.
    ClampIntoRange();
    setText(GroupDigits(StripSpaces(text())));
    QLineEdit::focusOutEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Selecting after the base class handles the release replaces the cursor placed by the click
    // with a selection of all the text.
    selectAll();
}

void NumberField::ClampIntoRange() {
    if (!HasRange())
        return;
    int32_t value = 0;
    if (!TryEditInt(text(), value))
        return; // letters are left for the reading to warn about
    const int clamped = qBound(FMinimum, value, FMaximum);
    // Example: with range 1 to 10, "25" becomes "10", and empty text reads as 0 and becomes "1";
    // with range 0 to 10, empty text keeps the value 0 but is still written as "0".
    if (clamped != value || StripSpaces(text()).isEmpty())
        setText(QString::number(clamped));
}
