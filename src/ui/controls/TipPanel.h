// The tip panel of the gallery: the 300 px picture of the box type under the mouse,
// shown at the bottom-right corner of its host and hidden three seconds after the mouse
// last moved over an entry.
#pragma once

#include <QLabel>
#include <QTimer>

class TipPanel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShowMs = 3000;

    explicit TipPanel(QWidget* host);

    // The mouse is over gallery entry index whose picture is picturePath.
    void Hover(int index, const QString& picturePath);
    void ShowTip();
    void HideTip();
    // Forgets the loaded picture (index -1).
    void ResetTip();
    void Reposition();
    int LoadedIndex() const { return FIndex; }
    const QTimer& Timer() const { return FTimer; }

private:
    QTimer FTimer;
    int FIndex = -1;
};
