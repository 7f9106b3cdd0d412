// Enter in a single-line input field moves the focus on to the next control, as Tab does,
// so a design can be typed field after field without the mouse. The main window does this
// for every field inside it; the pages' own windows (additional parameters, timber) and
// pages shown on their own install it here.
#pragma once

#include <QObject>

class QWidget;

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Installs the behaviour on every line edit (editable drop-downs included) and spin box
    // below root; the filter lives as long as root.
    static void Install(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesFocus(QObject* parent) : QObject(parent) {}
};
