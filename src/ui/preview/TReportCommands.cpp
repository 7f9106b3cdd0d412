/*
 * Runs the window's print, preview and export commands against the one TReport this object owns,
 * with the box controller's ready box building the sheet into it. Each command first asks the
 * controller for a ready box and stops when there is none, then lets the box print or preview into
 * FReport. WarnOfIncompleteSheet then reads the built report for left-out parts and picture
 * warnings. An export proposes a file name from the settings' counter, and the folder chosen is
 * stored in the settings, which OpenExportFolder later opens. The export progress window is made
 * on first use and reused for later exports.
 */
#include "TReportCommands.h"

#include "ExportName.h"
#include "SaveFileDialog.h"
#include "TPreviewPage.h"
#include "TPrintService.h"
#include "app/TSettings.h"
#include "model/TBoxData.h"
#include "report/TReport.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QUrl>

namespace {

const QString AllFiles = QStringLiteral("Все файлы (*.*)");

// Shows the wait cursor while an export or print runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// The print service gets the same view, preview page, copy box and page field that the Window
// struct refers to. FWindow is declared before FPrinting, so it is already set up when this
// initializer reads it.
TReportCommands::TReportCommands(Window window, QObject* parent)
    : QObject(parent), FWindow(std::move(window)), FReport(std::make_unique<TReport>()),
      FPrinting(std::make_unique<TPrintService>(FWindow.view, FWindow.previewPage, FWindow.copies,
                                                FWindow.pages)) {}

// FProgress is a QPointer, so a dialog its parent window already deleted reads as null here and is
// not deleted a second time.
TReportCommands::~TReportCommands() {
    // A progress window without a parent window is this object's own.
    if (FProgress && !FProgress->parent())
        delete FProgress;
}

// Either callback may be empty: PrintSheet checks each one before calling it and does not use the
// bool it returns.
void TReportCommands::SetAfterPrint(std::function<bool()> addToArchive,
                                    std::function<bool()> saveCostumer) {
    FAddToArchive = std::move(addToArchive);
    FSaveCostumer = std::move(saveCostumer);
}

void TReportCommands::ConnectCommands(const QHash<QString, QAction*>& actions) {
    // Each entry pairs an action's object name with its handler, and several names share one
    // handler (ActionExport and ActionExportDraw both run ExportJpeg).
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"ActionPrint", [this] { PrintSheet(false); }},
        {"ActionQuickPrint", [this] { PrintSheet(true); }},
        {"ActionPrintSetup", [this] { PrintSetup(); }},
        {"ActionPrintSetupSettings", [this] { PrintSetup(); }},
        {"ActionPreview", [this] { PreviewSheet(true); }},
        {"ActionPreviewDraw", [this] { PreviewSheet(false); }},
        {"ActionExport", [this] { ExportJpeg(); }},
        {"ActionExportDraw", [this] { ExportJpeg(); }},
        {"ActionExportPdf", [this] { ExportPdf(); }},
        {"ActionExportPdfDraw", [this] { ExportPdf(); }},
        {"ActionExportFolder", [this] { OpenExportFolder(); }},
        {"ActionExportFolderDraw", [this] { OpenExportFolder(); }},
    };
    for (const auto& [name, handler] : commands) {
        QAction* action = actions.value(QString::fromLatin1(name));
        // Names absent from actions are skipped, so a window holding only some of these actions
        // still gets the rest connected.
        if (!action)
            continue;
        action->setEnabled(true);
        action->setToolTip(action->text());
        // Because this object is the context, Qt drops the connection when it is destroyed.
        connect(action, &QAction::triggered, this, handler);
    }
}

void TReportCommands::PrintSheet(bool quick) {
    TBoxData* box = nullptr;
    if (!FWindow.controller.GetReadyBox(true, box))
        return;
    int result = 0;
    {
        WaitCursor wait;
        result = box->Print(FReport.get(), quick);
    }
    // A nonzero result from the box's Print counts as cancelled, so the archive and customer steps
    // are skipped.
    if (result != 0) {
        FWindow.view.ShowInfo(QStringLiteral("Печать отменена!"));
        return;
    }
    WarnOfIncompleteSheet();
    // Each after-print step runs only when its check box is checked and a callback was set. A
    // quick print never raises the window.
    if (FWindow.addToArch.isChecked() && FAddToArchive)
        FAddToArchive();
    if (FWindow.saveCostum.isChecked() && FSaveCostumer)
        FSaveCostumer();
    if (!quick && FWindow.bringToFront)
        FWindow.bringToFront();
}

void TReportCommands::PrintSetup() {
    FPrinting->SetupPrinter();
}

// With menuButton false (ActionPreviewDraw) the sheet is only rebuilt. With true the drawing menu
// is also shown and the window raised, even when the build failed.
void TReportCommands::PreviewSheet(bool menuButton) {
    TBoxData* box = nullptr;
    if (!FWindow.controller.GetReadyBox(true, box))
        return;
    if (box->Preview(FReport.get()) != 0)
        FWindow.view.ShowError(QStringLiteral("Лист печати не построен"));
    else
        WarnOfIncompleteSheet();
    if (!menuButton)
        return;
    if (FWindow.showDrawMenu)
        FWindow.showDrawMenu();
    if (FWindow.bringToFront)
        FWindow.bringToFront();
}

void TReportCommands::ExportJpeg() {
    // Pages after the first go to "name-N.jpg": room for "-" and two digits.
    ExportSheet({QStringLiteral("Сохранить отчет как рисунок"),
                 QStringLiteral("Точечные рисунки (*.jpg)"), QStringLiteral("jpg"), 3});
}

