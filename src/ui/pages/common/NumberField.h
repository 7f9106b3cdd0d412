// The input field of a whole number of millimetres or a count, as every family page has
// them: right-aligned, wide enough for "10 000"; entering it removes the blanks between
// thousands and selects all, a mouse click selects all, leaving it groups the digits again
// ("1540" → "1 540"). An optional range clamps a typed number into it on leaving.
#pragma once

#include <QLineEdit>

// The width of a number field in edit's font: "10 000" and the frame.
int NumberFieldWidth(const QLineEdit& edit);

class NumberField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
public:
    explicit NumberField(QWidget* parent = nullptr);

    // Limits of the value; without them (the default) any number is kept as typed.
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    int minimum() const { return FMinimum; }
    int maximum() const { return FMaximum; }
    bool HasRange() const { return FMinimum <= FMaximum; }

    // Shows a number with its digits grouped.
    void SetNumber(long long value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ClampIntoRange();

    // minimum > maximum: no range.
    int FMinimum = 1;
    int FMaximum = 0;
};
