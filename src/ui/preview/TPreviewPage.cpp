/*
 * Builds the preview page's tool bar and hands its commands to the TReportPreview, which signals
 * page and zoom changes back for the bar to show. Wheel turns are caught for the whole application
 * by an event filter installed in the constructor and removed in the destructor. For this page's
 * window they become zooming with Ctrl or scrolling. At a page's edge they become page turns, once
 * FEdgeDelta has gathered a whole notch.
 */
#include "TPreviewPage.h"

#include "TReportPreview.h"
#include "WheelPaging.h"
#include "ui/controls/CommandIcons.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdlib>

TPreviewPage::TPreviewPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetPreview"));
    setProperty("caption", QStringLiteral("Пред. просмотр "));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("PanelPreviewTools"));
    auto* tools = new QHBoxLayout(bar);
    tools->setContentsMargins(12, 4, 12, 4);
    tools->setSpacing(2);
    auto* heading = new QLabel(QStringLiteral("Пред. просмотр"), bar);
    heading->setObjectName(QStringLiteral("PageHeading"));
    tools->addWidget(heading);
    tools->addStretch(1);
    FFirst = NavButton(QStringLiteral("ButtonPreviewFirst"), QStringLiteral("Первая страница"),
                       QStringLiteral("page-first"));
    FPrior = NavButton(QStringLiteral("ButtonPreviewPrior"), QStringLiteral("Предыдущая страница"),
                       QStringLiteral("page-prior"));
    FPageLabel = new QLabel(bar);
    FPageLabel->setObjectName(QStringLiteral("LabelPreviewPage"));
    FPageLabel->setAlignment(Qt::AlignCenter);
    FPageLabel->setMinimumWidth(140);
    FNext = NavButton(QStringLiteral("ButtonPreviewNext"), QStringLiteral("Следующая страница"),
                      QStringLiteral("page-next"));
    FLast = NavButton(QStringLiteral("ButtonPreviewLast"), QStringLiteral("Последняя страница"),
                      QStringLiteral("page-last"));
    // The casts give the initializer list the single element type QWidget*, so the five widgets
    // sit together between the two stretches, centred in the bar.
    for (QWidget* w : {static_cast<QWidget*>(FFirst), static_cast<QWidget*>(FPrior),
                       static_cast<QWidget*>(FPageLabel), static_cast<QWidget*>(FNext),
                       static_cast<QWidget*>(FLast)})
        tools->addWidget(w);
    tools->addStretch(1);
    FWholePage = new QToolButton(bar);
    FWholePage->setObjectName(QStringLiteral("ButtonPreviewWholePage"));
    FWholePage->setText(QStringLiteral("Страница целиком"));
    FWholePage->setToolTip(QStringLiteral("Показать лист целиком или по ширине (Ctrl+0)"));
    FWholePage->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    FWholePage->setCheckable(true);
    FWholePage->setAutoRaise(true);
    tools->addWidget(FWholePage);
    FZoom = ZoomList(bar);
    tools->addWidget(FZoom);
    layout->addWidget(bar);

    FPreview = new TReportPreview(this);
    layout->addWidget(FPreview, 1);
    connect(FFirst, &QToolButton::clicked, FPreview, &TReportPreview::First);
    connect(FPrior, &QToolButton::clicked, FPreview, &TReportPreview::Prior);
    connect(FNext, &QToolButton::clicked, FPreview, &TReportPreview::Next);
    connect(FLast, &QToolButton::clicked, FPreview, &TReportPreview::Last);
    // The button's checked state goes to SetWholePage. UpdateZoom sets that state under a signal
    // blocker, so mirroring the preview does not send it back.
    connect(FWholePage, &QToolButton::toggled, FPreview, &TReportPreview::SetWholePage);
    connect(FPreview, &TReportPreview::PageChanged, this, &TPreviewPage::UpdateNavigation);
    connect(FPreview, &TReportPreview::ZoomChanged, this, &TPreviewPage::UpdateZoom);
    connect(FZoom, &QComboBox::activated, this, &TPreviewPage::ZoomChosen);
    // Starts with no report: the label reads "Нет страниц" and, with page 0 of 0, all four buttons
    // are disabled.
    UpdateNavigation(0, 0);
    // Filtering the application rather than the page lets a wheel over any widget of the window
    // reach HandleWheel.
    qApp->installEventFilter(this);
}

TPreviewPage::~TPreviewPage() {
    qApp->removeEventFilter(this);
}

