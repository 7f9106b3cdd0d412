/*
 * A label that acts as a link. SetHot sets the colour from the hot state and underlines for either
 * the mouse or the keyboard focus. The enter and leave events switch the hot state. The focus
 * events reapply the same state, so the underline follows the focus.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

// The program's colours are written 0x00BBGGRR.
const QColor LinkLabel::PlainColor(0x18, 0x1C, 0x52);
// In that notation, 0xE54B06 reads blue 0xE5, green 0x4B, red 0x06, hence the reversed argument
// order; PlainColor comes from 0x521C18 the same way.
const QColor LinkLabel::HotColor(0x06, 0x4B, 0xE5);

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Gives the label its plain look from the start.
    SetHot(false);
}

void LinkLabel::SetHot(bool hot) {
    FHot = hot;
    QFont f = font();
    // A focused label is underlined even when the mouse is not over it, so Tab shows where the
    // focus is.
    f.setUnderline(hot || hasFocus());
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hot ? HotColor : PlainColor);
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    SetHot(true);
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    SetHot(false);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a release inside the label clicks, so dragging off it first cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        // Accepted, the key is not passed on to the parent.
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // hasFocus already reports the new state here, so only the underline changes.
    SetHot(FHot);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    SetHot(FHot);
}
