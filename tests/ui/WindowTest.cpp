// The main window: its menu bar and commands, the 3D panel, the results page, settings
// in config.ini, closing with its questions and the keyboard.
#include "WindowFixture.h"
#include "model/IniFile.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TFilePopup.h"
#include "ui/mainwindow/TResultsDelegate.h"
#include "ui/view3d/T3DView.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// An empty subclass gives these tests their own suite name over WindowFixture.
class WindowTest : public WindowFixture {};

// Scans every QAction child and returns the first whose text matches exactly, or nullptr; callers
// check the result with ASSERT_NE.
QAction* ActionByText(TMainForm& w, const QString& text) {
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace

TEST_F(WindowTest, MenuBarHasSevenButtonsAndHighlightsTheCurrentPage) {
    TMainForm& w = OpenWindow();
    // names and captions are paired by index, so the two lists must keep the same length and
    // order.
    const QStringList names = {"ButtonFlatMenuFile",     "ButtonFlatMenuStart",
                               "ButtonFlatMenuBox",      "ButtonFlatMenuDraw",
                               "ButtonFlatMenuDataBase", "ButtonFlatMenuSettings",
                               "ButtonFlatMenuHelp"};
    const QStringList captions = {"Файл",        "Начать",    "Ящик (Новый)", "Чертёж",
                                  "База данных", "Настройки", "Справка"};
    for (int i = 0; i < names.size(); ++i) {
        auto* button = w.findChild<QToolButton*>(names[i]);
        ASSERT_NE(button, nullptr) << names[i].toStdString();
        EXPECT_EQ(button->text(), captions[i]);
    }
    auto* help = w.findChild<QToolButton*>("ButtonFlatMenuHelp");
    // Clicking Help shows its menu page and checks that button, leaving Start unchecked.
    help->click();
    EXPECT_EQ(w.CurrentMenu()->objectName(), "MenuPageHelp");
    EXPECT_TRUE(help->isChecked());
    EXPECT_FALSE(w.findChild<QToolButton*>("ButtonFlatMenuStart")->isChecked());
    // The box menu button also reopens the current type ("Данные").
    w.Controller().CurrentBID = "II-1";
    w.findChild<QToolButton*>("ButtonFlatMenuBox")->click();
    EXPECT_EQ(w.CurrentMenu()->objectName(), "MenuPageBox");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI2");
}

// Every command of the menu pages exists; those of later work are disabled and say so.
TEST_F(WindowTest, EveryCommandIsPresentAndUnbuiltOnesSayInDevelopment) {
    // Each caption must find an action; an enabled one passes on that alone, and a disabled one
    // must also carry "в разработке" in its tooltip.
    TMainForm& w = OpenWindow();
    const QStringList commands = {"Главная",
                                  "Последний ящик",
                                  "Архив",
                                  "Работа",
                                  "Снимки",
                                  "Внесение изменений в базу данных",
                                  "3D режим",
                                  "Снимок",
                                  "Снимок в...",
                                  "Открыть каталог",
                                  "Открыть последний",
                                  "Расчет",
                                  "Пред. просмотр",
                                  "Таблица",
                                  "Перейти к списку",
                                  "Добавить/обновить",
                                  "Новый",
                                  "Посчитать",
                                  "Очистить",
                                  "Перейти к архиву",
                                  "Добавить ящик в архив",
                                  "Загрузить последний",
                                  "Данные",
                                  "По умолчанию",
                                  "Установить текущие \"по умолчанию\"",
                                  "Экспорт чертежа в JPEG",
                                  "Открыть каталог экспорта",
                                  "Скопировать описание",
                                  "Настроить описание",
                                  "Печать",
                                  "Быстрая печать",
                                  "Настройка печати",
                                  "Экспорт в PDF",
                                  "Материал",
                                  "Заказчики",
                                  "Обновить значения",
                                  "Каталог снимков",
                                  "Выбрать каталог скриншотов",
                                  "Информация",
                                  "Возможности",
                                  "Разработчик",
                                  "Закрыть программу",
                                  "Текущий",
                                  "База данных"};
    for (const QString& text : commands) {
        // "3D режим" reads "Схема" while the 3D mode is on.
        QAction* a = ActionByText(w, text == "3D режим" ? QStringLiteral("Схема") : text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        if (!a->isEnabled()) {
            EXPECT_TRUE(a->toolTip().contains("в разработке")) << text.toStdString();
        }
    }
    // The six check boxes are looked up as QAbstractButton, so any button type passes.
    for (const char* name : {"CheckBoxAutoCalc", "CheckBox3DContour", "CheckBox3DDebug",
                             "CheckBox3DEnvironment", "CheckBoxAddToArch", "CheckBoxSaveCostum"})
        EXPECT_NE(w.findChild<QAbstractButton*>(name), nullptr) << name;
    EXPECT_EQ(w.findChild<QAbstractButton*>("CheckBoxAutoCalc")->toolTip(),
              "Авторасчет при переходе на новый ящик");
    EXPECT_EQ(w.findChild<QAction*>("ActionPrint")->shortcut(), QKeySequence("Ctrl+P"));
    // "Страницы" and "Копии" are fields of the print group.
    auto* pages = w.findChild<QLineEdit*>("EditPrintPages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->placeholderText(), "Пример: 1, 3-4");
    EXPECT_EQ(w.findChild<QSpinBox*>("SpinEditPrintCopies")->maximum(), 9999);
    for (const char* page : {"TabSheetMain", "TabSheetPackI1", "TabSheetPackI2", "TabSheetPackI4",
                             "TabSheetCalc", "TabSheetDataBase", "TabSheetPreview", "TabSheetArch",
                             "TabSheetWork", "TabSheetCostumers"})
        EXPECT_NE(w.Page(page), nullptr) << page;
}

TEST_F(WindowTest, ThreeDModeToggleHidesAndShowsThePanelOnFamilyPages) {
    TMainForm& w = OpenWindow();
    w.show();
    QAction* toggle = w.findChild<QAction*>("Action3DMode");
    // On the start gallery the panel is hidden whether or not OpenGL is present.
    EXPECT_FALSE(w.Panel3D()->isVisible()) << "not on the gallery";
    w.Controller().PrepareBox("I-1", true, false);
    // The offscreen platform has no OpenGL: the panel then stays hidden, the scheme shows.
    const bool gl = w.View3D()->Available();
    // Comparing with Available lets the test pass both with and without OpenGL; the toggle reading
    // "Схема" shows 3D mode is already on once a family page opens.
    EXPECT_EQ(w.Panel3D()->isVisible(), gl);
    EXPECT_EQ(toggle->text(), "Схема");
    // Each trigger flips Mode3D and the caption: turning it off hides the panel, and turning it on
    // again brings back the state that depends on OpenGL.
    toggle->trigger();
    EXPECT_FALSE(w.Mode3D());
    EXPECT_FALSE(w.Panel3D()->isVisible());
    EXPECT_EQ(toggle->text(), "3D режим");
    toggle->trigger();
    EXPECT_EQ(w.Panel3D()->isVisible(), gl);
    // The calculation page is not a family page, so the panel is hidden there even with 3D mode
    // on.
    w.GoToPage(w.Page("TabSheetCalc"));
    EXPECT_FALSE(w.Panel3D()->isVisible());
}

// At the window's smallest size every family page shows all its groups without scrolling
// (the VIII page puts its groups in two columns for that).
TEST_F(WindowTest, FamilyPagesFitTheSmallestWindowWithoutScrolling) {
    TMainForm& w = OpenWindow();
    w.show();
    w.resize(976, 720);
    for (const char* bid : {"I-1", "I-2", "I-4", "II-1", "VI", "VIII-1", "VIII-2", "VII-1"}) {
        w.Controller().PrepareBox(bid, true, false);
        // Events are processed after each PrepareBox so layouts settle before the scroll bars are
        // measured; hidden areas are skipped, and a vertical maximum of 0 means the content fits.
        QApplication::processEvents();
        QWidget* page = w.CurrentPage();
        // Each page must hold at least one scroll area, so a page without one fails instead of
        // passing with nothing checked.
        const auto areas = page->findChildren<QScrollArea*>();
        ASSERT_FALSE(areas.isEmpty()) << bid;
        for (QScrollArea* area : areas) {
            if (!area->isVisible())
                continue;
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
                << bid << " " << page->objectName().toStdString() << " needs scrolling";
        }
    }
}

TEST_F(WindowTest, CopyPutsTheResultsOnTheClipboardAsTabSeparatedColumns) {
    TMainForm& w = OpenWindow();
    w.Controller().PrepareBox("I-3", true, true);
    const int rows = w.Results().RowCount();
    ASSERT_GT(rows, 5);
    w.findChild<QAbstractButton*>("ButtonCopyCalc")->click();
    // Empty parts are skipped, so a trailing newline does not count as a line; the clipboard must
    // hold a header line plus one line per result row.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), rows + 1);
    // The header has nine tab-separated captions, matching the nine cells required of every row
    // below.
    EXPECT_EQ(lines[0], "Элемент\tТолщина\tШирина\tДлина\tм³ на 1 ед.\tКол-во\t-\tЦена за "
                        "ед.\tИтого");
    for (int r = 0; r < rows; ++r) {
        const QStringList cells = lines[r + 1].split('\t');
        ASSERT_EQ(cells.size(), 9) << lines[r + 1].toStdString();
        EXPECT_EQ(cells, w.Results().Row(r));
    }
}

// At the smallest and at a wide window the results show every caption (bold for the costs)
// and the weight whole, the weight in the format of the input pages, with no sideways
// scrolling.
TEST_F(WindowTest, ResultsShowEveryCaptionAndTheWeightWhole) {
    TMainForm& w = OpenWindow();
    w.show();
    w.Controller().PrepareBox("I-1", true, true);
    const TBoxData* box = w.Controller().GetCurrentBox();
    ASSERT_NE(box, nullptr);
    w.GoToPage(w.Page("TabSheetCalc"));
    const TResultsList& results = w.Results();
    // weightRow ends as the last row IsWeightRow accepts; -1 means none, and the ASSERT_GT also
    // rules out row 0.
    int weightRow = -1;
    for (int r = 0; r < results.RowCount(); ++r) {
        if (TResultsDelegate::IsWeightRow(results, r))
            weightRow = r;
    }
    ASSERT_GT(weightRow, 0);
    const QModelIndex weight = results.index(weightRow, TResultsDelegate::SummaryColumn);
    // The delegate shows "~", the value through FloatToStr2 and " кг.", while the model cell keeps
    // FloatToShort's form, so the formatting is applied only when the value is shown.
    EXPECT_EQ(TResultsDelegate::ShownText(weight), "~" + FloatToStr2(box->FGetWeight()) + " кг.");
    EXPECT_EQ(results.Cell(weightRow, TResultsDelegate::SummaryColumn),
              FloatToShort(box->FGetWeight()))
        << "the list itself keeps the full value";

    // Checked at two widths; SCOPED_TRACE tags each failure with the width.
    for (int width : {976, 1920}) {
        SCOPED_TRACE(width);
        w.resize(width, 720);
        QApplication::processEvents();
        QTableView* view = w.ResultsView();
        QFont bold = view->font();
        bold.setBold(true);
        for (int r = 0; r < results.RowCount(); ++r) {
            // Cost rows are drawn bold, so their captions are measured with a bold copy of the
            // view's font; each caption must be strictly narrower than column 0.
            const QFontMetrics metrics(TResultsDelegate::IsCostRow(results, r) ? bold
                                                                               : view->font());
            EXPECT_LT(metrics.horizontalAdvance(results.Cell(r, 0)), view->columnWidth(0))
                << results.Cell(r, 0).toStdString();
        }
        EXPECT_LT(view->fontMetrics().horizontalAdvance(TResultsDelegate::ShownText(weight)),
                  view->columnWidth(TResultsDelegate::SummaryColumn));
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    }
}

// Changes three settings and the current type; SaveParam must write them, and they are read back
// first from the file and then through a fresh window.
TEST_F(WindowTest, SettingsRoundTripThroughConfigIni) {
    TMainForm& w = OpenWindow();
    w.findChild<QAbstractButton*>("CheckBoxAutoCalc")->setChecked(false);
    w.findChild<QSpinBox*>("SpinEditPrintCopies")->setValue(3);
    w.Controller().PrepareBox("IV", true, true);
    w.resize(1100, 800);
    ASSERT_TRUE(w.SaveParam());

    IniFile ini(appPath + "config.ini");
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString("Data", "LastBox", ""), "IV");
    EXPECT_EQ(ini.ReadInteger("Window", "Width", 0), 1100);
    EXPECT_EQ(ini.ReadInteger("Data", "Copies", 0), 3);
    EXPECT_EQ(ini.ReadString("Info", "Version", ""), "2.0.2");

    // OpenWindow destroys the first window before it builds the second over the same folder, so
    // the values below can only come from config.ini.
    TMainForm& again = OpenWindow();
    EXPECT_EQ(again.width(), 1100);
    EXPECT_FALSE(again.AutoCalc());
    EXPECT_EQ(again.findChild<QSpinBox*>("SpinEditPrintCopies")->value(), 3);
    EXPECT_EQ(again.Controller().CurrentBID, "IV");
    // The saved type is current again, yet the start page stays shown; Document gives the type's
    // name in quotes.
    EXPECT_EQ(again.CurrentPage()->objectName(), "TabSheetMain") << "reopened without a jump";
    EXPECT_EQ(again.Document(), "\"Тип IV\"");
}

TEST_F(WindowTest, ALastBoxThatIsNotRegisteredLeavesTheStartPage) {
    {
        // XIV is not among the eleven registered types; the braces end the IniFile after Save,
        // before the window reads the file.
        IniFile ini(appPath + "config.ini");
        ini.WriteString("Data", "LastBox", "XIV");
        ASSERT_TRUE(ini.Save());
    }
    TMainForm& w = OpenWindow();
    // The unknown type is still kept as CurrentBID, yet the window stays on the start page with
    // its plain title and raises no prompt.
    EXPECT_EQ(w.Controller().CurrentBID, "XIV");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetMain");
    EXPECT_EQ(w.windowTitle(), "Древар");
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(WindowTest, QuitAsksSavesAndAsksAgainWhenSettingsCannotBeSaved) {
    TMainForm& w = OpenWindow();
    w.show();
    // Answering No to the closing question makes Quit return false and keeps the window shown.
    answers = {QMessageBox::No};
    EXPECT_FALSE(w.Quit());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Завершение работы программы");
    EXPECT_EQ(prompts[0].text, "Вы уверены, что хотите закрыть программу?");
    EXPECT_EQ(prompts[0].icon, QMessageBox::Question);
    EXPECT_TRUE(w.isVisible());

    // Closing the window by its frame asks the same question.
    answers = {QMessageBox::No};
    // close() goes through the same question; No refuses the close, so a second prompt is recorded
    // and the window stays visible.
    w.close();
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_TRUE(w.isVisible());

    // config.ini replaced by a folder: the settings cannot be written.
    QFile::remove(appPath + "config.ini");
    QDir().mkpath(appPath + "config.ini");
    prompts.clear();
    // The first Yes answers the closing question, the failed save then raises the second question,
    // and No to it keeps the program open.
    answers = {QMessageBox::Yes, QMessageBox::No};
    EXPECT_FALSE(w.Quit());
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].text, "Параметры не сохранены, вы уверены, что хотите продолжить "
                               "закрытие программы?");
    EXPECT_TRUE(w.isVisible());

    // Yes to both questions lets Quit finish even though the settings were not written.
    answers = {QMessageBox::Yes, QMessageBox::Yes};
    EXPECT_TRUE(w.Quit());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowTest, QuitSavesTheSettings) {
    TMainForm& w = OpenWindow();
    w.show();
    w.Controller().PrepareBox("VI", true, true);
    // No answers are queued, so the fixture answers Yes; FirstRun is read with a default of true,
    // so only a written false passes.
    EXPECT_TRUE(w.Quit());
    IniFile ini(appPath + "config.ini");
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString("Data", "LastBox", ""), "VI");
    EXPECT_FALSE(ini.ReadBool("Info", "FirstRun", true));
}

