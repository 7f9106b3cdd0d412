/*
 * Shows a gallery picture in a label laid over its host; mouse events pass through the label. Each
 * Hover restarts the single-shot timer, loads a picture only when the index changes, then calls
 * ShowTip. The timer's timeout calls HideTip. FIndex records the loaded entry, and ResetTip
 * forgets it.
 */
#include "TipPanel.h"

#include <QFileInfo>
#include <QPixmap>

TipPanel::TipPanel(QWidget* host) : QLabel(host) {
    setObjectName(QStringLiteral("PanelTip"));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Mouse events go to the widgets under the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FTimer.setSingleShot(true);
    FTimer.setInterval(kShowMs);
    connect(&FTimer, &QTimer::timeout, this, &TipPanel::HideTip);
    hide();
}

void TipPanel::Hover(int index, const QString& picturePath) {
    FTimer.start();
    if (index != FIndex) {
        FIndex = index;
        // Without the file, the previous pixmap and size stay while FIndex still moves to the new
        // index.
        if (QFileInfo::exists(picturePath)) {
            setPixmap(QPixmap(picturePath));
            // The panel is at least 120 × 120 px, even for a smaller picture.
            resize(sizeHint().expandedTo(QSize(120, 120)));
        }
    }
    ShowTip();
}

void TipPanel::ShowTip() {
    // Nothing happens when the panel is already shown or has no picture, as after ResetTip.
    if (isVisible() || pixmap().isNull())
        return;
    Reposition();
    raise();
    show();
}

void TipPanel::HideTip() {
    FTimer.stop();
    hide();
}

void TipPanel::ResetTip() {
    FIndex = -1;
    clear();
}

void TipPanel::Reposition() {
    if (parentWidget())
        move(parentWidget()->width() - width(), parentWidget()->height() - height());
}
