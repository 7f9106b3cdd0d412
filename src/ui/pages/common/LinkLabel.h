// A clickable label in the style of a link ("Дополнительно", "Настроить брусья",
// "Закрыть"): plain dark blue, underlined and bright blue under the mouse. It takes the
// keyboard focus with Tab, and Space or Enter click it as the mouse does.
#pragma once

#include <QColor>
#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    static const QColor PlainColor; // 0x521C18 in the program's BGR notation
    static const QColor HotColor;   // 0xE54B06
    bool Hot() const { return FHot; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetHot(bool hot);

    bool FHot = false;
};
