// What a box's printing needs of the window: the print dialog, the preview page, printing
// without a dialog and the current archive row. The window implements it over the report
// engine and Qt's printing; the core reaches it through BoxContext and stays headless.
#pragma once

#include <QString>
#include <memory>

class ArchiveRow;
class TReport;

class TPrintHost {
public:
    virtual ~TPrintHost() = default;

    // Shows the print dialog with the copy count of "Копии"; false when it was cancelled.
    virtual bool ExecPrintDialog() = 0;
    // Removes every page and everything filled into the report.
    virtual void ClearReport(TReport& report) = 0;
    // Shows the report's pages in the preview as they are now.
    virtual void ShowReport(TReport& report) = 0;
    // Lets the window handle what is pending (repaints, input).
    virtual void ProcessMessages() = 0;
    // Prints the report without a dialog: the copies of the last confirmed print dialog, the
    // selected printer, the pages of "Страницы". False with the reason when it failed.
    virtual bool PrintReport(TReport& report, QString& error) = 0;
    // Switches the main page area to the preview page.
    virtual void ShowPreviewPage() = 0;
    // The notice banner.
    virtual void ShowNotice(const QString& text) = 0;
    // The archive's current row, or null when there is none.
    virtual std::unique_ptr<ArchiveRow> CurrentArchiveRow() = 0;
};