// The PDF export adds nothing to a later page's name, so no room is reserved for it.
void TReportCommands::ExportPdf() {
    ExportSheet({QStringLiteral("Сохранить отчет как PDF"), QStringLiteral("Документы PDF (*.pdf)"),
                 QStringLiteral("pdf"), 0});
}

void TReportCommands::ExportSheet(const ExportKind& kind) {
    TBoxData* box = nullptr;
    if (!FWindow.controller.GetReadyBox(true, box))
        return;
    TSettings& settings = FWindow.settings;
    // BoxInc is raised before the dialog, so a cancelled export still uses up a number.
    ++settings.BoxInc;
    const QString name =
        ExportFileName(settings.BoxInc, box->FGetCostumer(), box->FGetL(), box->FGetW(),
                       box->FGetH(), kind.suffix, kind.pageMarkBytes);
    const QString folder = settings.LastExportFolder;
    // With no folder recorded, the proposed path is the bare name. Otherwise it is that folder
    // joined with the name.
    const SaveFileRequest request{kind.caption,
                                  folder.isEmpty() ? name : QDir(folder).filePath(name),
                                  {AllFiles, kind.filter},
                                  1,
                                  kind.suffix};
    const QString file = SaveFileDialog::Ask(FWindow.view.DialogParent(), request);
    if (file.isEmpty()) {
        FWindow.view.ShowWarning(QStringLiteral("Экспорт отменён!"));
        return;
    }
    // The folder is stored once a file is chosen, before writing, so it changes even if the write
    // then fails.
    settings.LastExportFolder = QFileInfo(file).absolutePath();
    // The success notice appears only when the write worked and no incomplete-sheet warning took
    // the banner.
    if (WriteExport(*box, kind, file) && !WarnOfIncompleteSheet())
        FWindow.view.ShowInfo(QStringLiteral("Экспорт успешно завершён"));
}

bool TReportCommands::WriteExport(TBoxData& box, const ExportKind& kind, const QString& file) {
    WaitCursor wait;
    // The exports read FReport, so the sheet is built here first. A failed build stops before the
    // progress window opens.
    if (box.Preview(FReport.get()) != 0) {
        FWindow.view.ShowError(QStringLiteral("Лист печати не построен"));
        return false;
    }
    // Lets pending repaints run before the progress window appears.
    QCoreApplication::processEvents();
    QProgressDialog& progressWindow = ExportProgress();
    // The maximum is set on every call, so the page count comes from the exporter. The label shows
    // the next page capped at the count: done 2 of 3 reads page 3 of 3, and so does done 3 of 3.
    // User input is kept out while events run, so no command starts mid-export.
    const auto progress = [&progressWindow](int done, int count) {
        progressWindow.setMaximum(count);
        progressWindow.setValue(done);
        progressWindow.setLabelText(QStringLiteral("Экспорт листа: страница %1 из %2")
                                        .arg(std::min(done + 1, count))
                                        .arg(count));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QString error;
    const bool written = kind.suffix == QLatin1String("pdf")
                             ? FReport->ExportPdf(file, &error, progress)
                             : FReport->ExportJpeg(file, JpegDpi, &error, progress);
    progressWindow.hide();
    // The sheet is built once more from the box after exporting, and that build's result is not
    // checked.
    box.Preview(FReport.get());
    if (!written)
        FWindow.view.ShowError(QStringLiteral("Экспорт не выполнен: ") + error);
    return written;
}

QProgressDialog& TReportCommands::ExportProgress() {
    if (!FProgress) {
        // The dialog has no cancel button, so an export cannot be stopped. Auto close and reset
        // are off, so it stays up, even at its maximum, until WriteExport hides it. A minimum
        // duration of 0 shows it at once.
        FProgress = new QProgressDialog(FWindow.view.DialogParent());
        FProgress->setObjectName(QStringLiteral("ProgressExport"));
        FProgress->setWindowTitle(QStringLiteral("Экспорт чертежа"));
        FProgress->setCancelButton(nullptr);
        FProgress->setWindowModality(Qt::WindowModal);
        FProgress->setMinimumDuration(0);
        FProgress->setAutoClose(false);
        FProgress->setAutoReset(false);
        // Wide enough that the caption and the bar read as a window, not a tooltip.
        FProgress->setMinimumWidth(360);
    }
    // Each use starts again at 0, so a second export does not open at the last one's end value.
    FProgress->setValue(0);
    FProgress->show();
    return *FProgress;
}

void TReportCommands::OpenExportFolder() {
    const QString folder = FWindow.settings.LastExportFolder;
    // An empty folder means no export has stored one yet. A folder removed since is caught by
    // isDir before the system is asked to open it.
    if (folder.isEmpty()) {
        FWindow.view.ShowError(QStringLiteral("Экспорт ранее не выполнялся"));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        FWindow.view.ShowError(QStringLiteral("Каталог больше не сущ."));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TReportCommands::ShowArchivedSheet(TBoxData& box) {
    // Cleared first so nothing of the previous sheet remains when the box draws its archived one.
    FReport->Clear();
    box.ShowArchBox(FReport.get());
    WarnOfIncompleteSheet();
}

bool TReportCommands::WarnOfIncompleteSheet() {
    // The left-out notice and each picture warning are joined with "; " into one banner. When
    // there are none, nothing is shown and false lets ExportSheet show its success notice.
    QStringList warnings;
    if (!FReport->LeftOut().isEmpty())
        warnings << QStringLiteral(
            "Лист печати неполный: не все детали вошли в таблицу (см. лист)");
    warnings << FReport->PictureWarnings();
    if (warnings.isEmpty())
        return false;
    FWindow.view.ShowWarning(warnings.join(QStringLiteral("; ")));
    return true;
}
