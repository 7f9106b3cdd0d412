/*
 * Builds and runs the program's main window. A menu bar of exclusive buttons switches a stack of
 * ribbon menu pages. Below it, a stack of main pages holds the box gallery, three family form
 * pages, the results table, the print preview, and either the database pages or placeholders, with
 * a 3D panel or a 2D drawing panel beside the family pages. Commands are QActions stored by name
 * in FActions, and the ribbon pages, the file popup and the report, snapshot and data-page objects
 * find or wire them by that name. The construction order matters: actions first, then widgets,
 * then the helper objects that hold references to those widgets, then the saved settings. An
 * application-wide event filter turns Enter into Tab in single-line fields and resizes the side
 * panels and the result columns, and every close is routed through Quit.
 */
#include "TMainForm.h"

#include "TBoxController.h"
#include "TBoxGallery.h"
#include "TFilePopup.h"
#include "TResultsDelegate.h"
#include "TSnapshots.h"
#include "app/AppPaths.h"
#include "app/RestartApp.h"
#include "app/SystemInfo.h"
#include "data/DataBase.h"
#include "data/StoredRow.h"
#include "model/IniFile.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/CommandIcons.h"
#include "ui/controls/FitImageView.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/controls/Prompt.h"
#include "ui/controls/RibbonGroup.h"
#include "ui/controls/RibbonPage.h"
#include "ui/controls/TipPanel.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TCostumersPage.h"
#include "ui/datapages/TDataBasePage.h"
#include "ui/datapages/TDataPages.h"
#include "ui/datapages/TWorkPage.h"
#include "ui/pages/common/CostumerCombo.h"
#include "ui/pages/i1/TPageI1.h"
#include "ui/pages/i2/TPageI2.h"
#include "ui/pages/i4/TPageI4.h"
#include "ui/preview/TPreviewPage.h"
#include "ui/preview/TPrintService.h"
#include "ui/preview/TReportCommands.h"
#include "ui/windows/TAboutWindow.h"
#include "ui/windows/TFeaturesWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/view3d/T3DScene.h"
#include "ui/view3d/T3DView.h"
#include "view3d/TBoxManager.h"

namespace {

// Suffix of the tooltip given to commands and check boxes built without a working handler; it
// follows their text and a dash.
const QString InDevelopment = QStringLiteral("в разработке");
// Delay in milliseconds before StartupWatchdog checks whether the start finished: 5000 ms is five
// seconds.
constexpr int kWatchdogMs = 5000;
// Narrowest width of the 3D panel. It is also the upper bound of the width that eventFilter
// derives from the area's height for the drawing panel.
constexpr int kPanel3DWidth = 380;
// Lower bound of that height-derived drawing width, so a short window still gives the drawing 200
// pixels.
constexpr int kDrawingMinWidth = 200;
// The family pages' form grows no wider than this; a wider window gives the rest to the
// 3D view or the drawing beside it.
constexpr int kFormMaxWidth = 960;

// Page title label. Every heading gets the same object name, so one name-based style rule reaches
// all of them.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("PageHeading"));
    return label;
}

// Word-wrapped explanatory label placed under a heading; like the headings, all notes share one
// object name.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("PageNote"));
    label->setWordWrap(true);
    return label;
}

// Every column as wide as its widest cell as painted (bold captions, the weight as shown)
// or its header; the room left is shared by all columns alike, so the numbers stay near
// their captions on a wide screen; a view too narrow for all takes the lack from the
// captions first.
void FitResultsColumns(QTableView* view) {
    constexpr int count = TResultsList::ColumnCount;
    // One slot per column, zero-initialised, filled below with each column's natural width.
    int widths[count] = {};
    int total = 0;
    for (int i = 0; i < count; ++i) {
        // QTableView declares sizeHintForColumn protected. Calling it through the public
        // QAbstractItemView declaration still dispatches virtually to the table's own version,
        // which measures the painted cells.
        const int cells = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(i);
        // The natural width is the largest of the cells, the header section and the column's
        // minWidth, so no column starts below its minimum.
        widths[i] = qMax(qMax(cells, view->horizontalHeader()->sectionSizeHint(i)),
                         TResultsList::Column(i).minWidth);
        total += widths[i];
    }
    // Space left in the viewport once every column has its natural width; it is negative when the
    // view is too narrow.
    const int free = view->viewport()->width() - total;
    if (free >= 0) {
        // Spreads the free space evenly and hands the remainder out one pixel each to the first
        // columns. With 4 columns and 10 free pixels, each gets 2 and columns 0 and 1 get one
        // more: 3, 3, 2, 2.
        for (int i = 0; i < count; ++i)
            widths[i] += free / count + (i < free % count ? 1 : 0);
    } else {
        // Only column 0 gives up width for a shortfall, and never below its minWidth; the other
        // columns keep their natural widths. Example: free -30, column 0 at 120, minWidth 60 gives
        // 90. With free -80 it gives 60, and the total still exceeds the viewport.
        widths[0] = qMax(TResultsList::Column(0).minWidth, widths[0] + free);
    }
    for (int i = 0; i < count; ++i)
        view->setColumnWidth(i, widths[i]);
}

} // namespace

// The initialisers copy the path and database pointer from Setup, build FConfig from the
// application path, and create the results model and the box manager.
TMainForm::TMainForm(const Setup& setup, QWidget* parent)
    : QMainWindow(parent), FAppPath(setup.appPath), FDataBase(setup.dataBase),
      FConfig(setup.appPath), FResults(std::make_unique<TResultsList>()),
      FBoxManager(std::make_unique<TBoxManager>()) {
    setObjectName(QStringLiteral("FormMain"));
    // FCtx is filled here, after every member initialiser has run. The block list and results
    // pointers therefore refer to objects that already exist when the controller receives the
    // context.
    FCtx.AppPath = FAppPath;
    FCtx.catalog = setup.catalog;
    FCtx.blocks = &FBoxManager->Blocks();
    FCtx.results = FResults.get();
    // The controller exists before FormCreate because the action handlers built there capture its
    // raw pointer.
    FController = std::make_unique<TBoxController>(*this, FCtx);
    // With startWatchdog, the timer fires once after kWatchdogMs. Because it is tied to this
    // window as context, it is dropped if the window is destroyed first.
    if (setup.startWatchdog)
        QTimer::singleShot(kWatchdogMs, this, &TMainForm::StartupWatchdog);
    // FormCreate builds every widget. At its end it sets the controller's Started flag, which the
    // watchdog checks.
    FormCreate();
}

TMainForm::~TMainForm() {
    // Removes the application-wide filter installed at the end of FormCreate, so eventFilter
    // receives nothing while members are being torn down.
    qApp->removeEventFilter(this);
    // The controller is destroyed explicitly here, ahead of the other members, which the handlers
    // and callbacks connected to it still reference until then.
    FController.reset();
}

