// A walk over every command of the main window — the menu pages with their drop-downs and
// switches, the "Файл" panel, the keyboard shortcuts and the commands on the pages — that
// presses each one as the user would and checks that it is enabled and reaches its work:
// a page shown, a banner, a question, a window opened, a file or folder handed to the
// system, or the state it changes.
#include "DataPagesFixture.h"

#include "TestSupport.h"
#include "model/IniFile.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/datapages/TArchPage.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TFilePopup.h"
#include "ui/mainwindow/TSnapshots.h"
#include "ui/preview/SaveFileDialog.h"
#include "ui/preview/TPrintService.h"
#include "ui/preview/TReportCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Receives what the window hands to the system to open.
class UrlSpy : public QObject {
    Q_OBJECT
public:
    // Every URL handed over since the last Prepare, in order; Opened compares the whole list with
    // one expected file URL, so two openings or none both fail the check.
    QList<QUrl> opened;
public slots:
    // Named as the slot that QDesktopServices::setUrlHandler calls for the "file" scheme in SetUp;
    // it only records, so no folder or file is really opened during a walk.
    void Open(const QUrl& url) { opened.append(url); }
};

// Menu button captions and their menu pages.
const QHash<QString, QString> kMenuPages = {
    {"Начать", "MenuPageStart"},       {"Ящик", "MenuPageBox"},
    {"Чертёж", "MenuPageDraw"},        {"База данных", "MenuPageDataBase"},
    {"Настройки", "MenuPageSettings"}, {"Справка", "MenuPageHelp"}};

// A field left empty, or a check left unset, is skipped by CheckEffect, so a command is judged
// only on the effects listed for it.
struct Expect {
    QString page = {};                // the main page shown afterwards
    QString banner = {};              // the banner's text
    QString prompt = {};              // the beginning of the message box asked
    QString window = {};              // the title of a modal window opened
    std::function<bool()> check = {}; // anything else the command changes
};

// One step of Walk: path is resolved by Find, and arrange runs after Prepare and before the
// lookup, so it can set up the state or the starting page the command needs.
struct Command {
    // "Menu|Caption", "Menu|Button|Drop-down entry", "Файл|Caption" or "Page:ControlName".
    QString path;
    Expect expect;
    std::function<void()> arrange = {};
};

