// The archive page: storing and reopening designs, "Загрузить последний", deleting and
// clearing, and the filters (customer, day-inclusive date range, the search field).
#include "DataPagesFixture.h"

#include "data/TableView.h"
#include "model/TBoxData.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TDataGrid.h"
#include "ui/mainwindow/TBoxController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>

namespace {

class ArchiveTest : public DataPagesFixture {
protected:
    // Collects the Costumer of every row the archive view reports and sorts the names, so the
    // comparisons do not depend on the view's order.
    QStringList Costumers() const {
        QStringList names;
        for (int i = 0; i < db->ArchiveView().RecordCount(); ++i)
            names << db->ArchiveView().Cell(i, "Costumer").toString();
        names.sort();
        return names;
    }
};

TEST_F(ArchiveTest, AddStoresTheDesignAndInsertAsksBeforeReplacingACalculatedOne) {
    OpenWindow();
    TBoxData& box = OpenBox("I-1", "ООО Ромашка");
    const QByteArray stored = box.RecordBytes();
    ASSERT_TRUE(Arch().AddToArchive());
    EXPECT_EQ(BannerText(), "АРХИВ УСПЕШНО ПОПОЛНЕН");
    TableView& arch = db->ArchiveView();
    ASSERT_EQ(arch.RecordCount(), 1);
    EXPECT_EQ(arch.AsBlob("Data"), stored);
    EXPECT_EQ(arch.AsString("BoxType"), "I-1");
    // Adding a row must not refill the customer drop-down.
    EXPECT_EQ(Arch().CostumerFilter()->count(), 0) << "the drop-down is refilled on request only";

    // Changing the customer marks the box as calculated, so inserting from the archive has to ask
    // before overwriting it.
    SetCostumer(box, "I-1", "Другой");
    ASSERT_TRUE(box.FCalculated);
    // With this choice-dialog answer the insert is cancelled, and the changed customer stays.
    choiceAnswers = {101};
    Arch().InsertSelected();
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices[0].title, "Вставка данных ящика из архива");
    EXPECT_EQ(choices[0].buttons,
              QStringList({"Да, заменить данные старого ящика", "Отменить вставку"}));
    EXPECT_EQ(box.FGetCostumer(), "Другой") << "cancelled";

    // The dialog could not be shown: the same question as a message box.
    choiceAnswers = {-2};
    // Answering Yes in the fallback message box replaces the box with the archived design, and the
    // original customer returns.
    answers = {QMessageBox::Yes};
    Arch().InsertSelected();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Вставка данных ящика из архива");
    EXPECT_EQ(prompts[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.FGetCostumer(), "ООО Ромашка");
    EXPECT_EQ(BannerText(), "ЯЩИК ИЗВЛЕЧЁН ИЗ АРХИВА");
    EXPECT_EQ(window->Controller().CurrentBID, "I-1");
}

TEST_F(ArchiveTest, AFailedAddShowsTheBannerWithTheDatabasesReasonAndStoresNothing) {
    // The trigger aborts every insert into archive. The banner must carry the database's message,
    // upper-cased, on its second line.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON archive BEGIN SELECT RAISE(ABORT, 'архив "
         "закрыт'); END");
    OpenWindow();
    OpenBox("I-1", "ООО Ромашка");
    EXPECT_FALSE(Arch().AddToArchive());
    const QString banner = BannerText();
    EXPECT_TRUE(banner.startsWith("ОШИБКА ДОБАВЛЕНИЯ В АРХИВ\n")) << banner.toStdString();
    EXPECT_TRUE(banner.section('\n', 1).contains("АРХИВ ЗАКРЫТ")) << banner.toStdString();
    EXPECT_EQ(db->ArchiveView().RecordCount(), 0);
}

TEST_F(ArchiveTest, LoadLastFindsTheLatestRowOfTheCurrentType) {
    OpenWindow();
    OpenBox("I-1", "Текущий");
    Arch().LoadLast();
    EXPECT_EQ(BannerText(), "АРХИВ ПУСТ :(");

    const QDateTime t(QDate(2025, 3, 1), QTime(10, 0));
    AddArchiveRow("Первый", "II-1", t);
    AddArchiveRow("Второй", "VIII-1", t);
    // Only rows of other types exist, so nothing is loaded and the current box keeps its customer.
    Arch().LoadLast();
    EXPECT_EQ(BannerText(), "НЕТ ПОДХОДЯЩЕГО");
    EXPECT_EQ(window->Controller().GetCurrentBox()->FGetCostumer(), "Текущий");

    AddArchiveRow("Старый", "I-1", t);
    AddArchiveRow("Новый", "I-1", t.addDays(1));
    AddArchiveRow("Чужой", "I-2", t.addDays(2));
    // The latest I-1 row is Новый, one day after Старый. Чужой is later still but is of type I-2,
    // so it is skipped.
    Arch().LoadLast();
    EXPECT_EQ(BannerText(), "ЗАДАЧА ВЫПОЛНЕНА");
    EXPECT_EQ(window->Controller().GetCurrentBox()->FGetCostumer(), "Новый");

    // A record of another length is refused with the version message.
    Exec("UPDATE archive SET Data = x'0102' WHERE Costumer = 'Новый'");
    ASSERT_TRUE(db->ArchiveView().Reopen());
    Arch().LoadLast();
    EXPECT_EQ(BannerText(), "НЕ ПОЛУЧИЛОСЬ");
}

