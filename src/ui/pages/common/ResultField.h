// A read-only field of a family page showing a result of the calculation (outer sizes,
// areas, cost, weight): right-aligned on a slightly grey ground, skipped by Tab but
// selectable with the mouse for copying.
#pragma once

#include <QLineEdit>

class ResultField : public QLineEdit {
    Q_OBJECT
    // Set: the fixed width of the number fields, for a result shown among them.
    Q_PROPERTY(bool numberWidth READ numberWidth WRITE setNumberWidth)
public:
    explicit ResultField(QWidget* parent = nullptr);

    bool numberWidth() const { return FNumberWidth; }
    void setNumberWidth(bool on);

private:
    bool FNumberWidth = false;
};