void TMainForm::FormCreate() {
    // Starts at the minimum size; LoadParam may later resize the window to its saved geometry.
    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    resize(kMinWindowWidth, kMinWindowHeight);
    setWindowIcon(CommandIcon(QStringLiteral("box")));
    // Actions must exist before any Build* call, because the ribbon pages and menus fetch them
    // from FActions by name. QHash::operator[] on an unknown name inserts and returns a null
    // pointer.
    CreateActions();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The order matters. BuildMenuPages creates FSmallGallery and the print controls, which
    // BuildMainPages' gallery page and the later report commands need.
    layout->addWidget(BuildMenuBar());
    layout->addWidget(BuildMenuPages());
    layout->addWidget(BuildMainPages(), 1);
    setCentralWidget(central);
    // The central widget is watched so that its resizes reposition the banner and the tip panel.
    central->installEventFilter(this);

    // Banner and tip are children of the central widget but are not placed in its layout;
    // eventFilter repositions them when it resizes.
    FBanner = new NoticeBanner(central);
    FTip = new TipPanel(central);
    FFilePopup = new TFilePopup(this);
    // The popup gets its commands by name; FActions.value returns null for a name that
    // CreateActions did not create.
    FFilePopup->SetCommands({FActions.value("ActionLastBox"), FActions.value("ActionCurrentBox"),
                             FActions.value("ActionWorkPage"), FActions.value("ActionArchPage"),
                             FActions.value("ActionCostumersPage"),
                             FActions.value("ActionDataBasePage"), FActions.value("ActionPreview"),
                             FActions.value("ActionPrint"), FActions.value("ActionAbout"),
                             FActions.value("ActionExit")});
    // Choosing a recent entry prepares that box and raises the window. Unlike a gallery choice, it
    // does not call AddToLastList again.
    connect(FFilePopup, &TFilePopup::LastItemChosen, this, [this](const QString& bid) {
        FController->PrepareBox(bid, true, true);
        raise();
        activateWindow();
    });

    // Both need the widgets built above. Snapshots read FView3D and FDrawings; the report commands
    // dereference the preview page, the copies box, the pages field and the two print check boxes.
    CreateSnapshots();
    CreateReportCommands();

    SetTitle(QStringLiteral("Древар"));
    // An empty document leaves the caption as the title alone.
    SetDocument(QString());
    // The window starts in 3D mode; ApplyMode3D below acts on this flag.
    F3DMode = true;
    // Fills the customer combo boxes; it returns at once when there is no database.
    ReloadCostumersDataCtrl();
    // Shows the start ribbon page and the gallery page. GoToMenu also checks the matching menu-bar
    // button.
    GoToMenu(MenuPage(QStringLiteral("MenuPageStart")));
    GoToPage(Page(QStringLiteral("TabSheetMain")));

    // Boxes are registered before the gallery's signals are connected below.
    FController->RegisterBoxes();
    // A gallery choice prepares the box, records it in the recent list kept by the config, and
    // brings the window forward.
    connect(FGallery, &TBoxGallery::BoxChosen, this, [this](const QString& bid) {
        FController->PrepareBox(bid, true, true);
        AddToLastList(bid);
        raise();
        activateWindow();
    });
    // Hovering a gallery entry feeds the tip panel.
    connect(FGallery, &TBoxGallery::EntryHovered, FTip, &TipPanel::Hover);

    // Recent items and the last box are restored only when the config loads. LoadParam has already
    // set CurrentBID from the saved last box, so an empty ID means there is nothing to reopen.
    if (LoadParam()) {
        LoadLastItems();
        if (!FController->CurrentBID.isEmpty())
            FController->PrepareBox(FController->CurrentBID, false, true);
    }

    // These lines run whether or not the config loaded, so the view gets either the saved values
    // or FSettings' defaults. The contour follows the check box that LoadParam may have changed.
    FView3D->SetMaxFPS(FSettings.RefreshDraw);
    FView3D->SetSnapshotSize(QSize(FSettings.SnapshotWidth, FSettings.SnapshotHeight));
    FView3D->SetContour(FContour->isChecked());
    FBanner->HideInfo();
    FTip->ResetTip();
    // Starts or stops the 3D view according to F3DMode, and re-shows the current page so the right
    // side panel appears.
    ApplyMode3D();
    FTip->HideTip();
    // The keyboard starts in the gallery: arrows choose a type, Enter opens it.
    if (CurrentPage() == Page(QStringLiteral("TabSheetMain")))
        FGallery->FocusChosenEntry();
    // Installed on the whole application, so eventFilter sees key presses of every window, dialogs
    // included; eventFilter itself limits the Enter handling to this window.
    qApp->installEventFilter(this);
    // Marks the start as finished; StartupWatchdog and Started() read this flag.
    FController->Started = true;
}

void TMainForm::CreateReportCommands() {
    // Report commands get references to the controller, this window, the settings, the preview
    // page and the print controls. They also get two callbacks: one opens the drawing ribbon page,
    // the other raises the window.
    FReports = new TReportCommands({*FController, *this, FSettings, *FPreviewPage, *FCopies,
                                    *FPrintPages, *FAddToArch, *FSaveCostum,
                                    [this] { GoToMenu(MenuPage(QStringLiteral("MenuPageDraw"))); },
                                    [this] {
                                        raise();
                                        activateWindow();
                                    }},
                                   this);
    // The context's print host points at the report object's printing part. The report object is
    // created with this window as its parent.
    FCtx.printHost = &FReports->Printing();
    // Hands every named action to the report object so it can connect the ones it serves.
    FReports->ConnectCommands(FActions);
    // Without a database there are no data pages, so neither the after-print hooks nor the archive
    // row source are set.
    if (!FDataPages)
        return;
    // Two after-print hooks, each returning the result of the archive page's add and of the
    // customer page's save of the active customer.
    FReports->SetAfterPrint(
        [this] { return FDataPages->ArchPage()->AddToArchive(); },
        [this] { return FDataPages->CostumersPage()->AddActiveCostumer(false); });
    // Each call wraps the archive view's current record in a new row object. When there is no
    // current record (RecNo below zero), it returns null.
    FReports->Printing().SetArchiveRowSource([this]() -> std::unique_ptr<ArchiveRow> {
        const TableView& view = FDataBase->ArchiveView();
        if (view.RecNo() < 0)
            return nullptr;
        return std::make_unique<StoredRow>(view);
    });
    // The archive page shows a stored box's sheet through the report object.
    FDataPages->ArchPage()->SetDrawingShower(
        [this](TBoxData& box) { FReports->ShowArchivedSheet(box); });
}

bool TMainForm::Started() const {
    // Reads the flag that FormCreate sets at its end.
    return FController->Started;
}

// --- commands ---

QAction* TMainForm::MakeAction(const QString& name, const QString& text, const QString& icon,
                               std::function<void()> handler) {
    // Each action is owned by the window and carries its name as object name, the same key it gets
    // in FActions.
    auto* action = new QAction(CommandIcon(icon), text, this);
    action->setObjectName(name);
    // The handler is copied into the lambda that runs on triggered.
    if (handler) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
    } else {
        // Handler-less actions start disabled, with the in-development tooltip. FActions is later
        // passed to the ConnectCommands calls of the report, snapshot and data-page objects.
        action->setEnabled(false);
        action->setToolTip(text + QStringLiteral(" — ") + InDevelopment);
    }
    // insert replaces any earlier action stored under the same name in the map.
    FActions.insert(name, action);
    return action;
}

QMenu* TMainForm::MakeMenu(const QStringList& actionNames) {
    // Drop-down menu of the named actions, in the order given.
    auto* menu = new QMenu(this);
    for (const QString& name : actionNames)
        menu->addAction(FActions.value(name));
    return menu;
}

