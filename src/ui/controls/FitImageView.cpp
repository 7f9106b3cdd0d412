/*
 * Shows one image scaled to fit the widget, centred inside a 6-pixel margin with its aspect ratio
 * kept. When there is no image or no room, it shows wrapped placeholder text instead. The scaled
 * pixmap is cached in FScaled and dropped when the image changes or the widget is resized, so
 * paintEvent rescales only when needed.
 */
#include "FitImageView.h"

#include <QPainter>

namespace {

constexpr int kMargin = 6;

} // namespace

FitImageView::FitImageView(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    // paintEvent fills the whole rectangle with the Window colour, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void FitImageView::SetImage(const QImage& image) {
    FImage = image;
    FScaled = QPixmap();
    update();
}

void FitImageView::SetPlaceholder(const QString& text) {
    FPlaceholder = text;
    update();
}

QRect FitImageView::ImageRect() const {
    if (FImage.isNull())
        return QRect();
    const QRect room = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (room.isEmpty())
        return QRect();
    // Example: in a 300 × 600 widget the room is 288 × 588 at (6,6), and a 200 × 100 image becomes
    // 288 × 144 placed at (6,228). expandedTo keeps a very thin image from rounding to zero size.
    QSize size = FImage.size().scaled(room.size(), Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(1, 1));
    const QPoint topLeft(room.x() + (room.width() - size.width()) / 2,
                         room.y() + (room.height() - size.height()) / 2);
    return QRect(topLeft, size);
}

QSize FitImageView::sizeHint() const {
    return QSize(300, 600);
}

void FitImageView::resizeEvent(QResizeEvent* event) {
    FScaled = QPixmap();
    QWidget::resizeEvent(event);
}

void FitImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect target = ImageRect();
    if (target.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                         Qt::AlignCenter | Qt::TextWordWrap, FPlaceholder);
        return;
    }
    // Only the size is compared. A new image of the same size is still rescaled, because SetImage
    // clears FScaled.
    if (FScaled.size() != target.size())
        FScaled = QPixmap::fromImage(
            FImage.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(target.topLeft(), FScaled);
}