TEST_F(WindowTest, EnterInASingleLineFieldMovesToTheNextControl) {
    TMainForm& w = OpenWindow();
    w.show();
    // Activation and the event pass let the spin box really take focus; the Draw menu page is
    // shown so the print copies field is on screen.
    w.activateWindow();
    w.GoToMenu(w.MenuPage("MenuPageDraw"));
    auto* copies = w.findChild<QSpinBox*>("SpinEditPrintCopies");
    copies->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(copies->hasFocus());
    QTest::keyClick(copies, Qt::Key_Return);
    EXPECT_FALSE(copies->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QWidget*>("CheckBoxAddToArch"));
}

TEST_F(WindowTest, RecentlyUsedTypesFillTheFilePopup) {
    TMainForm& w = OpenWindow();
    w.AddToLastList("I-2");
    w.AddToLastList("VIII-1");
    // "nothing" names no registered type and is not added, so two items remain in the order they
    // were added; Name is "Тип " followed by the BID.
    w.AddToLastList("nothing");
    ASSERT_EQ(w.LastItems().size(), 2);
    EXPECT_EQ(w.LastItems()[0].Name, "Тип I-2");
    EXPECT_EQ(w.LastItems()[1].BID, "VIII-1");
    w.show();
    w.OpenFilePopup();
    QTreeWidget* list = w.FilePopup()->LastList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Тип VIII-1");
    // Column 1 is hidden; clicking the second row opens VIII-1 and shows its family page,
    // TabSheetPackI4.
    EXPECT_TRUE(list->isColumnHidden(1));
    emit list->itemClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(w.Controller().CurrentBID, "VIII-1");
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI4");
}