void TMainForm::CreateActions() {
    // page(name) builds a handler that shows that page and raises the window. The name is captured
    // by value, so each handler keeps its own copy.
    auto page = [this](const QString& name) { return [this, name] { ShowPageAndRaise(name); }; };
    // Controller handlers capture this raw pointer. The controller is created in the constructor,
    // before FormCreate, and reset only in the destructor.
    TBoxController* c = FController.get();

    // Start and box navigation.
    MakeAction("ActionMain", "Главная", "home", [this] {
        // Going home also returns keyboard focus to the chosen gallery entry.
        ShowPageAndRaise(QStringLiteral("TabSheetMain"));
        FGallery->FocusChosenEntry();
    });
    MakeAction("ActionLastBox", "Последний ящик", "last", [c] { c->CommandLast(); });
    // A line break in the icon text gives the large ribbon button a two-line caption. The
    // fileCaption property stores a shorter caption alongside it.
    FActions["ActionLastBox"]->setIconText(QStringLiteral("Последний\nящик"));
    FActions["ActionLastBox"]->setProperty("fileCaption", QStringLiteral("Последний"));
    MakeAction("ActionCurrentBox", "Текущий", "box", [this, c] {
        c->CommandCurrent();
        raise();
        activateWindow();
    });
    MakeAction("ActionCalc", "Расчет", "calc", [c] { c->ActionCalcExecute(); });
    // F9 works anywhere in the window because every action is added to the window at the end of
    // this method.
    FActions["ActionCalc"]->setShortcut(QKeySequence(Qt::Key_F9));
    MakeAction("ActionTable", "Таблица", "table", page("TabSheetCalc"));
    MakeAction("ActionData", "Данные", "box", [c] { c->CommandData(); });
    MakeAction("ActionDefault", "По умолчанию", "defaults", [c] { c->CommandDefault(); });
    MakeAction("ActionSetDefault", "Установить текущие \"по умолчанию\"", "save",
               [c] { c->CommandSetCurrentAsDefault(); });
    MakeAction("ActionCopyInfo", "Скопировать описание", "copy",
               [c] { c->CommandCopyDescription(); });
    MakeAction("ActionChangeMask", "Настроить описание", "mask", [c] { c->CommandChangeMask(); });
    MakeAction("Action3DMode", "3D режим", "box3d", [this] { Toggle3DMode(); });

    // Pages of the data and the lists.
    MakeAction("ActionArchPage", "Архив", "archive", page("TabSheetArch"));
    // Several actions open the same page; each ribbon place keeps its own QAction under its own
    // name.
    MakeAction("ActionArchGoTo", "Перейти к архиву", "archive", page("TabSheetArch"));
    MakeAction("ActionArchBoxMenu", "Архив", "archive", page("TabSheetArch"));
    MakeAction("ActionArchDBMenu", "Архив", "archive", page("TabSheetArch"));
    MakeAction("ActionWorkPage", "Работа", "work", page("TabSheetWork"));
    MakeAction("ActionWorkGoTo", "Перейти к списку", "work", page("TabSheetWork"));
    MakeAction("ActionWorkBoxMenu", "Работа", "work", page("TabSheetWork"));
    MakeAction("ActionWorkDBMenu", "Работа", "work", page("TabSheetWork"));
    MakeAction("ActionCostumersPage", "Заказчики", "customers", page("TabSheetCostumers"));
    MakeAction("ActionMaterial", "Материал", "database", page("TabSheetDataBase"));
    MakeAction("ActionDataBasePage", "База данных", "database", page("TabSheetDataBase"));
    MakeAction("ActionDataBaseEdit", "Внесение изменений в базу данных", "database-edit",
               page("TabSheetDataBase"));
    MakeAction("ActionReloadData", "Обновить значения", "refresh",
               [this] { ReloadCatalogValues(); });
    FActions["ActionReloadData"]->setIconText(QStringLiteral("Обновить\nзначения"));
    MakeAction("ActionWorkNew", "Новый", "new", [c] { c->CommandNew(); });

    // Work list and archive commands of later pages.
    MakeAction("ActionWorkAdd", "Добавить/обновить", "add");
    // Created without handlers, these stay disabled unless a ConnectCommands call takes them over.
    MakeAction("ActionWorkCount", "Посчитать", "calc");
    MakeAction("ActionWorkClear", "Очистить", "clear");
    MakeAction("ActionArchAdd", "Добавить ящик в архив", "add");
    MakeAction("ActionArchLoadLast", "Загрузить последний", "last");
    MakeAction("ActionLoadLast", "Загрузить последний", "last");

    // Snapshots, printing and export.
    MakeAction("ActionSnapshot", "Снимок", "camera");
    // The snapshot, print, preview and export commands below have no handler here either; the
    // snapshot and report objects receive them through FActions.
    MakeAction("ActionSnapshotTo", "Снимок в...", "camera-to");
    FActions["ActionSnapshotTo"]->setIconText(QStringLiteral("Снимок в..."));
    MakeAction("ActionSnapshots", "Снимки", "folder-pictures");
    MakeAction("ActionSnapshotsStart", "Снимки", "folder-pictures");
    MakeAction("ActionSnapshotFolder", "Открыть каталог", "folder-open");
    MakeAction("ActionSnapshotLast", "Открыть последний", "camera");
    MakeAction("ActionSnapshotCatalog", "Каталог снимков", "folder-pictures");
    MakeAction("ActionChooseSnapshotFolder", "Выбрать каталог скриншотов", "folder");
    FActions["ActionChooseSnapshotFolder"]->setIconText(
        QStringLiteral("Выбрать каталог\nскриншотов"));
    MakeAction("ActionPrint", "Печать", "print");
    FActions["ActionPrint"]->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    MakeAction("ActionQuickPrint", "Быстрая печать", "print-quick");
    MakeAction("ActionPrintSetup", "Настройка печати", "print-setup");
    MakeAction("ActionPrintSetupSettings", "Настройка печати", "print-setup");
    FActions["ActionPrintSetupSettings"]->setIconText(QStringLiteral("Настройка\nпечати"));
    MakeAction("ActionPreview", "Пред. просмотр", "preview");
    FActions["ActionPreview"]->setIconText(QStringLiteral("Пред.\nпросмотр"));
    MakeAction("ActionPreviewDraw", "Пред. просмотр", "preview");
    FActions["ActionPreviewDraw"]->setIconText(QStringLiteral("Пред.\nпросмотр"));
    MakeAction("ActionExport", "Экспорт чертежа в JPEG", "export");
    MakeAction("ActionExportDraw", "Экспорт чертежа в JPEG", "export");
    MakeAction("ActionExportPdf", "Экспорт в PDF", "export-pdf");
    MakeAction("ActionExportPdfDraw", "Экспорт в PDF", "export-pdf");
    MakeAction("ActionExportFolder", "Открыть каталог экспорта", "folder-open");
    MakeAction("ActionExportFolderDraw", "Открыть каталог экспорта", "folder-open");

    // Help and the end.
    MakeAction("ActionInfo", "Информация", "info", [this] { ShowInformation(); });
    MakeAction("ActionFeatures", "Возможности", "features", [this] { ShowFeatures(); });
    MakeAction("ActionAbout", "Разработчик", "about", [this] { ShowAbout(); });
    MakeAction("ActionExit", "Закрыть программу", "close", [this] { Quit(); });
    // std::as_const keeps the range loop from detaching the QHash.
    for (QAction* action : std::as_const(FActions))
        addAction(action); // shortcuts work wherever the focus is in the window
}

// --- menu bar and menu pages ---

QWidget* TMainForm::BuildMenuBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("MenuBarArea"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // A plain button outside the exclusive group, so opening the file popup leaves the checked
    // menu button unchanged.
    FFileButton = new QToolButton(bar);
    FFileButton->setObjectName(QStringLiteral("ButtonFlatMenuFile"));
    FFileButton->setText(QStringLiteral("Файл"));
    connect(FFileButton, &QToolButton::clicked, this, &TMainForm::OpenFilePopup);
    layout->addWidget(FFileButton);

    FMenuButtons = new QButtonGroup(this);
    // Exclusive, so only one button is checked at a time. GoToMenu also sets the checks itself
    // when the menu is changed by code.
    FMenuButtons->setExclusive(true);
    // Buttons and menu page names must stay parallel: button i opens pages[i] and gets id i.
    const QList<QPair<QString, QString>> buttons = {
        {"ButtonFlatMenuStart", "Начать"},       {"ButtonFlatMenuBox", "Ящик (Новый)"},
        {"ButtonFlatMenuDraw", "Чертёж"},        {"ButtonFlatMenuDataBase", "База данных"},
        {"ButtonFlatMenuSettings", "Настройки"}, {"ButtonFlatMenuHelp", "Справка"}};
    const QStringList pages = {"MenuPageStart",    "MenuPageBox",      "MenuPageDraw",
                               "MenuPageDataBase", "MenuPageSettings", "MenuPageHelp"};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QToolButton(bar);
        button->setObjectName(buttons[i].first);
        button->setText(buttons[i].second);
        button->setCheckable(true);
        // GoToMenu compares this property with the shown page's object name to decide which button
        // is checked.
        button->setProperty("menuPage", pages[i]);
        FMenuButtons->addButton(button, i);
        layout->addWidget(button);
        // Besides showing its ribbon page, the Box button runs the controller's data command.
        connect(button, &QToolButton::clicked, this, [this, page = pages[i]] {
            GoToMenu(MenuPage(page));
            if (page == QLatin1String("MenuPageBox"))
                FController->CommandData();
        });
    }
    // Id 1 is the Box button; SetBoxMenuCaption rewrites its text.
    FBoxMenuButton = qobject_cast<QToolButton*>(FMenuButtons->button(1));
    // The stretch keeps the buttons packed to the left.
    layout->addStretch(1);
    return bar;
}

