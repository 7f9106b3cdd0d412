// The main window: the menu bar of seven buttons over the ribbon menu pages, the main
// page area without tabs (gallery, the family input pages, "Экономическая часть", the
// data and report pages), the 3D panel, the notice banner and the tip. It owns the box
// objects' shared context and the workflow controller, and keeps its settings in
// config.ini.
#pragma once

#include "TWorkflowView.h"
#include "app/TConfigFile.h"
#include "app/TSettings.h"
#include "model/BoxContext.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class Catalog;
class DataBase;
class NoticeBanner;
class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class RibbonGroup;
class TBoxController;
class TDataPages;
class TBoxGallery;
class TBoxManager;
class T3DView;
class TFilePopup;
class TSnapshots;
class FitImageView;
class QLineEdit;
class TPreviewPage;
class TReportCommands;
class TResultsList;
class TipPanel;

class TMainForm : public QMainWindow, public TWorkflowView {
    Q_OBJECT
public:
    struct Setup {
        QString appPath; // the program folder, ending with '/'
        const Catalog* catalog = nullptr;
        DataBase* dataBase = nullptr; // null in tests: "Обновить значения" only reloads
        bool startWatchdog = true;
    };

    explicit TMainForm(const Setup& setup, QWidget* parent = nullptr);
    ~TMainForm() override;

    TBoxController& Controller() { return *FController; }
    TResultsList& Results() { return *FResults; }

    // Caption: Title, or Title + " (" + Document + ")".
    QString Title() const { return FTitle; }
    QString Document() const { return FDocument; }
    void SetTitle(const QString& title);

    bool LoadParam();
    bool SaveParam();
    void LoadLastItems();
    void AddToLastList(const QString& ID);
    const QList<TLastItem>& LastItems() const { return FLastItems; }
    TConfigFile& Config() { return FConfig; }
    const TSettings& Settings() const { return FSettings; }
    // Shows the window in the state loaded from config.ini.
    void ShowAsSaved();

    // Asks, saves the settings and ends the program; false when the user declined.
    bool Quit();

    void GoToMenu(QWidget* menuPage);
    QWidget* CurrentPage() const;
    QWidget* CurrentMenu() const;
    QWidget* Page(const QString& objectName) const;
    QWidget* MenuPage(const QString& objectName) const;
    // "3D режим": toggles between the 3D panel and the 2D scheme on the family pages.
    void Toggle3DMode();
    bool Mode3D() const { return F3DMode; }
    QWidget* Panel3D() const { return FPanel3D; }
    // The scene and its tools inside the 3D panel.
    T3DView* View3D() const { return FView3D; }
    // The two-view drawing of a family page (ImagePrev, ImagePI2Prev, ImagePI4Prev), shown in
    // place of the 3D panel while the 3D view is off or unavailable.
    FitImageView* Drawing(int family) const;
    // True while a family page shows its drawing rather than the 3D view.
    bool ShowsDrawing() const;
    // The snapshot commands.
    TSnapshots& Snapshots() { return *FSnapshots; }
    NoticeBanner& Banner() { return *FBanner; }
    TipPanel& Tip() { return *FTip; }
    TBoxGallery& Gallery() { return *FGallery; }
    QTableView* ResultsView() const { return FResultsView; }
    // Puts the results list on the clipboard as tab-separated text ("Копировать").
    void CopyResults();
    // The results list as tab-separated rows (the header first).
    QString ResultsAsText() const;
    void OpenFilePopup();
    TFilePopup* FilePopup() const { return FFilePopup; }
    // Refills the family pages' customer drop-downs from the customers table.
    void ReloadCostumersDataCtrl();
    // The database, archive, work-list and customers pages; null without a database.
    TDataPages* DataPages() const { return FDataPages; }
    // The print sheet with its preview, printing and export commands.
    TReportCommands& Reports() { return *FReports; }
    TPreviewPage* PreviewPage() const { return FPreviewPage; }
    void ShowInformation();
    void ShowAbout();
    void ShowFeatures();
    bool Started() const;
    // The one-shot check 5 s after creation began: when creation never finished, offers to
    // restart the program (and ends this one with exit code 1).
    void StartupWatchdog();