TEST_F(WindowTest, FeaturesWithoutTheFileShowTheErrorBanner) {
    TMainForm& w = OpenWindow();
    // The scratch folder holds no such file, so the action shows the error banner.
    w.findChild<QAction*>("ActionFeatures")->trigger();
    EXPECT_EQ(w.Banner().text(), "НЕТ ДОСТУПА К ФАЙЛУ!");
    EXPECT_EQ(w.Banner().Color(), NoticeBanner::ErrorColor);
}

TEST_F(WindowTest, InformationShowsVersionMachineAndMemory) {
    TMainForm& w = OpenWindow();
    w.findChild<QAction*>("ActionInfo")->trigger();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Информация");
    // The text must have exactly six lines: the version, a blank line, computer and user names,
    // the memory and a closing note.
    const QStringList lines = prompts[0].text.split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Версия программы: 2.0.2");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines[2].startsWith("Имя компьютера: "));
    EXPECT_TRUE(lines[3].startsWith("Имя пользователя: "));
    // The memory line must hold a whole number that starts with a nonzero digit, so 0 or a missing
    // count fails.
    EXPECT_TRUE(QRegularExpression("^Память: [1-9][0-9]* Мбайт$").match(lines[4]).hasMatch())
        << lines[4].toStdString();
    EXPECT_EQ(lines[5], "(Если у вас 64-битная версия ОС, то памяти может быть больше)");
}

TEST_F(WindowTest, WatchdogAsksToRestartOnlyWhenCreationDidNotFinish) {
    TMainForm& w = OpenWindow();
    // OpenWindow ran creation to its end, so the first call asks nothing.
    w.StartupWatchdog();
    EXPECT_TRUE(prompts.isEmpty()) << "creation finished";
    // Clearing Started makes the watchdog see unfinished creation; answering No to its Yes/No
    // warning leaves the window open.
    w.Controller().Started = false;
    answers = {QMessageBox::No};
    w.StartupWatchdog();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Упс");
    EXPECT_EQ(prompts[0].icon, QMessageBox::Warning);
    EXPECT_EQ(prompts[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(prompts[0].text.startsWith("Мы обнаружили, что программа загружена с ошибкой!"));
    EXPECT_TRUE(w.isVisible()) << "declined: the program goes on";
}