QWidget* TMainForm::BuildMenuPages() {
    FMenuPages = new QStackedWidget(this);
    FMenuPages->setObjectName(QStringLiteral("PageControlMenu"));
    FMenuPages->setAttribute(Qt::WA_StyledBackground);
    // Menu pages are found by object name, not by index, so this order matters only as the stack's
    // own order.
    FMenuPages->addWidget(BuildStartMenu());
    FMenuPages->addWidget(BuildBoxMenu());
    FMenuPages->addWidget(BuildDrawMenu());
    FMenuPages->addWidget(BuildDataBaseMenu());
    FMenuPages->addWidget(BuildSettingsMenu());
    FMenuPages->addWidget(BuildHelpMenu());
    // A stacked widget's size hint covers its largest page, so fixing the height to it keeps the
    // ribbon from changing height when pages switch.
    FMenuPages->setFixedHeight(FMenuPages->sizeHint().height());
    return FMenuPages;
}

QWidget* TMainForm::BuildStartMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageStart"));
    RibbonGroup* create = page->AddGroup(QStringLiteral("Создать ящик"));
    // Compact list of box types; TBoxGallery receives it together with the large gallery.
    FSmallGallery = new QListWidget;
    FSmallGallery->setObjectName(QStringLiteral("ListViewSmallGallery"));
    FSmallGallery->setViewMode(QListView::ListMode);
    // Top-to-bottom flow with wrapping fills a column of 3 cells of 104 by 26 before starting the
    // next. The fixed size holds 4 columns by 3 rows plus 6 pixels, 422 by 84.
    FSmallGallery->setFlow(QListView::TopToBottom);
    FSmallGallery->setWrapping(true);
    FSmallGallery->setResizeMode(QListView::Adjust);
    FSmallGallery->setGridSize(QSize(104, 26));
    FSmallGallery->setFixedSize(4 * 104 + 6, 3 * 26 + 6);
    FSmallGallery->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSmallGallery->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSmallGallery->setFrameShape(QFrame::NoFrame);
    FSmallGallery->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    create->AddColumn(FSmallGallery);

    RibbonGroup* tasks = page->AddGroup(QStringLiteral("Задачи"));
    tasks->AddLarge(FActions["ActionMain"]);
    tasks->AddLarge(FActions["ActionLastBox"]);
    tasks->AddSmall(FActions["ActionArchPage"]);
    tasks->AddSmall(FActions["ActionWorkPage"]);
    tasks->AddSmall(FActions["ActionSnapshotsStart"]);
    tasks->AddSmall(FActions["ActionDataBaseEdit"]);
    page->Finish();
    return page;
}

QWidget* TMainForm::BuildBoxMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageBox"));
    RibbonGroup* design = page->AddGroup(QStringLiteral("Конструкция ящика"));
    design->AddLarge(FActions["Action3DMode"]);
    design->AddLarge(FActions["ActionSnapshot"]);
    design->AddSmall(FActions["ActionSnapshotTo"]);
    // A small button with a drop-down menu of related commands.
    design->AddSmall(FActions["ActionSnapshots"],
                     MakeMenu({"ActionSnapshotFolder", "ActionSnapshotLast"}));

    RibbonGroup* tasks = page->AddGroup(QStringLiteral("Задачи"));
    tasks->AddLarge(FActions["ActionCalc"]);
    tasks->AddLarge(FActions["ActionPreview"]);
    tasks->AddLarge(FActions["ActionTable"]);
    // The work and archive entries carry their extra commands in drop-down menus.
    tasks->AddSmall(FActions["ActionWorkBoxMenu"],
                    MakeMenu({"ActionWorkGoTo", "ActionWorkAdd", "ActionWorkNew", "ActionWorkCount",
                              "ActionWorkClear"}));
    tasks->AddSmall(FActions["ActionArchBoxMenu"],
                    MakeMenu({"ActionArchGoTo", "ActionArchAdd", "ActionArchLoadLast"}));

    RibbonGroup* actions = page->AddGroup(QStringLiteral("Действия"));
    actions->AddSmall(FActions["ActionData"], MakeMenu({"ActionDefault", "ActionSetDefault"}));
    actions->AddSmall(FActions["ActionExport"], MakeMenu({"ActionExportFolder"}));
    actions->AddSmall(FActions["ActionExportPdf"]);
    actions->AddSmall(FActions["ActionLoadLast"]);
    actions->AddSmall(FActions["ActionCopyInfo"], MakeMenu({"ActionChangeMask"}));
    page->Finish();
    return page;
}

QCheckBox* TMainForm::MakeCheckBox(const QString& name, const QString& text, bool working,
                                   const QString& hint) {
    // Created without a parent; the ribbon group it is added to takes it over.
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    // A box that is not working is disabled and gets the in-development tooltip. Every call in
    // this file passes true.
    if (!working) {
        box->setEnabled(false);
        box->setToolTip(text + QStringLiteral(" — ") + InDevelopment);
    } else if (!hint.isEmpty()) {
        box->setToolTip(hint);
    }
    return box;
}

QWidget* TMainForm::BuildDrawMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageDraw"));
    RibbonGroup* print = page->AddGroup(QStringLiteral("Печать"));
    print->AddLarge(FActions["ActionPrint"]);
    print->AddSmall(FActions["ActionQuickPrint"]);
    print->AddSmall(FActions["ActionPrintSetup"]);

    auto* fields = new QWidget;
    auto* fieldsLayout = new QGridLayout(fields);
    fieldsLayout->setContentsMargins(4, 0, 0, 0);
    fieldsLayout->setVerticalSpacing(2);
    auto* pagesLabel = new QLabel(QStringLiteral("Страницы"), fields);
    // Free-text page list, handed to the report commands by reference.
    FPrintPages = new QLineEdit(fields);
    FPrintPages->setObjectName(QStringLiteral("EditPrintPages"));
    FPrintPages->setPlaceholderText(QStringLiteral("Пример: 1, 3-4"));
    FPrintPages->setToolTip(QStringLiteral("Пример: 1, 3-4 (пусто — все страницы)"));
    FPrintPages->setFixedWidth(96);
    pagesLabel->setBuddy(FPrintPages);
    auto* copiesLabel = new QLabel(QStringLiteral("Копии"), fields);
    FCopies = new QSpinBox(fields);
    FCopies->setObjectName(QStringLiteral("SpinEditPrintCopies"));
    // At least one copy; the saved count that LoadParam applies is kept within 1 to 9999 by the
    // spin box.
    FCopies->setRange(1, 9999);
    FCopies->setAlignment(Qt::AlignRight);
    FCopies->setFixedWidth(96);
    FCopies->setToolTip(QStringLiteral("Число копий при печати"));
    copiesLabel->setBuddy(FCopies);
    fieldsLayout->addWidget(pagesLabel, 0, 0, Qt::AlignRight);
    fieldsLayout->addWidget(FPrintPages, 0, 1);
    fieldsLayout->addWidget(copiesLabel, 1, 0, Qt::AlignRight);
    fieldsLayout->addWidget(FCopies, 1, 1);
    print->AddColumn(fields);
    // Both boxes are restored in LoadParam, stored in SaveParam, and handed to the report
    // commands.
    FAddToArch =
        MakeCheckBox(QStringLiteral("CheckBoxAddToArch"), QStringLiteral("Добавить в архив"), true,
                     QStringLiteral("После печати добавить ящик в архив"));
    FSaveCostum =
        MakeCheckBox(QStringLiteral("CheckBoxSaveCostum"), QStringLiteral("Сохранить заказчика"),
                     true, QStringLiteral("После печати сохранить заказчика"));
    print->AddStacked(FAddToArch);
    print->AddStacked(FSaveCostum);

    RibbonGroup* tools = page->AddGroup(QStringLiteral("Инструменты"));
    tools->AddLarge(FActions["ActionPreviewDraw"]);
    tools->AddSmall(FActions["ActionExportDraw"]);
    tools->AddSmall(FActions["ActionExportPdfDraw"]);
    tools->AddSmall(FActions["ActionExportFolderDraw"]);
    page->Finish();
    return page;
}

