// The embedded preview of the print sheet ("Preview1"): one page at a time, fitted to the
// width of the view, whole into it or at a zoom step of its real size, on a grey surround
// with a shadow, drawn sharp at the screen's pixel ratio, scrolled within the page and
// turned page by page.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>

class TReport;

class TReportPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TReportPreview(QWidget* parent = nullptr);

    // Shows the pages the report holds now (it is read again on every repaint); the current
    // page stays where it was when the sheet still has it. Null shows nothing.
    void ShowReport(const TReport* report);
    const TReport* Report() const { return FReport; }

    int PageCount() const;
    // The page shown, from 1; 0 when there is none.
    int CurrentPage() const;
    void First();
    void Last();
    void Next();
    void Prior();
    void SetPage(int page);

    // The page's rectangle in viewport coordinates as laid out now.
    QRect PageRect() const;

    // How the page is fitted: to the view's width (the start), whole into the view, or at a
    // percentage of its real size on the screen.
    enum class Fit { PageWidth, WholePage, Percent };
    // The zoom steps offered besides the two fits, in per cent.
    static const QList<int>& ZoomSteps();

    // The whole page fitted into the view; false goes back to the page's width.
    void SetWholePage(bool whole);
    bool WholePage() const { return FFit == Fit::WholePage; }
    void SetPageWidth();
    // A zoom of the real size, kept within the steps' range.
    void SetZoomPercent(int percent);
    Fit ZoomFit() const { return FFit; }
    // The size shown now in per cent of the real size, whatever the fit.
    int ZoomPercent() const;
    // The next zoom step above or below the size shown now.
    void ZoomIn();
    void ZoomOut();

    // Whether the view shows the top or the bottom edge of the page.
    bool AtTop() const;
    bool AtBottom() const;
    // Scrolls within the page by pixels (negative: up), no further than its edges.
    void ScrollBy(int pixels);
    // The page's bottom edge at the view's bottom.
    void ScrollToBottom();

signals:
    // The current page or the page count changed.
    void PageChanged(int page, int count);
    // The fit or the zoom changed.
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize PageSize() const;
    // The page's width in pixels at percent of its real size.
    int WidthAtPercent(int percent) const;
    void SetFit(Fit fit, int percent);
    void Relayout();
    const QImage& PageImage();

    const TReport* FReport = nullptr;
    int FPage = 0; // 0-based
    QImage FCache;
    int FCachePage = -1;
    Fit FFit = Fit::PageWidth;
    int FPercent = 100; // with Fit::Percent
};
