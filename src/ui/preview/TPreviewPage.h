// The main page "Пред. просмотр ": the sheet's preview with its page navigation (first,
// prior, next, last, "Страница N из M"), its zoom ("Страница целиком", the zoom list,
// Ctrl+wheel), and the wheel paging over it while the main window is active and this page
// is shown.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;
class QWheelEvent;
class TReport;
class TReportPreview;

class TPreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewPage(QWidget* parent = nullptr);
    ~TPreviewPage() override;

    TReportPreview* Preview() const { return FPreview; }
    void ShowReport(const TReport* report);

    // Turns a wheel turn into paging or scrolling as the wheel paging rule says; true when
    // the turn was taken (the page is shown in the active main window).
    bool HandleWheel(const QWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* NavButton(const QString& name, const QString& hint, const QString& icon);
    void UpdateNavigation(int page, int count);
    QComboBox* ZoomList(QWidget* parent);
    void UpdateZoom();
    void ZoomChosen(int index);
    void WheelScroll(int delta);

    TReportPreview* FPreview;
    QLabel* FPageLabel;
    QToolButton* FFirst;
    QToolButton* FPrior;
    QToolButton* FNext;
    QToolButton* FLast;
    QToolButton* FWholePage;
    QComboBox* FZoom;
    // Wheel turns at the page's edge, added up until they make a whole step.
    int FEdgeDelta = 0;
};