QWidget* TMainForm::BuildDataBaseMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageDataBase"));
    RibbonGroup* tables = page->AddGroup(QStringLiteral("Таблицы"));
    tables->AddLarge(FActions["ActionMaterial"]);
    tables->AddLarge(FActions["ActionCostumersPage"]);
    tables->AddLarge(FActions["ActionArchDBMenu"]);
    RibbonGroup* manage = page->AddGroup(QStringLiteral("Управление"));
    manage->AddLarge(FActions["ActionReloadData"]);
    manage->AddLarge(FActions["ActionWorkDBMenu"]);
    manage->AddLarge(FActions["ActionSnapshotCatalog"]);
    FActions["ActionSnapshotCatalog"]->setIconText(QStringLiteral("Каталог\nснимков"));
    page->Finish();
    return page;
}

QWidget* TMainForm::BuildSettingsMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageSettings"));
    RibbonGroup* view = page->AddGroup(QStringLiteral("Настройки 3D"));
    // The debug and environment switches act on the 3D view at once but are not kept in FSettings;
    // only the contour switch is.
    QCheckBox* debug = MakeCheckBox(QStringLiteral("CheckBox3DDebug"),
                                    QStringLiteral("Отладочная информация"), true);
    view->AddStacked(debug);
    FContour = MakeCheckBox(QStringLiteral("CheckBox3DContour"), QStringLiteral("Контур объектов"),
                            true, QStringLiteral("Рисовать контуры элементов в 3D виде"));
    // On by default; LoadParam overwrites it with the saved contour setting.
    FContour->setChecked(true);
    view->AddStacked(FContour);
    QCheckBox* area =
        MakeCheckBox(QStringLiteral("CheckBox3DEnvironment"), QStringLiteral("Окружение"), true);
    view->AddStacked(area);
    connect(debug, &QCheckBox::toggled, this, [this](bool on) { FView3D->SetShowDebug(on); });
    connect(FContour, &QCheckBox::toggled, this, [this](bool on) { FView3D->SetContour(on); });
    connect(area, &QCheckBox::toggled, this, [this](bool on) { FView3D->SetShowArea(on); });
    RibbonGroup* print = page->AddGroup(QStringLiteral("Печать"));
    print->AddLarge(FActions["ActionPrintSetupSettings"]);
    RibbonGroup* automation = page->AddGroup(QStringLiteral("Автоматика"));
    FAutoCalc = MakeCheckBox(QStringLiteral("CheckBoxAutoCalc"), QStringLiteral("Авторасчет"), true,
                             QStringLiteral("Авторасчет при переходе на новый ящик"));
    // On by default until LoadParam applies the saved setting; AutoCalc() reads this box.
    FAutoCalc->setChecked(true);
    automation->AddStacked(FAutoCalc);
    RibbonGroup* folders = page->AddGroup(QStringLiteral("Каталоги"));
    folders->AddLarge(FActions["ActionChooseSnapshotFolder"]);
    page->Finish();
    return page;
}

QWidget* TMainForm::BuildHelpMenu() {
    auto* page = new RibbonPage(QStringLiteral("MenuPageHelp"));
    RibbonGroup* help = page->AddGroup(QStringLiteral("Справочная информация"));
    help->AddLarge(FActions["ActionInfo"]);
    help->AddLarge(FActions["ActionFeatures"]);
    help->AddLarge(FActions["ActionAbout"]);
    page->Finish();
    return page;
}

// --- main pages ---

QWidget* TMainForm::BuildMainPages() {
    auto* area = new QWidget(this);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FPages = new QStackedWidget(area);
    FPages->setObjectName(QStringLiteral("PageControlMain"));
    FPages->addWidget(BuildGalleryPage());
    // FFamilyPages index i, FDrawings index i and FamilyOfPage's result all mean the same family,
    // so these must stay in one order.
    FFamilyPages[0] = new TPageI1;
    auto* pageI2 = new TPageI2;
    // The second family page can ask for a calculation; it triggers the same action as F9.
    connect(pageI2, &TPageI2::CalcRequested, FActions.value("ActionCalc"), &QAction::trigger);
    FFamilyPages[1] = pageI2;
    FFamilyPages[2] = new TPageI4;
    for (QWidget* family : FFamilyPages)
        FPages->addWidget(family);
    FPages->addWidget(BuildResultsPage());
    // Data pages exist only with a database. FDataPages stays null otherwise, and each later use
    // checks it.
    if (FDataBase) {
        FDataPages = new TDataPages({*FDataBase, *FController, *this}, this);
        FDataPages->ConnectCommands(FActions);
        // After the database page reloads, the customer combo boxes are refilled.
        FDataPages->DataBasePage()->SetAfterReload([this] { ReloadCostumersDataCtrl(); });
    }
    // Placeholders carry the same object names as the real pages, so page actions and Page()
    // lookups work with or without a database.
    FPages->addWidget(FDataPages ? static_cast<QWidget*>(FDataPages->DataBasePage())
                                 : BuildPlaceholderPage(QStringLiteral("TabSheetDataBase"),
                                                        QStringLiteral("База данных"),
                                                        QStringLiteral("База данных не открыта.")));
    FPreviewPage = new TPreviewPage;
    FPages->addWidget(FPreviewPage);
    if (FDataPages) {
        FPages->addWidget(FDataPages->ArchPage());
        FPages->addWidget(FDataPages->WorkPage());
        FPages->addWidget(FDataPages->CostumersPage());
    } else {
        const QString none = QStringLiteral("База данных не открыта.");
        FPages->addWidget(
            BuildPlaceholderPage(QStringLiteral("TabSheetArch"), QStringLiteral("Архив"), none));
        FPages->addWidget(
            BuildPlaceholderPage(QStringLiteral("TabSheetWork"), QStringLiteral("Работа"), none));
        FPages->addWidget(BuildPlaceholderPage(QStringLiteral("TabSheetCostumers"),
                                               QStringLiteral("Заказчики"), none));
    }
    // The stack would ask for the widest minimum of all its pages (a data page's), which
    // the panel beside a family page would have to give up; only the shown page counts.
    FPages->setMinimumWidth(1);
    layout->addWidget(FPages, 1);

    FPanel3D = new QFrame(area);
    FPanel3D->setObjectName(QStringLiteral("Panel3D"));
    // This is the starting width; eventFilter resets it on every resize of the area.
    FPanel3D->setFixedWidth(kPanel3DWidth);
    FPanel3D->setAttribute(Qt::WA_StyledBackground);
    FPanel3D->setStyleSheet(
        QStringLiteral("#Panel3D { background: #eef0f2; border-left: 1px solid #dcd8d2; }"));
    auto* panelLayout = new QVBoxLayout(FPanel3D);
    panelLayout->setContentsMargins(1, 0, 0, 0);
    // The 3D view shares the box manager whose block list is in FCtx.
    FView3D = new T3DView(FAppPath, FBoxManager.get(), FPanel3D);
    panelLayout->addWidget(FView3D);
    layout->addWidget(FPanel3D);
    // Laid out left to right: the stretching page stack, the 3D panel, the drawing panel. GoToPage
    // shows at most one of the two panels.
    layout->addWidget(BuildDrawingPanel(area));
    // The area is watched so that its resize recomputes both panels' widths.
    area->installEventFilter(this);
    return area;
}

