// The workflow controller driven through the main window: opening types, the calculation
// request, the readiness check, the problem messages and the banner.
#include "WindowFixture.h"
#include "cli/RecordFields.h"
#include "families/BoxRegistry.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/mainwindow/TBoxController.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QTableView>
#include <QTest>

namespace {

// An empty subclass gives these tests their own suite name.
class WorkflowTest : public WindowFixture {};

// Reads the box menu button's caption, which shows the current UID, or "Новый" when the UID is -1.
QString BoxMenuCaption(TMainForm& w) {
    return w.findChild<QAbstractButton*>(QStringLiteral("ButtonFlatMenuBox"))->text();
}

} // namespace

TEST_F(WorkflowTest, RegistersElevenTypesInOrderAndStartsOnTheGallery) {
    TMainForm& w = OpenWindow();
    TBoxController& c = w.Controller();
    // The registration order is checked index by index, and each type must also be enabled.
    ASSERT_EQ(c.BoxList().size(), 11u);
    const QStringList expected = {"I-1", "I-2", "I-3",    "I-4",    "II-1", "III",
                                  "IV",  "VI",  "VIII-1", "VIII-2", "VII-1"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(c.BoxList()[i]->RegInfo.BID, expected[i]);
        EXPECT_TRUE(c.BoxList()[i]->RegInfo.Enable);
    }
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetMain");
    EXPECT_EQ(w.CurrentMenu()->objectName(), "MenuPageStart");
    EXPECT_EQ(w.windowTitle(), "Древар");
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(WorkflowTest, EmptyBidShowsProblemOneAndKeepsTheCurrentType) {
    TMainForm& w = OpenWindow();
    TBoxController& c = w.Controller();
    // I-3 is opened first without prompts so there is a current type to keep; the empty BID then
    // raises problem 1 as a warning dialog.
    c.PrepareBox("I-3", false, false);
    c.PrepareBox("", true, true);
    EXPECT_EQ(c.CurrentBID, "I-3");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Упс");
    EXPECT_EQ(prompts[0].text, "Вы ещё не выбрали ящик.");
    EXPECT_EQ(prompts[0].icon, QMessageBox::Warning);
}

TEST_F(WorkflowTest, UnknownBidBecomesCurrentChangesNothingElseAndFailsTheNextCalculation) {
    TMainForm& w = OpenWindow();
    TBoxController& c = w.Controller();
    c.PrepareBox("I-2", true, true);
    const int rows = w.Results().RowCount();
    const QString caption = w.windowTitle();
    // IX is not registered: it becomes CurrentBID, but the title, the results and the prompts stay
    // as they were.
    c.PrepareBox("IX", true, true);
    EXPECT_EQ(c.CurrentBID, "IX");
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(w.Results().RowCount(), rows);
    EXPECT_TRUE(prompts.isEmpty());

    // Calculating the unknown type shows the problem 1 dialog and also the error banner.
    c.ActionCalcExecute();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Вы ещё не выбрали ящик.");
    EXPECT_TRUE(w.Banner().isVisible());
    EXPECT_EQ(w.Banner().text(), "РАСЧЁТ НЕ ВЫПОЛНЕН!");
    EXPECT_EQ(w.Banner().Color(), NoticeBanner::ErrorColor);
}

// Choosing each type with "Авторасчет" on opens its family page and fills the results.
TEST_F(WorkflowTest, ChoosingATypeWithAutoCalculationCalculatesItAtOnce) {
    TMainForm& w = OpenWindow();
    struct Case {
        const char* bid;
        const char* page;
        const char* name;
    };
    // Two types share each family page: I-1 and I-4 open TabSheetPackI1, II-1 and VI open
    // TabSheetPackI2, VIII-1 and VII-1 open TabSheetPackI4.
    const Case cases[] = {
        {"I-1", "TabSheetPackI1", "Тип I-1"},       {"I-4", "TabSheetPackI1", "Тип I-4"},
        {"II-1", "TabSheetPackI2", "Тип II-1"},     {"VI", "TabSheetPackI2", "Тип VI"},
        {"VIII-1", "TabSheetPackI4", "Тип VIII-1"}, {"VII-1", "TabSheetPackI4", "Тип VII-1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bid);
        // Results are cleared first, so the rows counted come only from this type's calculation.
        w.Results().Clear();
        w.Controller().PrepareBox(k.bid, true, true);
        EXPECT_EQ(w.CurrentPage()->objectName(), k.page);
        EXPECT_EQ(w.CurrentMenu()->objectName(), "MenuPageBox");
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Древар (\"%1\")").arg(k.name));
        EXPECT_EQ(BoxMenuCaption(w), "Ящик (Новый)");
        const int rows = w.Results().RowCount();
        EXPECT_GT(rows, 5);
        // The last result row is selected, both in the list and as the view's current index.
        EXPECT_EQ(w.Results().SelectedRow(), rows - 1);
        EXPECT_EQ(w.ResultsView()->currentIndex().row(), rows - 1);
        EXPECT_TRUE(w.Controller().GetCurrentBox()->FCalculated);
    }
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(w.Banner().isVisible());
}

// Sets fields of the current box's record by name and shows them on its page.
void SetFields(TBoxData& box, const QList<std::pair<QString, QString>>& values) {
    QByteArray record = box.RecordBytes();
    // Only the registry entry whose BID matches the box edits the record, through RecordFields by
    // field name; with no match the bytes are written back unchanged.
    for (const BoxTypeEntry& entry : BoxTypes()) {
        if (box.RegInfo.BID != QLatin1String(entry.BID))
            continue;
        RecordFields fields(entry.fields(), record);
        QString error;
        for (const auto& [name, value] : values)
            ASSERT_TRUE(fields.Set(name, value, error)) << error.toStdString();
    }
    box.SetRecordBytes(record);
    // SBD must then succeed; an ASSERT failure here, as inside the loop, ends only this helper and
    // not the calling test.
    ASSERT_TRUE(box.SBD());
}

// A box too low for its boards still calculates, and the banner names the first part that
// cannot be built; a sound design shows no banner.
TEST_F(WorkflowTest, CalculationWarnsOfTheFirstPartTooSmallToBuild) {
    TMainForm& w = OpenWindow();
    w.show();
    TBoxController& c = w.Controller();
    c.PrepareBox("VIII-1", true, true);
    EXPECT_FALSE(w.Banner().isVisible());

    // These values still calculate without a dialog but give a negative length for the inner
    // end-frame boards, reported as a warning banner with a comma decimal.
    SetFields(*c.GetCurrentBox(), {{"BoxH", "0.248"}, {"BoardW", "0.557"}});
    w.findChild<QAction*>("ActionCalc")->trigger();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(c.GetCurrentBox()->FCalculated);
    EXPECT_GT(w.Results().RowCount(), 5);
    EXPECT_TRUE(w.Banner().isVisible());
    EXPECT_EQ(w.Banner().text(), QStringLiteral("ДОСКИ (ТОРЦ. РАМКА, ВНУТР.): ДЛИНА ") +
                                     QChar(0x2212) + QStringLiteral("135,5 ММ"));
    EXPECT_EQ(w.Banner().Color(), NoticeBanner::WarningColor);

    // The earlier warning is hidden first, so the check below sees only what the second
    // calculation shows.
    w.Banner().HideInfo();
    SetFields(*c.GetCurrentBox(), {{"BoxH", "2.3"}, {"BoardW", "0.1"}});
    w.findChild<QAction*>("ActionCalc")->trigger();
    EXPECT_TRUE(c.GetCurrentBox()->FCalculated);
    EXPECT_FALSE(w.Banner().isVisible());
}

TEST_F(WorkflowTest, WithoutAutoCalculationChoosingATypeOnlyOpensIt) {
    TMainForm& w = OpenWindow();
    // With auto calculation off, opening III shows its page with no result rows; ActionCalc then
    // fills them.
    w.findChild<QAbstractButton*>("CheckBoxAutoCalc")->setChecked(false);
    w.Controller().PrepareBox("III", true, true);
    EXPECT_EQ(w.CurrentPage()->objectName(), "TabSheetPackI2");
    EXPECT_EQ(w.Results().RowCount(), 0);
    w.findChild<QAction*>("ActionCalc")->trigger();
    EXPECT_GT(w.Results().RowCount(), 5);
}

TEST_F(WorkflowTest, ReadinessCheckRecalculatesThenRefusesWithoutACustomer) {
    TMainForm& w = OpenWindow();
    w.findChild<QAbstractButton*>("CheckBoxAutoCalc")->setChecked(false);
    w.Controller().PrepareBox("I-1", false, false);
    // box starts as a non-null marker that is never dereferenced, so the check below proves
    // GetReadyBox wrote nullptr when it refused.
    TBoxData* box = reinterpret_cast<TBoxData*>(1);
    // Passing true recalculates the box even with auto calculation off, then refuses for the
    // missing customer with a warning banner instead of a dialog.
    EXPECT_FALSE(w.Controller().GetReadyBox(true, box));
    EXPECT_EQ(box, nullptr);
    EXPECT_GT(w.Results().RowCount(), 5) << "the box is calculated before it is refused";
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(w.Banner().isVisible());
    EXPECT_EQ(w.Banner().text(), "УКАЖИТЕ ЗАКАЗЧИКА!");
    EXPECT_EQ(w.Banner().Color(), NoticeBanner::WarningColor);
    EXPECT_EQ(w.Banner().Color(), QColor(0xEE, 0xB1, 0x27));

    w.Banner().HideInfo();
    // With false the refusal is silent: the banner hidden just before stays hidden.
    EXPECT_FALSE(w.Controller().GetReadyBox(false, box));
    EXPECT_FALSE(w.Banner().isVisible()) << "no message without ShowMessages";
}

TEST_F(WorkflowTest, ProblemsAreDialogsOrBannersWithTheirTexts) {
    TMainForm& w = OpenWindow();
    struct Case {
        int code;
        bool dialog;
        const char* text;
    };
    // Codes 4, 9 and 11 show a banner; each other code shows a dialog titled "Упс" with only an Ok
    // button.
    const Case cases[] = {
        {1, true, "Вы ещё не выбрали ящик."},
        {2, true, "По неведомым причинам список ящиков пуст. Попробуйте перезагрузить программу."},
        {3, true, "Тип ящика не определён. Запомните порядок действий и сообщите мне."},
        {4, false, "УКАЖИТЕ ЗАКАЗЧИКА!"},
        {5, true, "Ошибка при сборе данных."},
        {6, true, "Ошибка при обработке данных"},
        {7, true, "Ошибка при расчёте ящика"},
        {8, true, "Файл конфигурации \"Config.ini\" недоступен. Параметры не будут сохранены."},
        {9, false, "ЯЩИК ЕЩЁ НЕ РАСЧИТАН!"},
        {10, true, "Произошла ошибка при обращении к данным текущего ящика"},
        {11, false, "УКАЖИТЕ КОЛ-ВО ЯЩИКОВ!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // Prompts and banner are reset each round, so one code's output cannot satisfy the next.
        prompts.clear();
        w.Banner().HideInfo();
        EXPECT_TRUE(w.Controller().ShowProblem(k.code));
        if (k.dialog) {
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_EQ(prompts[0].title, "Упс");
            // The expected texts are UTF-8 char literals, so they are converted with fromUtf8
            // before comparing.
            EXPECT_EQ(prompts[0].text, QString::fromUtf8(k.text));
            EXPECT_EQ(prompts[0].buttons, QMessageBox::Ok);
            EXPECT_FALSE(w.Banner().isVisible());
        } else {
            EXPECT_TRUE(prompts.isEmpty());
            EXPECT_TRUE(w.Banner().isVisible());
            EXPECT_EQ(w.Banner().text(), QString::fromUtf8(k.text));
        }
    }
}

TEST_F(WorkflowTest, ASecondMessageReplacesTheFirstAndGetsFullFiveSeconds) {
    TMainForm& w = OpenWindow();
    w.show();
    NoticeBanner& banner = w.Banner();
    w.ShowWarning("первое");
    QTest::qWait(2000);
    // Two seconds into the five-second timer about 3000 ms remain; 3300 leaves room for timer
    // slack.
    const int before = banner.Timer().remainingTime();
    EXPECT_LE(before, 3300); // coarse timers may add 5 %
    w.ShowError("второе сообщение");
    EXPECT_TRUE(banner.isVisible());
    // Texts appear upper-cased, and the second message takes the place and colour of the first.
    EXPECT_EQ(banner.text(), "ВТОРОЕ СООБЩЕНИЕ");
    EXPECT_EQ(banner.Color(), NoticeBanner::ErrorColor);
    // A remainder more than a second above the earlier one shows the timer started again instead
    // of running on.
    EXPECT_GT(banner.Timer().remainingTime(), before + 1000) << "the five seconds start again";
    EXPECT_EQ(banner.Timer().interval(), 5000);
    // Bottom-right corner of the client area, and kept there when the window grows.
    const QWidget* client = w.centralWidget();
    EXPECT_EQ(banner.geometry().bottomRight(), client->rect().bottomRight());
    w.resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(banner.geometry().bottomRight(), client->rect().bottomRight());
    banner.HideInfo();
    EXPECT_FALSE(banner.isVisible());
    EXPECT_FALSE(banner.Timer().isActive());
    // Hiding stops the timer and moves the banner down to or past the client area's bottom edge.
    EXPECT_GE(banner.y(), client->height()) << "hidden below the client area";
}

// A message with a database's long reason wraps within the window instead of running off
// its left edge, and every word of it is shown.
TEST_F(WorkflowTest, ALongMessageWrapsWithinTheWindow) {
    TMainForm& w = OpenWindow();
    w.show();
    w.resize(976, 720);
    QApplication::processEvents();
    NoticeBanner& banner = w.Banner();
    const QString reason =
        QStringLiteral("server closed the connection unexpectedly. This probably "
                       "means the server terminated abnormally before or while "
                       "processing the request. (QPSQL: Unable to create query)");
    w.ShowError(QStringLiteral("Ошибка добавления в архив\n") + reason);
    const QWidget* client = w.centralWidget();
    // A left edge at or right of 0 means the long text did not push the banner past the window's
    // left side.
    EXPECT_GE(banner.x(), 0);
    EXPECT_EQ(banner.geometry().bottomRight(), client->rect().bottomRight());
    EXPECT_TRUE(banner.text().endsWith("(QPSQL: UNABLE TO CREATE QUERY)"));
    // The height covers heightForWidth at the banner's width and exceeds three text lines, so the
    // text wrapped.
    EXPECT_GE(banner.height(), banner.heightForWidth(banner.width()));
    EXPECT_GT(banner.height(), 3 * banner.fontMetrics().height()) << "wrapped onto several lines";
    // A short one is one line again.
    w.ShowInfo(QStringLiteral("готово"));
    // After a short message the banner shrinks back: under half the client width and under two
    // lines plus 20 pixels.
    EXPECT_LT(banner.width(), client->width() / 2);
    EXPECT_LT(banner.height(), 2 * banner.fontMetrics().height() + 20);
}

TEST_F(WorkflowTest, NewDefaultsAndSavedDefaults) {
    TMainForm& w = OpenWindow();
    TBoxController& c = w.Controller();
    c.PrepareBox("VIII-2", true, true);
    // SetUID and SetCurrentUID put "Ящик (42)" on the box menu button; ActionWorkNew resets the
    // UID to -1 and the caption to "Новый".
    c.GetCurrentBox()->SetUID(42);
    c.SetCurrentUID();
    EXPECT_EQ(BoxMenuCaption(w), "Ящик (42)");
    w.findChild<QAction*>("ActionWorkNew")->trigger();
    EXPECT_EQ(c.GetCurrentBox()->FGetUID(), -1);
    EXPECT_EQ(BoxMenuCaption(w), "Ящик (Новый)");

    // No to the question leaves the data alone with no banner; the second call finds the queue
    // empty, gets Yes and resets.
    answers = {QMessageBox::No};
    c.CommandDefault();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Внимание");
    EXPECT_EQ(prompts[0].text, "Вы действительно хотите установить параметры ящика по умолчанию?");
    EXPECT_FALSE(w.Banner().isVisible());
    c.CommandDefault();
    EXPECT_EQ(w.Banner().text(), "ДАННЫЕ СБРОШЕНЫ");

    // This question is also answered Yes; the command writes Data/Properties.ini into the scratch
    // folder and shows its banner.
    c.CommandSetCurrentAsDefault();
    EXPECT_EQ(prompts.last().text,
              "Вы действительно хотите установить текущие параметры ящика \"по умолчанию\"?");
    EXPECT_EQ(w.Banner().text(), "УМОЛЧАНИЯ УСТАНОВЛЕНЫ");
    EXPECT_TRUE(QFile::exists(appPath + "Data/Properties.ini"));
}

TEST_F(WorkflowTest, CopyDescriptionPutsTheExpandedMaskOnTheClipboard) {
    TMainForm& w = OpenWindow();
    w.Controller().PrepareBox("I-1", true, true);
    w.findChild<QAction*>("ActionCopyInfo")->trigger();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Ящик ГОСТ 10198 Тип I-1 внутр. габ. ")) << text.toStdString();
    // No '%' left means every placeholder of the description mask was expanded.
    EXPECT_FALSE(text.contains('%'));
    EXPECT_EQ(w.Banner().text(), "ИНФ. СКОПИРОВАНА");
}
