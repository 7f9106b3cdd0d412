/*
 * Drives printing of the sheet. The print dialog (the FDialog member, which RunSystemDialog fits)
 * picks the printer and copies, and the "Страницы" field picks the pages. RenderPages then draws
 * the pages one by one, each on its own paper size. FDialogCopies carries the copy count from the
 * last accepted dialog to PrintReport, so printing uses that count rather than reading the spin
 * box.
 */
#include "TPrintService.h"

#include "TPreviewPage.h"
#include "model/TBoxData.h"
#include "report/PageRange.h"
#include "report/TReport.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSpinBox>

TPrintService::TPrintService(TWorkflowView& view, TPreviewPage& previewPage, QSpinBox& copies,
                             QLineEdit& pages)
    : FView(view), FPreviewPage(previewPage), FCopies(copies), FPages(pages) {
    // Full page puts the origin at the paper's corner rather than the printable area, so a page
    // drawn into the whole paper rect is not shifted by the printer's margins.
    FPrinter.setFullPage(true);
}

void TPrintService::SetSelectedPrinter(int index, const QString& name) {
    FSelectedPrinter = index;
    // A negative index or an empty name keeps the printer already chosen, though the index is
    // still stored.
    if (index >= 0 && !name.isEmpty())
        FPrinter.setPrinterName(name);
}

bool TPrintService::RunSystemDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // The sheet goes to a printer; files are what the export commands are for, and the pages
    // come from "Страницы".
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

bool TPrintService::ExecPrintDialog() {
    // The dialog opens with the spin box's copy count.
    FPrinter.setCopyCount(FCopies.value());
    if (!FDialog(FPrinter, FView.DialogParent()))
        return false;
    // At least one copy, whatever the dialog reports.
    FDialogCopies = std::max(1, FPrinter.copyCount());
    // The index in the system's printer list, or -1 when the chosen printer is not listed there.
    const qsizetype index = QPrinterInfo::availablePrinterNames().indexOf(FPrinter.printerName());
    FSelectedPrinter = static_cast<int>(index);
    return true;
}

bool TPrintService::SetupPrinter() {
    if (!ExecPrintDialog())
        return false;
    // Only SetupPrinter writes the dialog's copies back into the spin box.
    FCopies.setValue(FDialogCopies);
    return true;
}

void TPrintService::ClearReport(TReport& report) {
    report.Clear();
}

void TPrintService::ShowReport(TReport& report) {
    FPreviewPage.ShowReport(&report);
}

void TPrintService::ProcessMessages() {
    QCoreApplication::processEvents();
}

bool TPrintService::PrintReport(TReport& report, QString& error) {
    const PageRange range(FPages.text());
    if (!range.IsValid()) {
        error = range.Error();
        return false;
    }
    // Pages are numbered from 1; RenderPages subtracts one for the report. An empty list means the
    // range matched no page of the report.
    const QList<int> pages = range.Pages(report.PageCount());
    if (pages.isEmpty()) {
        error = report.PageCount() == 0
                    ? QStringLiteral("Лист печати пуст")
                    : QStringLiteral("В листе печати нет страниц «%1» (страниц: %2)")
                          .arg(FPages.text().trimmed())
                          .arg(report.PageCount());
        return false;
    }
    FPrinter.setCopyCount(FDialogCopies);
    // Recorded before rendering, so the job keeps the printer, copies and pages even when
    // rendering then fails.
    FLastJob = PrintJob{FPrinter.printerName(), FDialogCopies, pages};
    return RenderPages(report, pages, error);
}

// Each page on a paper of its own size, drawn over the whole sheet of paper.
bool TPrintService::RenderPages(const TReport& report, const QList<int>& pages, QString& error) {
    auto pageLayout = [&report](int page) {
        return QPageLayout(QPageSize(report.PageSizeMm(page - 1), QPageSize::Millimeter),
                           QPageLayout::Portrait, QMarginsF());
    };
    // The first page's layout is set before painter.begin starts the job; each later page sets its
    // own before newPage.
    FPrinter.setPageLayout(pageLayout(pages.first()));
    QPainter painter;
    if (!painter.begin(&FPrinter)) {
        const QString name = FPrinter.printerName();
        error = name.isEmpty() ? QStringLiteral("Принтер не выбран или недоступен")
                               : QStringLiteral("Принтер «%1» недоступен").arg(name);
        return false;
    }
    bool first = true;
    for (int page : pages) {
        if (!first) {
            FPrinter.setPageLayout(pageLayout(page));
            if (!FPrinter.newPage()) {
                error = QStringLiteral("Принтер не принял страницу %1").arg(page);
                // The painter is ended before returning so the started job is closed.
                painter.end();
                return false;
            }
        }
        first = false;
        // Read after the page's layout is set, so a page of another size fills its own paper.
        const QRectF paper = FPrinter.paperRect(QPrinter::DevicePixel);
        report.RenderPage(page - 1, painter, QRectF(QPointF(0, 0), paper.size()));
        // Events are processed between pages so the window keeps responding during a long print.
        QCoreApplication::processEvents();
    }
    // A failing end means the job did not finish even though every page was drawn.
    if (!painter.end()) {
        error = QStringLiteral("Печать не завершена");
        return false;
    }
    return true;
}

void TPrintService::ShowPreviewPage() {
    FView.GoToPage(&FPreviewPage);
}

void TPrintService::ShowNotice(const QString& text) {
    FView.ShowInfo(text);
}

std::unique_ptr<ArchiveRow> TPrintService::CurrentArchiveRow() {
    // Without a set FArchiveRow there is no row.
    return FArchiveRow ? FArchiveRow() : nullptr;
}