QWidget* TMainForm::BuildDrawingPanel(QWidget* parent) {
    FPanel2D = new QStackedWidget(parent);
    FPanel2D->setObjectName(QStringLiteral("Panel2D"));
    FPanel2D->setAttribute(Qt::WA_StyledBackground);
    FPanel2D->setStyleSheet(QStringLiteral("#Panel2D { border-left: 1px solid #dcd8d2; }"));
    // One drawing view per family, indexed like FFamilyPages.
    const char* names[3] = {"ImagePrev", "ImagePI2Prev", "ImagePI4Prev"};
    for (int i = 0; i < 3; ++i) {
        FDrawings[i] = new FitImageView(QString::fromLatin1(names[i]), FPanel2D);
        FDrawings[i]->setToolTip(QStringLiteral("Схема ящика: вид сбоку и с торца"));
        FDrawings[i]->SetPlaceholder(QStringLiteral("Схема ящика появится после расчёта"));
        FPanel2D->addWidget(FDrawings[i]);
    }
    // Stays hidden until GoToPage shows it for a family page in drawing mode.
    FPanel2D->hide();
    return FPanel2D;
}

void TMainForm::CreateSnapshots() {
    // Callbacks for the snapshot object: whether the 3D view is showing, the drawing of the shown
    // family page, and a 3D capture labelled with a description.
    FSnapshots = new TSnapshots(
        {*this, *FController, FSettings.SaveScreen, [this] { return !ShowsDrawing(); },
         [this] {
             const int family = FamilyOfPage(CurrentPage());
             // Any page that is not a family page gives an empty image.
             return family >= 0 ? FDrawings[family]->Image() : QImage();
         },
         [this](const QString& description) {
             // Without an available 3D view, the capture is an empty image.
             return FView3D->Available() ? FView3D->Scene()->CaptureScreenShot(description)
                                         : QImage();
         }},
        this);
    FSnapshots->ConnectCommands(FActions);
    // The 3D view's own snapshot request reaches the same Snapshot slot as the commands.
    connect(FView3D, &T3DView::SnapshotRequested, FSnapshots, &TSnapshots::Snapshot);
}

QWidget* TMainForm::BuildGalleryPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetMain"));
    page->setProperty("caption", QStringLiteral("Главная"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(Heading(QStringLiteral("Выберите тип ящика"), page));
    layout->addWidget(Note(QStringLiteral("Двойной щелчок или Enter открывает ящик; при наведении "
                                          "мыши появляется рисунок ящика."),
                           page));
    auto* gallery = new QWidget(page);
    gallery->setObjectName(QStringLiteral("ListViewBoxes"));
    layout->addWidget(gallery, 1);
    // FSmallGallery was created by BuildStartMenu during BuildMenuPages, which FormCreate calls
    // first; the gallery receives both lists.
    FGallery = new TBoxGallery(gallery, FSmallGallery, this);
    return page;
}

QWidget* TMainForm::BuildResultsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetCalc"));
    page->setProperty("caption", QStringLiteral("Экономическая часть"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* top = new QHBoxLayout;
    FResultsHeading = Heading(QStringLiteral("Экономическая часть"), page);
    top->addWidget(FResultsHeading, 1);
    auto* copy =
        new QPushButton(CommandIcon(QStringLiteral("copy")), QStringLiteral("Копировать"), page);
    copy->setObjectName(QStringLiteral("ButtonCopyCalc"));
    copy->setToolTip(QStringLiteral("Скопировать таблицу в буфер обмена (Ctrl+C) — вставляется "
                                    "в электронную таблицу по столбцам"));
    connect(copy, &QPushButton::clicked, this, &TMainForm::CopyResults);
    top->addWidget(copy);
    layout->addLayout(top);

    FResultsView = new QTableView(page);
    FResultsView->setObjectName(QStringLiteral("ListViewCalc"));
    // The view shows FResults directly; the model is owned by its unique_ptr, not by the view.
    FResultsView->setModel(FResults.get());
    FResultsView->setItemDelegate(new TResultsDelegate(FResultsView));
    FResultsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FResultsView->setSelectionMode(QAbstractItemView::SingleSelection);
    FResultsView->setAlternatingRowColors(true);
    // Read-only table; the only actions offered on it are row selection and copying.
    FResultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FResultsView->setWordWrap(false);
    FResultsView->verticalHeader()->hide();
    FResultsView->verticalHeader()->setDefaultSectionSize(22);
    FResultsView->horizontalHeader()->setHighlightSections(false);
    // Viewport resizes refit the columns through eventFilter.
    FResultsView->viewport()->installEventFilter(this);
    // Starting widths come from the column table; FitResultsColumns replaces them once results are
    // filled or the viewport resizes.
    for (int i = 0; i < TResultsList::ColumnCount; ++i) {
        const auto& column = TResultsList::Column(i);
        FResultsView->setColumnWidth(i, column.width);
    }
    // Ctrl+C copies the whole table as text, but only while focus is in the table or one of its
    // children.
    auto* shortcut = new QShortcut(QKeySequence::Copy, FResultsView);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &TMainForm::CopyResults);
    layout->addWidget(FResultsView, 1);
    return page;
}

QWidget* TMainForm::BuildPlaceholderPage(const QString& objectName, const QString& heading,
                                         const QString& note) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    page->setProperty("caption", heading);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    // The label shows the trimmed heading, while the caption property keeps it as given.
    layout->addWidget(Heading(heading.trimmed(), page));
    layout->addWidget(Note(note, page));
    layout->addStretch(1);
    return page;
}

// --- navigation ---

QWidget* TMainForm::Page(const QString& objectName) const {
    // Finds only pages placed directly in the stack. An unknown name gives null, which GoToPage
    // ignores.
    return FPages->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}

QWidget* TMainForm::MenuPage(const QString& objectName) const {
    // Same lookup among the ribbon pages; GoToMenu ignores a null result.
    return FMenuPages->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}

QWidget* TMainForm::CurrentPage() const {
    return FPages->currentWidget();
}

QWidget* TMainForm::CurrentMenu() const {
    return FMenuPages->currentWidget();
}

QWidget* TMainForm::FamilyPage(int family) {
    // Any index outside 0 to 2 gives null.
    return family >= 0 && family < 3 ? FFamilyPages[family] : nullptr;
}

// Returns the family index 0 to 2, or -1 for null or any other page.
int TMainForm::FamilyOfPage(const QWidget* page) const {
    for (int i = 0; i < 3; ++i) {
        if (page && page == FFamilyPages[i])
            return i;
    }
    return -1;
}

FitImageView* TMainForm::Drawing(int family) const {
    return family >= 0 && family < 3 ? FDrawings[family] : nullptr;
}

bool TMainForm::ShowsDrawing() const {
    // Without OpenGL the family pages keep to the 2D scheme whatever the 3D mode says.
    return !F3DMode || !FView3D->Available();
}

// A null page leaves everything as it was.
void TMainForm::GoToPage(QWidget* page) {
    if (!page)
        return;
    FPages->setCurrentWidget(page);
    const int family = FamilyOfPage(page);
    // A family page in 3D mode shows the 3D panel. A family page in drawing mode shows the 2D
    // panel, switched to that family's drawing. Any other page hides both panels.
    FPanel3D->setVisible(family >= 0 && !ShowsDrawing());
    if (family >= 0)
        FPanel2D->setCurrentWidget(FDrawings[family]);
    FPanel2D->setVisible(family >= 0 && ShowsDrawing());
    // Refreshes the current box's drawing after the switch.
    ShowCurrentDrawing();
}

void TMainForm::ShowCurrentDrawing() {
    const TBoxData* box = FController->GetCurrentBox();
    if (!box)
        return;
    // The family comes from the box's own registered tab sheet, not from the shown page. The
    // current box's drawing is therefore refreshed even while another page is shown.
    const int family = FamilyOfPage(qobject_cast<const QWidget*>(box->RegInfo.TabSheet));
    if (family >= 0)
        FDrawings[family]->SetImage(box->PreviewImage);
}

void TMainForm::GoToMenu(QWidget* menuPage) {
    if (!menuPage)
        return;
    FMenuPages->setCurrentWidget(menuPage);
    // Keeps the button checks in step when the menu page is changed by code rather than by a
    // click.
    for (QAbstractButton* button : FMenuButtons->buttons())
        button->setChecked(button->property("menuPage").toString() == menuPage->objectName());
}

