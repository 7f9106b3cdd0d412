/*
 * Shows a notice label over its host for kShowMs, then hides it again. ShowNotice sets upper-case
 * text and colours, then sizes the label with FitText and places it with Reposition. It then
 * raises the label and starts the single-shot timer, whose timeout calls HideInfo. HideInfo stops
 * the timer and parks the label just below the host's bottom edge before hiding it.
 */
#include "NoticeBanner.h"

const QColor NoticeBanner::WarningColor(0xEE, 0xB1, 0x27);
const QColor NoticeBanner::ErrorColor(0xCF, 0x00, 0x00);

NoticeBanner::NoticeBanner(QWidget* host) : QLabel(host) {
    // The style sheet set in ShowNotice selects the label by this object name.
    setObjectName(QStringLiteral("PanelInfo"));
    setAlignment(Qt::AlignCenter);
    setMargin(10);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() + 1);
    f.setBold(true);
    setFont(f);
    FTimer.setSingleShot(true);
    FTimer.setInterval(kShowMs);
    connect(&FTimer, &QTimer::timeout, this, &NoticeBanner::HideInfo);
    // Starts hidden and parked, with the timer stopped.
    HideInfo();
}

void NoticeBanner::ShowNotice(const QString& text, const QColor& color) {
    // Stopping the running timer here means the start at the end counts a full kShowMs for the new
    // text.
    if (isVisible())
        HideInfo();
    setText(text.toUpper());
    FColor = color;
    // Dark ink on light colours and white on dark ones. ErrorColor has lightness (207 + 0) / 2 =
    // 103, so it gets white text.
    const QColor ink = color.lightness() > 150 ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::white);
    setStyleSheet(QStringLiteral("QLabel#PanelInfo { background: %1; color: %2; }")
                      .arg(color.name(), ink.name()));
    // The size must be final before Reposition, which places the label by its width and height.
    FitText();
    Reposition();
    show();
    raise();
    FTimer.start();
}

// One line where it fits the host; a longer text (a database's reason after the fixed text)
// wraps within the host's width instead of running off its left edge.
void NoticeBanner::FitText() {
    setWordWrap(false);
    adjustSize();
    // The room is the host's width less Inset on each side, but never under 260 px. For example, a
    // host 600 px wide leaves 576, so a 700 px line wraps at 576. Without a host the label's own
    // width is the room, so it never wraps.
    const int room = parentWidget() ? qMax(260, parentWidget()->width() - 2 * Inset) : width();
    if (width() > room) {
        setWordWrap(true);
        resize(room, heightForWidth(room));
    }
    // At least 260 × 44 px, so even a short word gets a full-sized panel.
    resize(qMax(width(), 260), qMax(height(), 44));
}

void NoticeBanner::HideInfo() {
    FTimer.stop();
    if (parentWidget())
        move(parentWidget()->width() - width(), parentWidget()->height());
    hide();
}

void NoticeBanner::Reposition() {
    if (parentWidget())
        move(parentWidget()->width() - width(), parentWidget()->height() - height());
}
