/*
 * Turns Enter into Tab for line edits and spin boxes. Install puts one filter, owned by root, on
 * each of them. eventFilter replaces a Return or Enter press that has no modifiers with a Tab
 * press sent to the same widget.
 */
#include "EnterMovesFocus.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

bool IsEnter(const QKeyEvent* key) {
    // The keypad flag is removed so that the numeric pad's Enter counts too; with Shift or Ctrl
    // held, the key is passed on unchanged.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

void EnterMovesFocus::Install(QWidget* root) {
    auto* filter = new EnterMovesFocus(root);
    // Only the fields that exist at the time of the call get the filter; fields added later do
    // not.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // A spin box gets the keys before its own line edit.
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            edit->installEventFilter(filter);
    }
    for (QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>())
        spin->installEventFilter(filter);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The Tab goes to the watched widget itself, so its own focus handling moves on; returning
    // true swallows the Enter.
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}