void TMainForm::GoToBoxMenu() {
    GoToMenu(MenuPage(QStringLiteral("MenuPageBox")));
}

void TMainForm::ShowPageAndRaise(const QString& objectName) {
    GoToPage(Page(objectName));
    raise();
    activateWindow();
}

void TMainForm::Toggle3DMode() {
    F3DMode = !F3DMode;
    ApplyMode3D();
}

void TMainForm::ApplyMode3D() {
    QAction* toggle = FActions.value(QStringLiteral("Action3DMode"));
    // The command names the mode that a click switches to: while in 3D it offers the scheme, and
    // the other way round.
    toggle->setText(F3DMode ? QStringLiteral("Схема") : QStringLiteral("3D режим"));
    toggle->setIcon(CommandIcon(F3DMode ? QStringLiteral("scheme") : QStringLiteral("box3d")));
    // The 3D view runs only in 3D mode and is stopped when the mode is left.
    if (F3DMode)
        FView3D->Start();
    else
        FView3D->Stop();
    // Re-running GoToPage on the current page swaps the side panels for the new mode.
    GoToPage(CurrentPage());
}

// --- caption, banner, gallery, results ---

void TMainForm::SetTitle(const QString& title) {
    FTitle = title;
    UpdateCaption();
}

void TMainForm::SetDocument(const QString& document) {
    FDocument = document;
    UpdateCaption();
}

void TMainForm::UpdateCaption() {
    // Example: title A with document B gives "A (B)"; an empty document gives just "A".
    setWindowTitle(FDocument.isEmpty()
                       ? FTitle
                       : FTitle + QStringLiteral(" (") + FDocument + QStringLiteral(")"));
}

void TMainForm::SetBoxMenuCaption(const QString& caption) {
    // Text of the Box menu-bar button found by id in BuildMenuBar.
    FBoxMenuButton->setText(caption);
}

bool TMainForm::AutoCalc() const {
    return FAutoCalc->isChecked();
}

void TMainForm::ShowInfo(const QString& text) {
    // Info notices use the palette's highlight colour; warnings and errors use the banner's own
    // colours.
    FBanner->ShowNotice(text, palette().color(QPalette::Highlight));
}

void TMainForm::ShowWarning(const QString& text) {
    FBanner->ShowNotice(text, NoticeBanner::WarningColor);
}

void TMainForm::ShowError(const QString& text) {
    FBanner->ShowNotice(text, NoticeBanner::ErrorColor);
}

void TMainForm::HideInfo() {
    FBanner->HideInfo();
}

void TMainForm::ClearGallery() {
    FGallery->Clear();
}

void TMainForm::AddToFrameList(const TBoxData& box) {
    FGallery->AddToFrameList(box);
}

void TMainForm::ResultsFilled() {
    ShowCurrentDrawing();
    // The columns are refitted to the new content.
    FitResultsColumns(FResultsView);
    // The last row is selected in the model and, when there is one, in the view, which also
    // scrolls it into sight. With no rows, last is -1 and only the model receives it.
    const int last = FResults->RowCount() - 1;
    FResults->SelectRow(last);
    if (last >= 0) {
        FResultsView->selectRow(last);
        FResultsView->scrollTo(FResults->index(last, 0));
    }
    // The heading names the box only when a box is current; otherwise it keeps its previous text.
    if (const TBoxData* box = FController->GetCurrentBox())
        FResultsHeading->setText(QStringLiteral("Экономическая часть — ") + box->RegInfo.Name);
}

void TMainForm::ResultsFailed() {
    // On a failed calculation the table is emptied.
    FResults->Clear();
}

QString TMainForm::ResultsAsText() const {
    // Tab-separated text: a header line of column titles, then one line per row, with a newline
    // after the last row too.
    QStringList lines;
    QStringList header;
    for (int i = 0; i < TResultsList::ColumnCount; ++i)
        header << QString::fromUtf8(TResultsList::Column(i).title);
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < FResults->RowCount(); ++r) {
        QStringList cells;
        // Each cell is a copy, so replacing its tabs and newlines with spaces keeps the table's
        // shape in a spreadsheet without touching the model.
        for (QString cell : FResults->Row(r))
            cells << cell.replace(QLatin1Char('\t'), QLatin1Char(' '))
                         .replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TMainForm::CopyResults() {
    QApplication::clipboard()->setText(ResultsAsText());
    ShowInfo(QStringLiteral("Таблица скопирована"));
}

// --- settings ---

TSettingsEnvironment TMainForm::SettingsEnvironment() const {
    // Facts about this machine that the config needs when reading settings.
    TSettingsEnvironment env;
    // Without a primary screen, the screen size keeps its defaults.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        env.ScreenWidth = screen->geometry().width();
        env.ScreenHeight = screen->geometry().height();
    }
    env.UserPath = GetUserPath(FAppPath);
    if (FDataPages)
        FDataPages->CurrentWidths(env);
    // Asking the print system for its printers is slow; without a saved printer name there
    // is nothing to compare them with.
    IniFile ini(FConfig.Path());
    // The config file is read here on its own, apart from FConfig.
    if (ini.Load() &&
        !ini.ReadString(QStringLiteral("Data"), QStringLiteral("Printer"), QString()).isEmpty())
        env.PrinterNames = QPrinterInfo::availablePrinterNames();
    return env;
}

TConfigFile::BoxLookup TMainForm::BoxLookup() const {
    // Maps a box ID to its registered name, or nullopt for an unknown ID. It captures this, so it
    // is valid only while the window lives.
    return [this](const QString& bid) -> std::optional<QString> {
        if (const TBoxData* box = FController->FindBoxByBID(bid))
            return box->RegInfo.Name;
        return std::nullopt;
    };
}

bool TMainForm::LoadParam() {
    // Returns false and applies nothing when the config cannot be loaded; FormCreate then skips
    // restoring recent items and the last box.
    if (!FConfig.LoadParam(FSettings, SettingsEnvironment(), FSelectedPrinter))
        return false;
    // The saved size is never taken below the minimum; the position is used as saved.
    resize(qMax(FSettings.Width, kMinWindowWidth), qMax(FSettings.Height, kMinWindowHeight));
    move(FSettings.Left, FSettings.Top);
    FContour->setChecked(FSettings.Contoures3D);
    FAutoCalc->setChecked(FSettings.AutoCalc);
    FSaveCostum->setChecked(FSettings.SaveCostum);
    FAddToArch->setChecked(FSettings.AddToArch);
    FCopies->setValue(FSettings.Copies);
    // Gives the print host both the selected printer index and the saved printer name.
    FReports->Printing().SetSelectedPrinter(FSelectedPrinter, FSettings.Printer);
    // The last box ID; FormCreate reopens it when it is not empty.
    FController->CurrentBID = FSettings.LastBox;
    if (FDataPages)
        FDataPages->ApplySettings(FSettings);
    return true;
}

void TMainForm::ShowAsSaved() {
    // Any state other than maximized or minimized shows the window normally.
    switch (FSettings.State) {
    case wsMaximized:
        showMaximized();
        break;
    case wsMinimized:
        showMinimized();
        break;
    default:
        show();
        break;
    }
}

bool TMainForm::SaveParam() {
    // Geometry is stored only for a window that is not maximized, so the saved size and position
    // stay those of the last normal window.
    const bool maximized = isMaximized();
    if (!maximized) {
        FSettings.Left = x();
        FSettings.Top = y();
        FSettings.Width = width();
        FSettings.Height = height();
    }
    FSettings.State = maximized ? wsMaximized : (isMinimized() ? wsMinimized : wsNormal);
    FSettings.Contoures3D = FContour->isChecked();
    FSettings.AutoCalc = FAutoCalc->isChecked();
    FSettings.SaveCostum = FSaveCostum->isChecked();
    FSettings.AddToArch = FAddToArch->isChecked();
    FSettings.Copies = FCopies->value();
    // The printer index is taken back from the print host, which may have changed it since start.
    FSelectedPrinter = FReports->Printing().SelectedPrinter();
    FSettings.LastBox = FController->CurrentBID;
    if (FDataPages)
        FDataPages->StoreSettings(FSettings);
    // The printer's name is written only for a selected, installed printer.
    const QStringList printers =
        FSelectedPrinter >= 0 ? QPrinterInfo::availablePrinterNames() : QStringList();
    // The result tells Quit whether saving worked.
    return FConfig.SaveParam(FSettings, FSelectedPrinter, printers);
}