    // TWorkflowView
    QWidget* FamilyPage(int family) override;
    void GoToPage(QWidget* page) override;
    void GoToBoxMenu() override;
    void SetDocument(const QString& document) override;
    void SetBoxMenuCaption(const QString& caption) override;
    bool AutoCalc() const override;
    void ShowInfo(const QString& text) override;
    void ShowWarning(const QString& text) override;
    void ShowError(const QString& text) override;
    void HideInfo() override;
    void ClearGallery() override;
    void AddToFrameList(const TBoxData& box) override;
    void ResultsFilled() override;
    void ResultsFailed() override;
    QWidget* DialogParent() override { return this; }

signals:
    // The window has been painted for the first time.
    void FirstPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreateActions();
    QAction* MakeAction(const QString& name, const QString& text, const QString& icon,
                        std::function<void()> handler = {});
    QMenu* MakeMenu(const QStringList& actionNames);
    QWidget* BuildMenuBar();
    QWidget* BuildMenuPages();
    QWidget* BuildStartMenu();
    QWidget* BuildBoxMenu();
    QWidget* BuildDrawMenu();
    QWidget* BuildDataBaseMenu();
    QWidget* BuildSettingsMenu();
    QWidget* BuildHelpMenu();
    QWidget* BuildMainPages();
    QWidget* BuildGalleryPage();
    QWidget* BuildResultsPage();
    QWidget* BuildPlaceholderPage(const QString& objectName, const QString& heading,
                                  const QString& note);
    QCheckBox* MakeCheckBox(const QString& name, const QString& text, bool working,
                            const QString& hint = {});
    void ApplyMode3D();
    void CreateReportCommands();
    void ShowPageAndRaise(const QString& objectName);
    QWidget* BuildDrawingPanel(QWidget* parent);
    void CreateSnapshots();
    // The current box's drawing into its family page's picture.
    void ShowCurrentDrawing();
    int FamilyOfPage(const QWidget* page) const;
    void ReloadCatalogValues();
    void UpdateCaption();
    TSettingsEnvironment SettingsEnvironment() const;
    TConfigFile::BoxLookup BoxLookup() const;

    QString FAppPath;
    DataBase* FDataBase;
    TConfigFile FConfig;
    TSettings FSettings;
    int FSelectedPrinter = -1;
    QList<TLastItem> FLastItems;
    std::unique_ptr<TResultsList> FResults;
    std::unique_ptr<TBoxManager> FBoxManager;
    BoxContext FCtx;
    std::unique_ptr<TBoxController> FController;

    QString FTitle;
    QString FDocument;
    bool F3DMode = true;
    bool FQuitting = false;
    bool FPainted = false;

    QHash<QString, QAction*> FActions;
    QButtonGroup* FMenuButtons = nullptr;
    QToolButton* FFileButton = nullptr;
    QToolButton* FBoxMenuButton = nullptr;
    QStackedWidget* FMenuPages = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget* FPanel3D = nullptr;
    T3DView* FView3D = nullptr;
    QStackedWidget* FPanel2D = nullptr;
    FitImageView* FDrawings[3] = {nullptr, nullptr, nullptr};
    TSnapshots* FSnapshots = nullptr;
    QWidget* FFamilyPages[3] = {nullptr, nullptr, nullptr};
    QListWidget* FSmallGallery = nullptr;
    TBoxGallery* FGallery = nullptr;
    QTableView* FResultsView = nullptr;
    QLabel* FResultsHeading = nullptr;
    QCheckBox* FAutoCalc = nullptr;
    QCheckBox* FContour = nullptr;
    QCheckBox* FAddToArch = nullptr;
    QCheckBox* FSaveCostum = nullptr;
    QSpinBox* FCopies = nullptr;
    QLineEdit* FPrintPages = nullptr;
    TPreviewPage* FPreviewPage = nullptr;
    TReportCommands* FReports = nullptr;
    NoticeBanner* FBanner = nullptr;
    TipPanel* FTip = nullptr;
    TFilePopup* FFilePopup = nullptr;
    TDataPages* FDataPages = nullptr;
};