// Adds to the fixture a snapshot folder, stubs for the two snapshot dialogs and a spy on opened
// URLs, all installed in SetUp and removed in TearDown.
class CommandWalkTest : public DataPagesFixture {
protected:
    void SetUp() override {
        DataPagesFixture::SetUp();
        // The folder lies inside the scratch directory, so the fixture's TearDown removes it with
        // everything else; it is created here so snapshots can be written there and the folder
        // opened.
        shots = appPath + "Снимки";
        ASSERT_TRUE(QDir().mkpath(shots));
        // Each stub records the caption it was shown with; the first returns an empty string and
        // the second the shots folder, so only the second can point the window at shots. The
        // handlers in place before are kept in FDialogs.
        FDialogs =
            TSnapshots::SetDialogs({[this](QWidget*, const QString& caption, const QString&) {
                                        dialogs << caption;
                                        return QString();
                                    },
                                    [this](QWidget*, const QString& caption, const QString&) {
                                        dialogs << caption;
                                        return shots;
                                    }});
        // Sends every file URL passed to QDesktopServices::openUrl to spy.Open instead of the
        // system; TearDown removes the handler before the spy is destroyed.
        QDesktopServices::setUrlHandler("file", &spy, "Open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        TSnapshots::SetDialogs(FDialogs);
        DataPagesFixture::TearDown();
    }

    // Before each command: the I-1 design calculated and ready to be stored, on its page,
    // nothing asked or shown yet.
    void Prepare() {
        // Reopening and calculating I-1 before each command means a command starts from a freshly
        // opened design, not from what the previous command left.
        OpenBox("I-1", "ООО Ромашка");
        // The preview image is given to the current box before ResultsFilled runs.
        window->Controller().GetCurrentBox()->PreviewImage = Drawing();
        window->ResultsFilled();
        // BannerText returns empty while the banner is hidden, so hiding it here and clearing the
        // records lets the checks see only what the next command does.
        window->Banner().HideInfo();
        prompts.clear();
        dialogs.clear();
        windows.clear();
        spy.opened.clear();
        // One Yes queued for the next question; the fixture answers Yes anyway when the queue is
        // empty, so an arrange step replaces this list to answer No.
        answers = {QMessageBox::Yes};
    }

    // A plain dark grey 366×732 RGB32 image; its content is never checked.
    static QImage Drawing() {
        QImage image(366, 732, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        return image;
    }

    // The control of a command: a tool button of a menu page or of the "Файл" panel, a
    // drop-down entry (as an action), a check box or a field.
    QObject* Find(const QString& path) {
        // For "Page:ButtonArchInsert" the name after the five-character prefix is
        // "ButtonArchInsert".
        if (path.startsWith("Page:")) {
            // A command on a page, by its control's name; the page is shown first.
            auto* control = window->findChild<QWidget*>(path.mid(5));
            // Walks up from the control to the child of the widget named PageControlMain and shows
            // that page, so a control on a hidden tab is on screen before it is pressed. If no
            // widget has the name, control is null, the loop does nothing and Walk's ASSERT_NE
            // fails.
            for (QWidget* w = control; w; w = w->parentWidget()) {
                if (w->parentWidget() && w->parentWidget()->objectName() == "PageControlMain")
                    window->GoToPage(w);
            }
            return control;
        }
        // "Ящик|Снимки|Открыть каталог" splits into three parts: menu caption, button caption and
        // drop-down entry; two parts mean the button itself.
        const QStringList parts = path.split('|');
        // The panel's buttons are matched by their own text and only the second part is used, so a
        // third part would be ignored here.
        if (parts[0] == "Файл") {
            for (auto* button : window->FilePopup()->findChildren<QToolButton*>()) {
                if (button->text() == parts[1])
                    return button;
            }
            return nullptr;
        }
        // kMenuPages.value gives an empty page name for a caption it does not hold.
        QWidget* menu = window->MenuPage(kMenuPages.value(parts[0]));
        if (!menu)
            return nullptr;
        // The menu page is shown first, so its buttons are on screen when pressed.
        window->GoToMenu(menu);
        for (auto* button : menu->findChildren<QToolButton*>()) {
            // Menu tool buttons are matched by the caption of their default action; a button
            // without one is skipped.
            QAction* action = button->defaultAction();
            if (!action || action->text() != parts[1])
                continue;
            if (parts.size() == 2)
                return button;
            // Without a menu the loop runs over an empty list, so a three-part path naming a plain
            // button moves on to the next button and may end in nullptr.
            for (QAction* entry : button->menu() ? button->menu()->actions() : QList<QAction*>()) {
                if (entry->text() == parts[2])
                    return entry;
            }
        }
        // Reached only when no tool button or entry matched: switches and other non-tool buttons
        // are matched by their own text against the second part.
        for (auto* box : menu->findChildren<QAbstractButton*>()) {
            if (box->text() == parts[1] && !qobject_cast<QToolButton*>(box))
                return box;
        }
        return nullptr;
    }

    // An action has its own enabled state; for a widget, isEnabled is also false when any parent
    // widget is disabled.
    static bool Enabled(QObject* control) {
        if (auto* action = qobject_cast<QAction*>(control))
            return action->isEnabled();
        return static_cast<QWidget*>(control)->isEnabled();
    }

    // Notes and closes the modal window shown, if any.
    void CloseModal() {
        // activeModalWidget finds both a dialog run with exec and a window merely shown modal; the
        // title is noted before closing so CheckEffect can compare it, and reject makes a running
        // exec return as cancelled.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            windows << modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    // Presses the control; a modal window it opens (running its own loop or not) is noted
    // and closed.
    void Press(QObject* control) {
        // The timer fires inside a nested event loop the command may start, such as a dialog's
        // exec, which is the only way to close that window from here; being on the stack, it stops
        // when Press returns.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [this] { CloseModal(); });
        closer.start();
        if (auto* action = qobject_cast<QAction*>(control))
            action->trigger();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
        else
            QTest::mouseClick(static_cast<QWidget*>(control), Qt::LeftButton);
        // A modal window opened without its own loop is still up once the press returns, so it is
        // caught here.
        CloseModal();
        // Queued events are delivered before CheckEffect reads the page, the banner and the
        // records.
        QCoreApplication::processEvents();
    }

    // Only the first question is compared, and only by its beginning, so later questions a command
    // asks are not checked. An ASSERT here returns from CheckEffect alone: that command's
    // remaining checks are skipped, but Walk goes on.
    void CheckEffect(const Expect& e) {
        if (!e.page.isEmpty()) {
            EXPECT_EQ(window->CurrentPage()->objectName(), e.page);
        }
        if (!e.banner.isEmpty()) {
            EXPECT_EQ(BannerText(), e.banner);
        }
        if (!e.prompt.isEmpty()) {
            ASSERT_FALSE(prompts.isEmpty()) << "no question asked";
            EXPECT_TRUE(prompts.first().text.startsWith(e.prompt))
                << prompts.first().text.toStdString();
        }
        if (!e.window.isEmpty()) {
            // The list must hold exactly the one expected title, so a command that opens two modal
            // windows fails.
            EXPECT_EQ(windows, QStringList{e.window});
        }
        if (e.check) {
            EXPECT_TRUE(e.check());
        }
    }

    // Each command runs under its path as a trace, so a failure names it. The ASSERT_NE returns
    // from Walk itself, so a control that is not found stops the rest of the list.
    void Walk(const QList<Command>& commands) {
        for (const Command& c : commands) {
            SCOPED_TRACE(c.path.toStdString());
            Prepare();
            // Since arrange runs after Prepare, its changes (an archive row, another design, a
            // queued answer) still hold at the press; an ASSERT inside it returns only from the
            // lambda.
            if (c.arrange)
                c.arrange();
            QObject* control = Find(c.path);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(Enabled(control));
            Press(control);
            CheckEffect(c.expect);
        }
    }

    // True only when exactly one URL was handed over and it is the file URL of path.
    bool Opened(const QString& path) const {
        return spy.opened == QList<QUrl>{QUrl::fromLocalFile(path)};
    }
    // Read by the check of "Новый" and by its arrange step, which first makes the caption differ
    // from "Ящик (Новый)".
    QString BoxMenuCaption() const {
        return window->findChild<QToolButton*>("ButtonFlatMenuBox")->text();
    }
    // Showing the gallery first means a command expected to show the I-1 page must really change
    // the page.
    void ShowGallery() { window->GoToPage(window->Page("TabSheetMain")); }
    int WorkRows() const { return db->WorkView().RecordCount(); }

    QString shots;
    UrlSpy spy;
    QStringList dialogs;
    QStringList windows;

private:
    // The snapshot dialogs in place before SetUp, put back in TearDown.
    TSnapshots::Dialogs FDialogs;
};

// The menu pages: every command button and drop-down entry.
TEST_F(CommandWalkTest, EveryMenuCommandWorks) {
    OpenWindow();
    // Points the snapshot folder at shots once for the whole walk, through the folder stub that
    // returns it; the snapshot commands below write into and open that folder.
    window->findChild<QAction*>("ActionChooseSnapshotFolder")->trigger();
    const QString i1 = "TabSheetPackI1";
    Walk({
        {"Начать|Главная", {.page = "TabSheetMain"}},
        {"Начать|Последний ящик", {.page = i1}, [&] { ShowGallery(); }},
        {"Начать|Архив", {.page = "TabSheetArch"}},
        {"Начать|Работа", {.page = "TabSheetWork"}},
        {"Начать|Снимки", {.check = [&] { return Opened(shots); }}},
        {"Начать|Внесение изменений в базу данных", {.page = "TabSheetDataBase"}},

        {"Ящик|Схема", {.check = [&] { return !window->Mode3D(); }}},
        {"Ящик|Снимок",
         {.banner = "СНИМОК СДЕЛАН",
          .check = [&] { return QDir(shots).entryList(QDir::Files).size() == 1; }}},
        {"Ящик|Снимок в...",
         {.check = [&] { return dialogs == QStringList{"Сохранить снимок ящика"}; }}},
        {"Ящик|Снимки", {.check = [&] { return Opened(shots); }}},
        {"Ящик|Снимки|Открыть каталог", {.check = [&] { return Opened(shots); }}},
        {"Ящик|Снимки|Открыть последний",
         {.check = [&] { return Opened(shots + "/" + window->Snapshots().LastName()); }},
         [&] {
             // A snapshot is made first so that a last one exists; the check reads its name only
             // after the press.
             window->findChild<QAction*>("ActionSnapshot")->trigger();
             ASSERT_TRUE(window->Snapshots().LastName().startsWith("Снимок_"));
         }},
        {"Ящик|Расчет",
         {.check = [&] { return window->Results().RowCount() > 0; }},
         [&] { window->Results().Clear(); }},
        {"Ящик|Таблица", {.page = "TabSheetCalc"}},
        {"Ящик|Работа", {.page = "TabSheetWork"}},
        {"Ящик|Работа|Перейти к списку", {.page = "TabSheetWork"}},
        {"Ящик|Работа|Добавить/обновить",
         {.banner = "ЯЩИК ДОБАВЛЕН", .check = [&] { return WorkRows() == 1; }}},
        {"Ящик|Работа|Новый",
         {.check = [&] { return BoxMenuCaption() == "Ящик (Новый)"; }},
         [&] {
             // Adding the design to the work list changes the box menu caption, so the check shows
             // that "Новый" set it back to "Ящик (Новый)".
             window->findChild<QAction*>("ActionWorkAdd")->trigger();
             ASSERT_NE(BoxMenuCaption(), "Ящик (Новый)");
         }},
        {"Ящик|Работа|Посчитать", {.banner = "ВЫПОЛНЕНО"}},
        {"Ящик|Работа|Очистить",
         {.banner = "ГОТОВО",
          .prompt = "Вы действительно хотите очистить таблицу?",
          .check = [&] { return WorkRows() == 0; }},
         [&] { window->findChild<QAction*>("ActionWorkAdd")->trigger(); }},
        {"Ящик|Архив", {.page = "TabSheetArch"}},
        {"Ящик|Архив|Перейти к архиву", {.page = "TabSheetArch"}},
        {"Ящик|Архив|Добавить ящик в архив",
         {.banner = "АРХИВ УСПЕШНО ПОПОЛНЕН",
          .check = [&] { return db->ArchiveView().RecordCount() > 0; }}},
        {"Ящик|Архив|Загрузить последний",
         {.page = i1, .banner = "ЗАДАЧА ВЫПОЛНЕНА"},
         [&] {
             // Loading the last design needs an archive row; the gallery is shown so the move to
             // the I-1 page can be seen.
             ASSERT_TRUE(Arch().AddToArchive());
             ShowGallery();
         }},
        {"Ящик|Данные", {.page = i1}, [&] { ShowGallery(); }},
        {"Ящик|Данные|По умолчанию",
         {.banner = "ДАННЫЕ СБРОШЕНЫ",
          .prompt = "Вы действительно хотите установить параметры ящика по умолчанию?"}},
        {"Ящик|Данные|Установить текущие \"по умолчанию\"",
         {.banner = "УМОЛЧАНИЯ УСТАНОВЛЕНЫ",
          .prompt = "Вы действительно хотите установить текущие параметры"}},
        {"Ящик|Загрузить последний",
         {.page = i1, .banner = "ЗАДАЧА ВЫПОЛНЕНА"},
         [&] {
             ASSERT_TRUE(Arch().AddToArchive());
             ShowGallery();
         }},
        {"Ящик|Скопировать описание",
         {.banner = "ИНФ. СКОПИРОВАНА",
          .check = [&] { return !QApplication::clipboard()->text().isEmpty(); }},
         [&] { QApplication::clipboard()->clear(); }},
        {"Ящик|Скопировать описание|Настроить описание",
         {.window = "Редактирвоание маски описание"}},

        {"База данных|Материал", {.page = "TabSheetDataBase"}},
        {"База данных|Заказчики", {.page = "TabSheetCostumers"}},
        {"База данных|Архив", {.page = "TabSheetArch"}},
        {"База данных|Обновить значения", {.banner = "ДАННЫЕ ОБНОВЛЕНЫ"}},
        {"База данных|Работа", {.page = "TabSheetWork"}},
        {"База данных|Каталог снимков", {.check = [&] { return Opened(shots); }}},

        {"Настройки|Выбрать каталог скриншотов",
         {.check = [&] { return dialogs == QStringList{"Выберите каталог для скриншотов"}; }}},

        {"Справка|Информация", {.prompt = "Версия программы: 2.0.2"}},
        {"Справка|Возможности", {.banner = "НЕТ ДОСТУПА К ФАЙЛУ!"}},
        {"Справка|Разработчик", {.window = "О программе"}},
    });
}

// The "Файл" panel, the recently used types and the commands on the pages.
TEST_F(CommandWalkTest, TheFilePanelAndThePageCommandsWork) {
    OpenWindow();
    const QString i1 = "TabSheetPackI1";
    Walk({
        {"Файл|Последний", {.page = i1}, [&] { ShowGallery(); }},
        {"Файл|Текущий", {.page = i1}, [&] { ShowGallery(); }},
        {"Файл|Работа", {.page = "TabSheetWork"}},
        {"Файл|Архив", {.page = "TabSheetArch"}},
        {"Файл|Заказчики", {.page = "TabSheetCostumers"}},
        {"Файл|База данных", {.page = "TabSheetDataBase"}},
        {"Файл|Разработчик", {.window = "О программе"}},
        {"Файл|Закрыть программу",
         {.prompt = "Вы уверены, что хотите закрыть программу?",
          .check = [&] { return window->isVisible(); }},
         [&] { answers = {QMessageBox::No}; }},

        {"Page:ButtonArchInsert",
         {.page = i1, .banner = "ЯЩИК ИЗВЛЕЧЁН ИЗ АРХИВА"},
         [&] { ASSERT_TRUE(Arch().AddToArchive()); }},
        {"Page:ButtonArchDelete",
         {.prompt = "Вы действительно хотите удалить запись?",
          .check = [&] { return db->ArchiveView().RecordCount() == 0; }},
         [&] {
             // Emptying the archive and adding one row means a count of 0 afterwards shows that
             // the press removed exactly that row.
             db->ArchiveView().DeleteAll();
             ASSERT_TRUE(Arch().AddToArchive());
         }},
        {"Page:ButtonArchClear",
         {.banner = "АРХИВ ОЧИЩЕН", .prompt = "Вы действительно хотите очистить архив?"}},
        {"Page:ButtonWorkOpen",
         {.banner = "ЯЩИК ИЗВЛЕЧЁН"},
         [&] { window->findChild<QAction*>("ActionWorkAdd")->trigger(); }},
        {"Page:ButtonWorkDelete",
         {.check = [&] { return WorkRows() == 0; }},
         [&] {
             // Same arrangement for the work list: exactly one row before the press.
             db->WorkView().DeleteAll();
             window->findChild<QAction*>("ActionWorkAdd")->trigger();
             ASSERT_EQ(WorkRows(), 1);
         }},
        {"Page:ButtonCostumerSave", {.banner = "ЗАКАЗЧИК СОХРАНЁН"}},
        {"Page:LabelPI1Adv", {.window = "Дополнительные параметры"}},
        {"Page:LabelPI1Timber",
         {.window = "Настройка бруса"},
         [&] { OpenBox("I-3", "ООО Ромашка"); }},
        {"Page:LabelPI4Adv",
         {.window = "Дополнительные параметры"},
         [&] { OpenBox("VIII-1", "ООО Ромашка"); }},
        {"Page:ButtonTimberSet",
         {.window = "Настройка бруса"},
         [&] { OpenBox("VIII-1", "ООО Ромашка"); }},
    });

    // A type chosen from "Часто используемые" opens it.
    window->AddToLastList("II-1");
    // The popup is opened first so the list is on screen; the item clicked is the last one, and
    // the II-1 page is expected.
    window->OpenFilePopup();
    QTreeWidget* last = window->FilePopup()->LastList();
    ASSERT_GT(last->topLevelItemCount(), 0);
    QTreeWidgetItem* item = last->topLevelItem(last->topLevelItemCount() - 1);
    // The click goes to the viewport at the centre of the item's rectangle, as a user's click
    // would.
    QTest::mouseClick(last->viewport(), Qt::LeftButton, {}, last->visualItemRect(item).center());
    EXPECT_EQ(window->CurrentPage()->objectName(), "TabSheetPackI2");

    // The small gallery of "Создать ящик" opens the type clicked.
    window->GoToMenu(window->MenuPage("MenuPageStart"));
    auto* small = window->findChild<QListWidget*>("ListViewSmallGallery");
    ASSERT_GT(small->count(), 8);
    // The ninth entry of the small gallery is scrolled into view so the click at its centre lands
    // on it.
    QListWidgetItem* viii = small->item(8);
    small->scrollToItem(viii);
    QTest::mouseClick(small->viewport(), Qt::LeftButton, {}, small->visualItemRect(viii).center());
    EXPECT_EQ(window->CurrentPage()->objectName(), "TabSheetPackI4");
}

// The switches of the menu pages act on the work they are named for and are kept.
TEST_F(CommandWalkTest, TheSwitchesWorkAndAreKept) {
    OpenWindow();
    Prepare();
    auto* autoCalc = window->findChild<QCheckBox*>("CheckBoxAutoCalc");
    ASSERT_TRUE(autoCalc->isEnabled());
    // With auto-calculation unticked, opening II-1 leaves the cleared results empty; ticking it
    // again makes opening I-2 calculate, and leaves the box ticked for the loop below.
    autoCalc->click();
    window->Results().Clear();
    window->Controller().PrepareBox("II-1", true, true);
    EXPECT_EQ(window->Results().RowCount(), 0) << "no calculation on opening a type";
    autoCalc->click();
    window->Controller().PrepareBox("I-2", true, true);
    EXPECT_GT(window->Results().RowCount(), 0);

    // Each switch with the config.ini section and key it is saved under.
    const struct {
        const char* name;
        const char* section;
        const char* key;
    } switches[] = {{"CheckBox3DContour", "Preferences", "3D.Contoures"},
                    {"CheckBoxAutoCalc", "Preferences", "AutoCalc"},
                    {"CheckBoxAddToArch", "Data", "AddToArch"},
                    {"CheckBoxSaveCostum", "Data", "SaveCostum"}};
    // All four must start ticked, so each click unticks it; ReadBool is given true as its default
    // below, so a key that was never written fails as well.
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        auto* box = window->findChild<QCheckBox*>(s.name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        ASSERT_TRUE(box->isChecked());
        box->click();
    }
    // These two are only checked for being enabled; their state is not read back.
    for (const char* name : {"CheckBox3DDebug", "CheckBox3DEnvironment"})
        EXPECT_TRUE(window->findChild<QCheckBox*>(name)->isEnabled()) << name;
    // SaveParam writes the settings, and the file is then read back separately with IniFile.
    ASSERT_TRUE(window->SaveParam());
    IniFile ini(appPath + "config.ini");
    ASSERT_TRUE(ini.Load());
    for (const auto& s : switches)
        EXPECT_FALSE(ini.ReadBool(s.section, s.key, true)) << s.key;
}

// The print sheet's commands: each reaches its operation. The print dialog and the save
// dialog are answered "cancel" and the scratch folder has no templates, so nothing prints.
TEST_F(CommandWalkTest, EveryReportCommandWorks) {
    OpenWindow();
    int printDialogs = 0;
    // The print dialog stub counts its calls and answers cancel.
    window->Reports().Printing().SetDialogHandler([&](QPrinter&, QWidget*) {
        ++printDialogs;
        return false;
    });
    QStringList saveDialogs;
    // The previous save handler is kept and put back at the end; an ASSERT inside Walk returns
    // only from Walk, so that line still runs.
    const SaveFileDialog::Handler previousSave =
        SaveFileDialog::SetHandler([&](const SaveFileRequest& request) {
            saveDialogs << request.caption;
            return QString();
        });
    // Builds a check that compares the count with n and then resets it, so each command sees only
    // its own dialogs; Prepare does not clear this counter.
    const auto printDialogsShown = [&](int n) {
        return [&, n] {
            const bool shown = printDialogs == n;
            printDialogs = 0;
            return shown;
        };
    };
    // Same for the save dialog: exactly one, with the caption given, and the list is cleared for
    // the next command.
    const auto saveDialogShown = [&](const QString& caption) {
        return [&, caption] {
            const bool shown = saveDialogs == QStringList{caption};
            saveDialogs.clear();
            return shown;
        };
    };
    const QString jpeg = "Сохранить отчет как рисунок";
    Walk({
        {"Чертёж|Печать", {.banner = "ПЕЧАТЬ ОТМЕНЕНА!", .check = printDialogsShown(1)}},
        {"Чертёж|Быстрая печать", {.banner = "ПЕЧАТЬ ОТМЕНЕНА!", .check = printDialogsShown(0)}},
        {"Чертёж|Настройка печати", {.check = printDialogsShown(1)}},
        {"Чертёж|Пред. просмотр", {.banner = "ЛИСТ ПЕЧАТИ НЕ ПОСТРОЕН"}},
        {"Чертёж|Экспорт чертежа в JPEG",
         {.banner = "ЭКСПОРТ ОТМЕНЁН!", .check = saveDialogShown(jpeg)}},
        {"Чертёж|Открыть каталог экспорта", {.banner = "ЭКСПОРТ РАНЕЕ НЕ ВЫПОЛНЯЛСЯ"}},
        {"Ящик|Пред. просмотр", {.banner = "ЛИСТ ПЕЧАТИ НЕ ПОСТРОЕН"}},
        {"Ящик|Экспорт чертежа в JPEG",
         {.banner = "ЭКСПОРТ ОТМЕНЁН!", .check = saveDialogShown(jpeg)}},
        {"Ящик|Экспорт чертежа в JPEG|Открыть каталог экспорта",
         {.banner = "ЭКСПОРТ РАНЕЕ НЕ ВЫПОЛНЯЛСЯ"}},
        {"Настройки|Настройка печати", {.check = printDialogsShown(1)}},
        {"Файл|Пред. просмотр", {.banner = "ЛИСТ ПЕЧАТИ НЕ ПОСТРОЕН"}},
        {"Файл|Печать", {.banner = "ПЕЧАТЬ ОТМЕНЕНА!", .check = printDialogsShown(1)}},
    });
    // The print action keeps Ctrl+P as its shortcut.
    EXPECT_EQ(window->findChild<QAction*>("ActionPrint")->shortcut(), QKeySequence("Ctrl+P"));
    SaveFileDialog::SetHandler(previousSave);
}

} // namespace

#include "CommandWalkTest.moc"