void TMainForm::LoadLastItems() {
    // The config reads the recent IDs into FLastItems, using the lookup for their names, and the
    // popup gets the new list.
    FConfig.LoadLastItems(BoxLookup(), FLastItems);
    FFilePopup->SetLastItems(FLastItems);
}

void TMainForm::AddToLastList(const QString& ID) {
    // Same flow for adding one ID; the popup list is refreshed straight away.
    FConfig.AddToLastList(ID, BoxLookup(), FLastItems);
    FFilePopup->SetLastItems(FLastItems);
}

void TMainForm::ReloadCostumersDataCtrl() {
    if (!FDataBase)
        return;
    QList<QComboBox*> combos;
    // Combos are searched by name among all the window's descendants; a name with no widget gives
    // a null entry in the list.
    for (const QString& name : CostumerComboNames())
        combos.append(findChild<QComboBox*>(name));
    ::ReloadCostumersDataCtrl(FDataBase->CostumersView(), combos);
}

void TMainForm::ReloadCatalogValues() {
    // With data pages, the database page does the reload itself and nothing below runs.
    if (FDataPages) {
        FDataPages->DataBasePage()->ReloadValues();
        return;
    }
    // With a database but no data pages, the catalog is reloaded, and a failure shows an error and
    // skips the controller. Without any database, the catalog step is skipped and the controller's
    // data still reloads.
    if (FDataBase && !FDataBase->ReloadCatalog()) {
        ShowError(QStringLiteral("Значения не обновлены"));
        return;
    }
    FController->ReloadAllData();
    ShowInfo(QStringLiteral("Значения обновлены"));
}

// --- small windows ---

void TMainForm::ShowInformation() {
    Prompt::Tell(this, QStringLiteral("Информация"), InformationText(), QMessageBox::Information);
}

void TMainForm::ShowAbout() {
    // Modal; returns when the window closes.
    TAboutWindow about(this);
    about.exec();
}

void TMainForm::ShowFeatures() {
    const QString path = DescriptionPath(FAppPath);
    // A missing description file gives an error banner instead of the features window.
    if (!QFileInfo::exists(path)) {
        ShowError(QStringLiteral("Нет доступа к файлу!"));
        return;
    }
    TFeaturesWindow features(path, this);
    features.exec();
}

void TMainForm::OpenFilePopup() {
    // The recent list is reread from the config each time the popup opens, so changes made since
    // the last opening show up.
    LoadLastItems();
    // The popup is anchored at the file button's top-left corner in screen coordinates.
    FFilePopup->Popup(FFileButton->mapToGlobal(QPoint(0, 0)));
}

// --- start, end and events ---

void TMainForm::StartupWatchdog() {
    // Nothing to do once the start has finished or the application is shutting down.
    if (FController->Started || QCoreApplication::closingDown())
        return;
    const PromptRequest request{
        QStringLiteral("Упс"),
        QStringLiteral("Мы обнаружили, что программа загружена с ошибкой! Возможно это какая-то "
                       "мелочь и вполне можно работать. Хотите ли вы перезапустить программу?"),
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // No is the default answer, and any other answer than Yes leaves the program running.
    if (Prompt::Ask(this, request) != QMessageBox::Yes)
        return;
    // After starting a new instance, std::exit ends this process with code 1 without returning to
    // the event loop.
    RestartApp(QString());
    std::exit(1);
}

bool TMainForm::Quit() {
    const QString title = QStringLiteral("Завершение работы программы");
    if (!Prompt::Confirm(this, title, QStringLiteral("Вы уверены, что хотите закрыть программу?")))
        return false;
    // A failed save asks a second time. Declining at either question keeps the program open and
    // returns false.
    if (!SaveParam() &&
        !Prompt::Confirm(this, title,
                         QStringLiteral("Параметры не сохранены, вы уверены, что хотите "
                                        "продолжить закрытие программы?")))
        return false;
    // Set before close() so that closeEvent accepts the close instead of calling Quit again.
    FQuitting = true;
    close();
    // Ends the event loop with code 0.
    QCoreApplication::exit(0);
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Only a close started by Quit goes through.
    if (FQuitting) {
        event->accept();
        return;
    }
    // Any other close, such as the title-bar button, is refused and turned into Quit, which
    // confirms, saves and then closes with FQuitting set.
    event->ignore();
    Quit();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Every show checks the config, and an unavailable one raises an error banner.
    if (FConfig.ConfigUnavailable())
        ShowError(QStringLiteral("Config недоступен!"));
}

bool TMainForm::event(QEvent* event) {
    // The base class handles the event first; its result is returned unchanged.
    const bool result = QMainWindow::event(event);
    // FirstPainted is emitted once, at the first paint or update request seen while the window is
    // visible; FPainted blocks any later emission.
    if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) {
        if (!FPainted && isVisible()) {
            FPainted = true;
            emit FirstPainted();
        }
    }
    return result;
}

namespace {

// Single-line input fields in which Enter moves on like Tab.
// The editor of a grid cell sits on the grid's viewport; Enter ends its edit in that row.
bool IsCellEditor(const QObject* object) {
    // A cell editor's parent is the view's viewport, and the viewport's parent is the item view
    // itself.
    const QObject* viewport = object->parent();
    return viewport && qobject_cast<const QAbstractItemView*>(viewport->parent());
}

// Line edits, spin boxes and editable combos count as single-line fields, except grid cell
// editors, where Enter finishes the edit.
bool IsSingleLineField(QObject* object) {
    if (IsCellEditor(object))
        return false;
    if (qobject_cast<QLineEdit*>(object) || qobject_cast<QAbstractSpinBox*>(object))
        return true;
    auto* combo = qobject_cast<QComboBox*>(object);
    return combo && combo->isEditable();
}

} // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key presses of every object in the application, so only single-line
    // fields go further.
    if (event->type() == QEvent::KeyPress && IsSingleLineField(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Only Enter with no modifier flag counts, and only in a field of this window, since
        // dialogs pass through the same filter.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && widget->window() == this) {
            // A synthetic Tab sent to the field itself moves focus as a real Tab press would.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &tab);
            // Returning true swallows the Enter, so the field never sees it.
            return true;
        }
    }
    if (event->type() == QEvent::Resize) {
        if (FPanel2D && watched == FPanel2D->parentWidget()) {
            // The drawing is twice as tall as it is wide: the panel takes at least the
            // width that the available height gives it, and all that the form leaves.
            const QSize area = static_cast<QResizeEvent*>(event)->size();
            // Example, area 1600 by 900: besideForm is 640, so the 3D panel gets 640. For the
            // drawing, 900/2+14 = 464, clamped to 380, then raised to 640. Area 1200 by 600:
            // besideForm 240, so the 3D panel gets 380; the drawing gets 314, which is above 240.
            const int besideForm = area.width() - kFormMaxWidth;
            FPanel3D->setFixedWidth(qMax(kPanel3DWidth, besideForm));
            FPanel2D->setFixedWidth(
                qMax(qBound(kDrawingMinWidth, area.height() / 2 + 14, kPanel3DWidth), besideForm));
        } else if (watched == centralWidget()) {
            // Banner and tip are repositioned only while shown.
            if (FBanner->isVisible())
                FBanner->Reposition();
            if (FTip->isVisible())
                FTip->Reposition();
        } else if (FResultsView && watched == FResultsView->viewport()) {
            // The results viewport changed width, so the columns are refitted.
            FitResultsColumns(FResultsView);
        }
    }
    // Every event still goes on to the base filter, including the resize events handled above.
    return QMainWindow::eventFilter(watched, event);
}