// The grid has every row of the archive from the start but reads them as they are shown or
// while the window is idle; on a partly read archive the end of the grid, a sort, a filter
// and "Загрузить последний" show what they would with every row read.
TEST_F(ArchiveTest, TheGridReadsItsRowsAsTheyAreShown) {
    // The names are zero-padded, 00 to 59, so text order matches number order. Because 7 and 60
    // share no factor, i*7%60 visits each of 0 to 59 once. For example, i=9 gives 63%60=3, a cost
    // of 30000. Every cost is therefore distinct, and the cost sort has no ties.
    for (int i = 0; i < 60; ++i)
        Exec("INSERT INTO archive (Costumer, BoxType, CreateDate, Cost) VALUES (?, 'II-1', ?, ?)",
             {QStringLiteral("Заказчик %1").arg(i, 2, 10, QChar('0')), "2025-01-01 10:00:00.000",
              qlonglong(i * 7 % 60 * 10000)});
    AddArchiveRow("Последний", "I-1", QDateTime(QDate(2025, 2, 1), QTime(9, 0)));
    OpenWindow();
    OpenBox("I-1", "Текущий");
    window->GoToPage(window->Page("TabSheetArch"));
    TableView& view = db->ArchiveView();
    TDataGrid& grid = *Arch().Grid();
    // With a batch of 5, each Reopen holds only the first five rows until more are needed.
    view.SetFetchBatch(5);
    // Reads one column's texts in the grid's display order, to compare with the same query run
    // directly in SQL.
    auto shown = [&grid](int column) {
        QStringList texts;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            texts << grid.model()->index(row, column).data().toString();
        return texts.join('|').toStdString();
    };
    auto expected = [this](const QString& sql) {
        QStringList texts;
        QSqlQuery q(db->Connection().Database());
        EXPECT_TRUE(q.exec(sql));
        while (q.next())
            texts << q.value(0).toString();
        return texts.join('|').toStdString();
    };

    ASSERT_TRUE(view.Reopen());
    EXPECT_EQ(view.HeldRowCount(), 5);
    EXPECT_EQ(grid.model()->rowCount(), 61);
    grid.scrollToBottom();
    // Painting the bottom rows is what makes the view read the rest.
    grid.grab();
    EXPECT_EQ(view.HeldRowCount(), 61) << "painting the last rows read them";
    EXPECT_EQ(grid.model()->index(60, 0).data().toString(), "Последний");

    ASSERT_TRUE(view.Reopen());
    // Runs the event loop at most 100 times, until idle reading has taken every row.
    for (int i = 0; i < 100 && !view.AllRowsHeld(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(view.HeldRowCount(), 61) << "read while idle";
    EXPECT_EQ(shown(0), expected("SELECT Costumer FROM archive ORDER BY BUID"));

    ASSERT_TRUE(view.Reopen());
    // The expected queries break ties by BUID, the order the grid must keep among equal keys.
    grid.ClickTitle(6); // Стоимость, ascending
    EXPECT_EQ(shown(0), expected("SELECT Costumer FROM archive ORDER BY Cost, BUID"));
    grid.ClickTitle(6);
    EXPECT_EQ(shown(0), expected("SELECT Costumer FROM archive ORDER BY Cost DESC, BUID"));
    // The first click on a new column sorts it ascending and the second sorts it descending.
    grid.ClickTitle(0);
    grid.ClickTitle(0); // Заказчик, descending
    ASSERT_TRUE(view.Reopen());
    Arch().CostumerFilter()->setCurrentText("Заказчик 1");
    // The pattern matches Заказчик 10 to 19. Fewer than those ten rows are held, which shows the
    // filter runs in the query and does not read every row first.
    EXPECT_LT(view.HeldRowCount(), 10);
    EXPECT_EQ(shown(0), expected("SELECT Costumer FROM archive WHERE Costumer LIKE "
                                 "'Заказчик 1%' ORDER BY Costumer DESC"));
    Arch().ResetFilter();

    // With no sort and only part of the archive held, LoadLast must still find the last row and
    // make row 60 current.
    view.SetSort(QString());
    ASSERT_TRUE(view.Reopen());
    Arch().LoadLast();
    EXPECT_EQ(BannerText(), "ЗАДАЧА ВЫПОЛНЕНА");
    EXPECT_EQ(window->Controller().GetCurrentBox()->FGetCostumer(), "Последний");
    EXPECT_EQ(grid.currentIndex().row(), 60);
}

TEST_F(ArchiveTest, OneDayRangeKeepsTheWholeDayAndNothingOfTheNext) {
    const QDate day(2025, 6, 15);
    // The kept rows are midnight, noon and the last millisecond of the day. The last millisecond
    // of the day before and midnight of the next day must both fall outside the range.
    AddArchiveRow("полночь", "I-1", day.startOfDay());
    AddArchiveRow("полдень", "I-1", QDateTime(day, QTime(12, 0)));
    AddArchiveRow("вечер", "I-1", QDateTime(day, QTime(23, 59, 59, 999)));
    AddArchiveRow("накануне", "I-1", QDateTime(day.addDays(-1), QTime(23, 59, 59, 999)));
    AddArchiveRow("назавтра", "I-1", day.addDays(1).startOfDay());
    OpenWindow();
    Arch().DateFrom()->setDate(day);
    Arch().DateTo()->setDate(day);
    Arch().DateFilter()->setChecked(true);
    EXPECT_EQ(Costumers(), QStringList({"вечер", "полдень", "полночь"}));
    Arch().DateFilter()->setChecked(false);
    EXPECT_EQ(db->ArchiveView().RecordCount(), 5);
}

TEST_F(ArchiveTest, TheDropDownReplacesTheSearchAndNamesMatchLiterally) {
    const QDateTime t(QDate(2025, 1, 10), QTime(9, 0));
    // These names contain quotes, an apostrophe and the LIKE wildcards % and _. Each also has a
    // near twin, so any text that is not matched literally would show up as an extra row.
    for (const char* name : {"ООО \"Ромашка\"", "ооо ромашка-2", "Берёза", "O'Brien", "Скидка 50%",
                             "Скидка 50 руб", "Звезда*", "Звезда", "a_b", "axb"})
        AddArchiveRow(QString::fromUtf8(name), "I-1", t);
    OpenWindow();
    Arch().ReloadArchDataCtrl();
    EXPECT_EQ(Arch().CostumerFilter()->count(), 10);
    // The search ignores case in Cyrillic text too: РОМАШКА matches both spellings.
    Arch().Search()->setText("РОМАШКА");
    EXPECT_EQ(Costumers(), QStringList({"ООО \"Ромашка\"", "ооо ромашка-2"}));
    Arch().ReloadArchDataCtrl();
    EXPECT_EQ(Arch().CostumerFilter()->count(), 2) << "the drop-down offers the rows shown";
    Arch().CostumerFilter()->setCurrentText("Берёза");
    EXPECT_EQ(Costumers(), QStringList({"Берёза"})) << "the drop-down's filter replaces the search";

    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        {"'", {"O'Brien"}}, {"50%", {"Скидка 50%"}},     {"*", {"Звезда*"}},
        {"_", {"a_b"}},     {"\"", {"ООО \"Ромашка\""}}, {"'; DROP TABLE archive; --", {}},
    };
    // 50% must not also match Скидка 50 руб, and _ must not match axb. The SQL-like text matches
    // nothing, and the later count of 10 shows the table is intact.
    for (const auto& k : cases) {
        Arch().CostumerFilter()->setCurrentText(QString::fromUtf8(k.typed));
        EXPECT_EQ(Costumers(), k.rows) << k.typed;
    }
    Arch().ResetFilter();
    EXPECT_EQ(db->ArchiveView().RecordCount(), 10);
}

TEST_F(ArchiveTest, DeleteAsksAndClearEmptiesEvenAFilteredArchive) {
    const QDateTime t(QDate(2025, 1, 10), QTime(9, 0));
    AddArchiveRow("А", "I-1", t);
    AddArchiveRow("Б", "I-1", t);
    AddArchiveRow("В", "I-1", t);
    OpenWindow();
    // Only the first confirmation is answered No, so the first delete keeps all three rows and the
    // second removes one.
    answers = {QMessageBox::No};
    Arch().DeleteSelected();
    EXPECT_EQ(db->ArchiveView().RecordCount(), 3);
    Arch().DeleteSelected();
    EXPECT_EQ(db->ArchiveView().RecordCount(), 2);
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0].text, "Вы действительно хотите удалить запись?");
    EXPECT_EQ(prompts[0].title, "Внимание");

    Arch().Search()->setText("Б");
    ASSERT_EQ(db->ArchiveView().RecordCount(), 1);
    // The search leaves only Б visible, yet clearing empties the whole archive. This is checked
    // after the filter is turned off.
    Arch().ClearArchive();
    EXPECT_EQ(BannerText(), "АРХИВ ОЧИЩЕН");
    db->ArchiveView().SetFiltered(false);
    EXPECT_EQ(db->ArchiveView().RecordCount(), 0);
}

} // namespace
