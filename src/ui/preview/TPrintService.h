// The window's side of printing a sheet: the system print dialog (printing to a file left
// out), the copy count of the last confirmed dialog for printing without one, the printer
// chosen in the dialog (kept for the run, saved at exit), the pages of "Страницы", and the
// preview page the sheet is shown on.
#pragma once

#include "model/TPrintHost.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <functional>

class QLineEdit;
class QSpinBox;
class QWidget;
class TPreviewPage;
class TWorkflowView;

// What was sent to the printer the last time (tests and the notice read it).
struct PrintJob {
    QString printerName;
    int copies = 0;
    QList<int> pages; // from 1
};

class TPrintService : public TPrintHost {
public:
    // copies is "Копии", pages is "Страницы".
    TPrintService(TWorkflowView& view, TPreviewPage& previewPage, QSpinBox& copies,
                  QLineEdit& pages);

    // Runs the print dialog on the printer; true when it was confirmed. Tests replace it.
    using DialogHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetDialogHandler(DialogHandler handler) { FDialog = std::move(handler); }
    // Gives the archive's current row (null: none).
    using ArchiveRowSource = std::function<std::unique_ptr<ArchiveRow>()>;
    void SetArchiveRowSource(ArchiveRowSource source) { FArchiveRow = std::move(source); }

    // The printer chosen in the dialog, as an index into the installed printers (-1: the
    // system's default printer).
    int SelectedPrinter() const { return FSelectedPrinter; }
    void SetSelectedPrinter(int index, const QString& name);
    // The copy count a print without the dialog uses.
    int DialogCopies() const { return FDialogCopies; }
    QPrinter& Printer() { return FPrinter; }
    const PrintJob& LastJob() const { return FLastJob; }

    // "Настройка печати": the dialog; on OK "Копии" takes its copy count.
    bool SetupPrinter();

    // TPrintHost
    bool ExecPrintDialog() override;
    void ClearReport(TReport& report) override;
    void ShowReport(TReport& report) override;
    void ProcessMessages() override;
    bool PrintReport(TReport& report, QString& error) override;
    void ShowPreviewPage() override;
    void ShowNotice(const QString& text) override;
    std::unique_ptr<ArchiveRow> CurrentArchiveRow() override;

private:
    static bool RunSystemDialog(QPrinter& printer, QWidget* parent);
    bool RenderPages(const TReport& report, const QList<int>& pages, QString& error);

    TWorkflowView& FView;
    TPreviewPage& FPreviewPage;
    QSpinBox& FCopies;
    QLineEdit& FPages;
    QPrinter FPrinter{QPrinter::HighResolution};
    DialogHandler FDialog = &TPrintService::RunSystemDialog;
    ArchiveRowSource FArchiveRow;
    int FSelectedPrinter = -1;
    int FDialogCopies = 1;
    PrintJob FLastJob;
};
