// The embedded preview of the print sheet ("Preview1"): one page at a time, fitted to the
// width of the view (or whole into it) on a grey surround with a shadow, drawn sharp at the
// screen's pixel ratio, scrolled within the page and turned page by page.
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

    // The whole page fitted into the view instead of the page's width filling it.
    void SetWholePage(bool whole);
    bool WholePage() const { return FWholePage; }

signals:
    // The current page or the page count changed.
    void PageChanged(int page, int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize PageSize() const;
    void Relayout();
    const QImage& PageImage();

    const TReport* FReport = nullptr;
    int FPage = 0; // 0-based
    QImage FCache;
    int FCachePage = -1;
    bool FWholePage = false;
};