QToolButton* TPreviewPage::NavButton(const QString& name, const QString& hint,
                                     const QString& icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(CommandIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    return button;
}

namespace {

// The zoom list's item data for the two fits; the steps carry their percentage.
constexpr int PageWidthItem = -2;
constexpr int WholePageItem = -1;

} // namespace

QComboBox* TPreviewPage::ZoomList(QWidget* parent) {
    auto* zoom = new QComboBox(parent);
    zoom->setObjectName(QStringLiteral("ComboBoxPreviewZoom"));
    zoom->setToolTip(QStringLiteral("Масштаб листа (Ctrl+колесо мыши, Ctrl+плюс, Ctrl+минус)"));
    zoom->addItem(QStringLiteral("По ширине"), PageWidthItem);
    zoom->addItem(QStringLiteral("Страница целиком"), WholePageItem);
    // Each step is listed as "N %" with N as its data, the value findData looks up in UpdateZoom.
    for (int step : TReportPreview::ZoomSteps())
        zoom->addItem(QStringLiteral("%1 %").arg(step), step);
    zoom->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return zoom;
}

void TPreviewPage::ZoomChosen(int index) {
    // The item is one of the two negative fit markers or a percentage passed on as it is.
    const int item = FZoom->itemData(index).toInt();
    if (item == PageWidthItem)
        FPreview->SetPageWidth();
    else if (item == WholePageItem)
        FPreview->SetWholePage(true);
    else
        FPreview->SetZoomPercent(item);
}

// The list and the button show the fit or zoom of the preview.
void TPreviewPage::UpdateZoom() {
    // A fit wins over the percentage, so the list shows "По ширине" or "Страница целиком" rather
    // than the percentage the fit came to.
    int item = FPreview->ZoomPercent();
    if (FPreview->ZoomFit() == TReportPreview::Fit::PageWidth)
        item = PageWidthItem;
    else if (FPreview->ZoomFit() == TReportPreview::Fit::WholePage)
        item = WholePageItem;
    const int index = FZoom->findData(item);
    if (index >= 0)
        FZoom->setCurrentIndex(index);
    else
        FZoom->setCurrentText(QStringLiteral("%1 %").arg(item));
    // Blocks toggled while the button is set, so mirroring the preview does not call SetWholePage
    // again.
    const QSignalBlocker block(FWholePage);
    FWholePage->setChecked(FPreview->WholePage());
}

void TPreviewPage::ShowReport(const TReport* report) {
    FPreview->ShowReport(report);
}

void TPreviewPage::UpdateNavigation(int page, int count) {
    FPageLabel->setText(count == 0 ? QStringLiteral("Нет страниц")
                                   : QStringLiteral("Страница %1 из %2").arg(page).arg(count));
    // On page 1 of 3, first and prior are disabled and next and last enabled. On page 3 of 3 it is
    // the reverse.
    FFirst->setEnabled(page > 1);
    FPrior->setEnabled(page > 1);
    FNext->setEnabled(page < count);
    FLast->setEnabled(page < count);
}

bool TPreviewPage::HandleWheel(const QWheelEvent& event) {
    // Only the vertical part counts. A horizontal-only turn has y 0 and is left to the widget
    // under the mouse.
    const int delta = event.angleDelta().y();
    // A hidden page or an inactive window declines the turn, so the wheel works as usual there.
    if (delta == 0 || !isVisible() || !window()->isActiveWindow())
        return false;
    // With Ctrl, each wheel event calls ZoomIn or ZoomOut once whatever its size, and the turn is
    // taken either way.
    if (event.modifiers() & Qt::ControlModifier) {
        if (delta > 0)
            FPreview->ZoomIn();
        else
            FPreview->ZoomOut();
        return true;
    }
    // Without Ctrl every turn is taken, even when nothing can move, so the widget under the mouse
    // never scrolls as well.
    WheelScroll(delta);
    return true;
}

// Scrolls within the page and turns the page once a whole wheel step is turned at its edge;
// a page turned back to is shown from its bottom, so reading goes on where it was.
void TPreviewPage::WheelScroll(int delta) {
    constexpr int Step = 120; // one notch of a wheel
    // The rule gets the page count, the current page, the direction (a positive delta is a turn
    // up) and whether the view is at its top or bottom, and answers scroll or page turn.
    const WheelPagingStep step = WheelPagingFor(FPreview->PageCount(), FPreview->CurrentPage(),
                                                delta > 0, FPreview->AtTop(), FPreview->AtBottom());
    // A scroll resets the gathered edge turn, so only turns made while at the edge count toward
    // paging.
    if (step == WheelPagingStep::ScrollUp || step == WheelPagingStep::ScrollDown) {
        FEdgeDelta = 0;
        FPreview->ScrollBy(-delta);
        return;
    }
    FEdgeDelta += delta;
    // Touchpad turns of 40 at the bottom edge gather 40, 80, then 120, and only the third turns
    // the page and resets the sum. Turns in opposite directions cancel out.
    if (std::abs(FEdgeDelta) < Step)
        return;
    FEdgeDelta = 0;
    if (step == WheelPagingStep::PriorPage) {
        FPreview->Prior();
        // Follows Prior so the earlier page opens at its end.
        FPreview->ScrollToBottom();
    } else {
        FPreview->Next();
    }
}

bool TPreviewPage::eventFilter(QObject* watched, QEvent* event) {
    // Every wheel turn in the window passes here first, wherever the mouse is.
    if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window() &&
        HandleWheel(*static_cast<QWheelEvent*>(event)))
        return true;
    // A turn not taken goes on to its target as usual.
    return QWidget::eventFilter(watched, event);
}
