// The report commands of the main window: "Печать", "Быстрая печать", "Настройка печати",
// "Пред. просмотр", the JPEG and PDF export of the sheet with their proposed names,
// "Открыть каталог экспорта", the sheet of an archived box, and what follows a print
// (the archive row, the customer). Owns the one print sheet every box type builds into.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QLineEdit;
class QSpinBox;
class TBoxController;
class TBoxData;
class TPreviewPage;
class TPrintService;
class TReport;
class TWorkflowView;
struct TSettings;

class TReportCommands : public QObject {
    Q_OBJECT
public:
    // The parts of the window the commands work with.
    struct Window {
        TBoxController& controller;
        TWorkflowView& view;
        TSettings& settings; // BoxInc, LastExportFolder
        TPreviewPage& previewPage;
        QSpinBox& copies;
        QLineEdit& pages;
        QAbstractButton& addToArch;
        QAbstractButton& saveCostum;
        std::function<void()> showDrawMenu; // the menu page "Чертёж"
        std::function<void()> bringToFront;
    };

    explicit TReportCommands(Window window, QObject* parent = nullptr);
    ~TReportCommands() override;

    TReport& Report() { return *FReport; }
    TPrintService& Printing() { return *FPrinting; }

    // After a print: the archive add and storing the customer (false when not done).
    void SetAfterPrint(std::function<bool()> addToArchive, std::function<bool()> saveCostumer);
    // Gives the report commands among actions their handlers.
    void ConnectCommands(const QHash<QString, QAction*>& actions);

    void PrintSheet(bool quick); // "Печать", "Быстрая печать"
    void PrintSetup();           // "Настройка печати"
    // "Пред. просмотр"; the menu button also shows the menu "Чертёж" and raises the window.
    void PreviewSheet(bool menuButton);
    void ExportJpeg();       // "Экспорт чертежа в JPEG"
    void ExportPdf();        // "Экспорт в PDF"
    void OpenExportFolder(); // "Открыть каталог экспорта"
    // "Открыть чертёж записи": the sheet of the archive's current row, of box's type.
    void ShowArchivedSheet(TBoxData& box);

    // Resolution of the exported JPEG pictures.
    static constexpr double JpegDpi = 150;

private:
    struct ExportKind {
        QString caption;
        QString filter;
        QString suffix;
        int pageMarkBytes; // what the export adds to the name of a later page
    };
    void ExportSheet(const ExportKind& kind);
    bool WriteExport(TBoxData& box, const ExportKind& kind, const QString& file);
    // A warning banner when the sheet just built lacks something: parts its tables had no
    // room for, or pictures that could not be read (named); true when shown.
    bool WarnOfIncompleteSheet();
    // The export's progress window, made on first use ("ProgressExport").
    QProgressDialog& ExportProgress();

    Window FWindow;
    std::unique_ptr<TReport> FReport;
    std::unique_ptr<TPrintService> FPrinting;
    std::function<bool()> FAddToArchive;
    std::function<bool()> FSaveCostumer;
    QPointer<QProgressDialog> FProgress;
};
