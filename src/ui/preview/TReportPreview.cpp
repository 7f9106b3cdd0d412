#include "TReportPreview.h"

#include "report/TReport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 18; // grey around the page
constexpr int kShadow = 4;  // the page's shadow offset
constexpr int kMinPageWidth = 120;
const QColor SurroundColor(0x8c, 0x8f, 0x94);
const QColor ShadowColor(0x50, 0x52, 0x56);

} // namespace

TReportPreview::TReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Preview1"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TReportPreview::ShowReport(const TReport* report) {
    FReport = report;
    FCachePage = -1;
    const int count = PageCount();
    FPage = count == 0 ? 0 : std::clamp(FPage, 0, count - 1);
    Relayout();
    viewport()->update();
    emit PageChanged(CurrentPage(), count);
}

int TReportPreview::PageCount() const {
    return FReport ? FReport->PageCount() : 0;
}

int TReportPreview::CurrentPage() const {
    return PageCount() == 0 ? 0 : FPage + 1;
}

void TReportPreview::SetPage(int page) {
    const int count = PageCount();
    if (count == 0)
        return;
    const int index = std::clamp(page, 1, count) - 1;
    if (index == FPage)
        return;
    FPage = index;
    FCachePage = -1;
    verticalScrollBar()->setValue(0);
    Relayout();
    viewport()->update();
    emit PageChanged(CurrentPage(), count);
}

void TReportPreview::First() {
    SetPage(1);
}

void TReportPreview::Last() {
    SetPage(PageCount());
}

void TReportPreview::Next() {
    SetPage(CurrentPage() + 1);
}

void TReportPreview::Prior() {
    SetPage(CurrentPage() - 1);
}

void TReportPreview::SetWholePage(bool whole) {
    if (whole == FWholePage)
        return;
    FWholePage = whole;
    verticalScrollBar()->setValue(0);
    Relayout();
    viewport()->update();
}

// The page fitted to the viewport's width (or, whole, also to its height), its proportions
// kept.
QSize TReportPreview::PageSize() const {
    if (PageCount() == 0)
        return {};
    const QSizeF mm = FReport->PageSizeMm(FPage);
    if (mm.width() <= 0 || mm.height() <= 0)
        return {};
    int width = viewport()->width() - 2 * kMargin - kShadow;
    if (FWholePage) {
        const int height = viewport()->height() - 2 * kMargin - kShadow;
        width = std::min(width, static_cast<int>(std::lround(height * mm.width() / mm.height())));
    }
    width = std::max(kMinPageWidth, width);
    return {width, static_cast<int>(std::lround(width * mm.height() / mm.width()))};
}

QRect TReportPreview::PageRect() const {
    const QSize size = PageSize();
    if (size.isEmpty())
        return {};
    const int left = std::max(kMargin, (viewport()->width() - size.width() - kShadow) / 2);
    return {QPoint(left, kMargin - verticalScrollBar()->value()), size};
}

void TReportPreview::Relayout() {
    const QSize size = PageSize();
    const int content = size.isEmpty() ? 0 : size.height() + 2 * kMargin + kShadow;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, content - viewport()->height()));
    bar->setPageStep(std::max(1, viewport()->height() - 40));
    bar->setSingleStep(40);
}

// The page drawn at the viewport's device pixels, kept until the size or page changes.
const QImage& TReportPreview::PageImage() {
    const QSize size = PageSize();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio)));
    if (FCachePage == FPage && FCache.size() == pixels)
        return FCache;
    FCache = QImage(pixels, QImage::Format_RGB32);
    FCache.fill(Qt::white);
    {
        QPainter painter(&FCache);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        FReport->RenderPage(FPage, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    FCache.setDevicePixelRatio(ratio);
    FCachePage = FPage;
    return FCache;
}

void TReportPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), SurroundColor);
    const QRect page = PageRect();
    if (page.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(viewport()->rect(), Qt::AlignCenter,
                         QStringLiteral("Лист печати ещё не построен"));
        return;
    }
    painter.fillRect(page.translated(kShadow, kShadow), ShadowColor);
    painter.drawImage(page.topLeft(), PageImage());
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}

void TReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void TReportPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            First();
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            Last();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
