/*
 * Shows one page of a TReport in a scroll area, sized by one of three fits, and keeps the scroll
 * bars, a cached page image and the page and zoom signals in step. ShowReport and SetPage choose
 * the page and drop the cache, and SetFit changes the sizing. Each of them ends in Relayout, which
 * derives the scroll ranges from PageSize, and in a viewport update. paintEvent then places the
 * page with PageRect and draws it from PageImage. PageSize alone turns the fit, the viewport and
 * the page's millimetre size into pixels, and everything else follows it. The cache holds one page
 * image and is rebuilt when the page index or the pixel size differs.
 */
#include "TReportPreview.h"

#include "report/TReport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// The margin lies on every side and the shadow only right and below, so every width or height
// budget subtracts 2 * kMargin + kShadow.
constexpr int kMargin = 18; // grey around the page
constexpr int kShadow = 4;  // the page's shadow offset
// The page is never narrower than this, however small the viewport; it then overflows and scrolls.
constexpr int kMinPageWidth = 120;
const QColor SurroundColor(0x8c, 0x8f, 0x94);
const QColor ShadowColor(0x50, 0x52, 0x56);

} // namespace

TReportPreview::TReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("Preview1"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Allowed because paintEvent fills the whole viewport with the surround colour first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TReportPreview::ShowReport(const TReport* report) {
    FReport = report;
    FCachePage = -1;
    const int count = PageCount();
    // Keeps the index inside the new count: index 4 in a report now holding 3 pages becomes 2
    // (page 3). With no pages the index is 0 and CurrentPage reports 0. The cache is dropped even
    // on the same page, because the report's content may have changed.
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
    // Pages count from 1 and are clamped, so Next on the last page is a no-op: with 3 pages it
    // asks for 4, which clamps to 3, the current page. A real page change returns the view to the
    // page's top.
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

const QList<int>& TReportPreview::ZoomSteps() {
    static const QList<int> steps = {50, 75, 100, 125, 150, 200};
    return steps;
}

void TReportPreview::SetWholePage(bool whole) {
    // False leaves only the whole-page fit. A width or percent fit stays as it is.
    if (whole)
        SetFit(Fit::WholePage, FPercent);
    else if (FFit == Fit::WholePage)
        SetFit(Fit::PageWidth, FPercent);
}

void TReportPreview::SetPageWidth() {
    SetFit(Fit::PageWidth, FPercent);
}

void TReportPreview::SetZoomPercent(int percent) {
    // Out-of-range zooms snap to the ends of the steps: 30 becomes 50 and 300 becomes 200.
    SetFit(Fit::Percent, std::clamp(percent, ZoomSteps().front(), ZoomSteps().back()));
}

void TReportPreview::ZoomIn() {
    // Starts from the size shown now, whatever the fit: from a width fit showing 110% it goes to
    // 125. From 200 or more it sets 200, which can shrink a wide page.
    const int now = ZoomPercent();
    for (int step : ZoomSteps())
        if (step > now) {
            SetZoomPercent(step);
            return;
        }
    SetZoomPercent(ZoomSteps().back());
}

void TReportPreview::ZoomOut() {
    // The mirror of ZoomIn: the nearest step below the shown size, or 50 when nothing is below it.
    const int now = ZoomPercent();
    for (auto step = ZoomSteps().rbegin(); step != ZoomSteps().rend(); ++step)
        if (*step < now) {
            SetZoomPercent(*step);
            return;
        }
    SetZoomPercent(ZoomSteps().front());
}

int TReportPreview::ZoomPercent() const {
    if (FFit == Fit::Percent)
        return FPercent;
    // For the two fits, the shown width is compared with the width at real size: 600 px shown
    // against 800 px at 100% gives 75.
    const int full = WidthAtPercent(100);
    const QSize size = PageSize();
    if (full <= 0 || size.isEmpty())
        return 100;
    return static_cast<int>(std::lround(100.0 * size.width() / full));
}

// Keeps the part of the page in view that was there: the same fraction of the page's height
// stays at the view's top.
void TReportPreview::SetFit(Fit fit, int percent) {
    // Asking for the fit already in use does nothing, unless it is Percent with a new percentage.
    // The scroll keeps its fraction: 300 of a page 1200 high is 0.25, so after zooming to 2000
    // high it goes to 500. The horizontal bar is centred.
    if (fit == FFit && (fit != Fit::Percent || percent == FPercent))
        return;
    QScrollBar* bar = verticalScrollBar();
    const double before = PageSize().height();
    const double fraction = before > 0 ? bar->value() / before : 0;
    FFit = fit;
    FPercent = percent;
    Relayout();
    bar->setValue(static_cast<int>(std::lround(fraction * PageSize().height())));
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
    viewport()->update();
    emit ZoomChanged();
}

bool TReportPreview::AtTop() const {
    // When the page fits the view the range is 0..0, so AtTop and AtBottom are both true.
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool TReportPreview::AtBottom() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void TReportPreview::ScrollBy(int pixels) {
    QScrollBar* bar = verticalScrollBar();
    // QScrollBar clamps the value to its range, which keeps scrolling within the page's edges.
    bar->setValue(bar->value() + pixels);
}

void TReportPreview::ScrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int TReportPreview::WidthAtPercent(int percent) const {
    if (PageCount() == 0)
        return 0;
    const QSizeF mm = FReport->PageSizeMm(FPage);
    // Millimetres to logical pixels: 210 mm at 96 dpi and 100% is 210 / 25.4 * 96, about 794.
    return static_cast<int>(std::lround(mm.width() / 25.4 * logicalDpiX() * percent / 100.0));
}

// The page fitted to the viewport's width (or, whole, also to its height) or at its zoom,
// its proportions kept.
QSize TReportPreview::PageSize() const {
    if (PageCount() == 0)
        return {};
    const QSizeF mm = FReport->PageSizeMm(FPage);
    if (mm.width() <= 0 || mm.height() <= 0)
        return {};
    // The width starts as the viewport less margins and shadow. The whole-page fit also limits it
    // by the room times the page's aspect: room 700 for 210×297 mm gives 495, then height 700.
    // Percent replaces the width with WidthAtPercent.
    int width = viewport()->width() - 2 * kMargin - kShadow;
    const int room = viewport()->height() - 2 * kMargin - kShadow;
    if (FFit == Fit::WholePage)
        width = std::min(width, static_cast<int>(std::lround(room * mm.width() / mm.height())));
    else if (FFit == Fit::Percent)
        width = WidthAtPercent(FPercent);
    width = std::max(kMinPageWidth, width);
    int height = static_cast<int>(std::lround(width * mm.height() / mm.width()));
    // Whole, the page never leaves a pixel to scroll for its rounding.
    if (FFit == Fit::WholePage && width > kMinPageWidth)
        height = std::min(height, std::max(1, room));
    return {width, height};
}

QRect TReportPreview::PageRect() const {
    const QSize size = PageSize();
    if (size.isEmpty())
        return {};
    // Centred when narrower than the view, otherwise at the margin. Both offsets subtract the
    // scroll values, so the rectangle moves with scrolling.
    const int left = std::max(kMargin, (viewport()->width() - size.width() - kShadow) / 2) -
                     horizontalScrollBar()->value();
    return {QPoint(left, kMargin - verticalScrollBar()->value()), size};
}

void TReportPreview::Relayout() {
    const QSize size = PageSize();
    // A range is the page plus margins and shadow, less the viewport. A page step leaves 40 px of
    // overlap.
    const int content = size.isEmpty() ? 0 : size.height() + 2 * kMargin + kShadow;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, content - viewport()->height()));
    bar->setPageStep(std::max(1, viewport()->height() - 40));
    bar->setSingleStep(40);
    const int wide = size.isEmpty() ? 0 : size.width() + 2 * kMargin + kShadow;
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, wide - viewport()->width()));
    across->setPageStep(std::max(1, viewport()->width() - 40));
    across->setSingleStep(40);
}

// The page drawn at the viewport's device pixels, kept until the size or page changes.
const QImage& TReportPreview::PageImage() {
    const QSize size = PageSize();
    // Drawn at device pixels and then tagged with the ratio: at ratio 2 a 500×700 page becomes a
    // 1000×1400 image, painted back at 500×700 logical size. The painter's block ends painting
    // before the image is tagged and kept.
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
    // The shadow is drawn first, shifted by kShadow, so the page covers all of it but a strip on
    // the right and bottom. The outline is inset one pixel so it stays inside the page.
    painter.fillRect(page.translated(kShadow, kShadow), ShadowColor);
    painter.drawImage(page.topLeft(), PageImage());
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}

void TReportPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Only the ranges change here. The next paint rebuilds the cached image because its pixel size
    // no longer matches.
    Relayout();
}

void TReportPreview::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Home and Ctrl+End go to the first and last page, Ctrl with plus or equals zooms in, and
    // Ctrl+minus zooms out. Other keys, and these without Ctrl, go to the scroll area.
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
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (event->modifiers() & Qt::ControlModifier) {
            ZoomIn();
            return;
        }
        break;
    case Qt::Key_Minus:
        if (event->modifiers() & Qt::ControlModifier) {
            ZoomOut();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
