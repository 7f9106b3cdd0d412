// The notice banner: one line (wrapped when it is wider than the host) in capital letters on a
// coloured panel at the bottom-right corner of its host's client area, hidden again after five
// seconds; a new message replaces the shown one and restarts the five seconds.
#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

class NoticeBanner : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShowMs = 5000;
    // Colours of the three kinds.
    static const QColor WarningColor; // #EEB127
    static const QColor ErrorColor;   // #CF0000

    explicit NoticeBanner(QWidget* host);

    // text is shown in capital letters on color.
    void ShowNotice(const QString& text, const QColor& color);
    void HideInfo();
    // Keeps a visible banner in the bottom-right corner (after the host was resized).
    void Reposition();
    QColor Color() const { return FColor; }
    const QTimer& Timer() const { return FTimer; }

private:
    static constexpr int Inset = 12; // room kept free left of a banner as wide as the host
    void FitText();

    QTimer FTimer;
    QColor FColor;
};
