// The work list: adding and updating a design by its UID, the totals over every row (each
// row's price and weight times its count of boxes), deleting without a question and a
// failed store leaving no row behind.
#include "DataPagesFixture.h"

#include "data/Currency.h"
#include "model/NumberText.h"
#include "model/TBoxData.h"
#include "ui/datapages/TWorkPage.h"
#include "ui/mainwindow/TBoxController.h"

#include <QLineEdit>

namespace {

class WorkListTest : public DataPagesFixture {};

TEST_F(WorkListTest, AddThenUpdateTheSameRowAndNewAddsASecond) {
    OpenWindow();
    TBoxData& box = OpenBox("I-1", "ООО Ромашка");
    TableView& work = db->WorkView();
    ASSERT_EQ(box.FGetUID(), -1);

    Work().AddOrUpdate();
    ASSERT_EQ(work.RecordCount(), 1) << BannerText().toStdString();
    EXPECT_EQ(BannerText(), "ЯЩИК ДОБАВЛЕН");
    const int32_t wid = work.Cell(0, "WID").toInt();
    EXPECT_EQ(box.FGetUID(), wid);
    EXPECT_EQ(window->Controller().CurrentBID, "I-1");
    // The stored record carries its key, so reopening it updates the same row.
    EXPECT_EQ(work.AsBlob("Data"), box.RecordBytes());
    EXPECT_EQ(work.AsString("Costumer"), "ООО Ромашка");
    EXPECT_EQ(work.AsString("BoxType"), "I-1");
    EXPECT_EQ(Work().AllCost()->text(),
              FloatToMoney(CurrencyToFloat(CurrencyFromFloat(box.FGetCost()))));

    Work().AddOrUpdate();
    EXPECT_EQ(work.RecordCount(), 1);
    EXPECT_EQ(BannerText(), "ЯЩИК ОБНОВЛЕН");
    EXPECT_EQ(box.FGetUID(), wid);

    window->Controller().CommandNew();
    Work().AddOrUpdate();
    ASSERT_EQ(work.RecordCount(), 2);
    EXPECT_EQ(BannerText(), "ЯЩИК ДОБАВЛЕН");
    EXPECT_NE(box.FGetUID(), wid);
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(WorkListTest, OpeningARowMakesItsDesignCurrentAndAnUpdateKeepsTheRow) {
    OpenWindow();
    OpenBox("II-1", "Первый");
    Work().AddOrUpdate();
    OpenBox("I-1", "Второй");
    Work().AddOrUpdate();
    TableView& work = db->WorkView();
    ASSERT_EQ(work.RecordCount(), 2);

    ASSERT_TRUE(work.MoveTo(0));
    Work().OpenRow();
    EXPECT_EQ(BannerText(), "ЯЩИК ИЗВЛЕЧЁН");
    EXPECT_EQ(window->Controller().CurrentBID, "II-1");
    TBoxData* box = window->Controller().GetCurrentBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->FGetCostumer(), "Первый");
    EXPECT_EQ(box->FGetUID(), work.Cell(0, "WID").toInt());
    SetPageCount(1);
    Work().AddOrUpdate();
    EXPECT_EQ(work.RecordCount(), 2);
    EXPECT_EQ(BannerText(), "ЯЩИК ОБНОВЛЕН");
}

TEST_F(WorkListTest, TotalsSumEveryRowAndDeleteDoesNotAsk) {
    // More rows than one fetch of a table model holds.
    Exec("BEGIN");
    for (int i = 1; i <= 600; ++i)
        Exec("INSERT INTO work (Costumer, Cost, Weight, BoxType) VALUES (?, ?, ?, 'I-1')",
             {QString("К%1").arg(i), qlonglong(i) * 10000, qlonglong(i) * 5000});
    Exec("INSERT INTO work (Costumer, BoxType) VALUES ('пустой', 'I-1')");
    Exec("COMMIT");
    ASSERT_TRUE(db->WorkView().Reopen());
    OpenWindow();
    EXPECT_EQ(Work().AllCost()->text(), "-");
    Work().WorkCalc(true);
    // Rows without a stored design count one box each, and the notice names them.
    EXPECT_EQ(Work().AllCost()->text(),
              QString::fromUtf8("180\u00A0300,00\u00A0₽")); // 1 + … + 600
    EXPECT_EQ(Work().AllWeight()->text(), "90150,00 кг.");
    EXPECT_EQ(BannerText(),
              "КОЛ-ВО ЯЩИКОВ НЕ ПРОЧИТАНО (UID 1, 2, 3, 4, 5, …): ПОСЧИТАНО ПО ОДНОМУ ЯЩИКУ");

    ASSERT_TRUE(db->WorkView().MoveTo(0));
    Work().DeleteRow();
    EXPECT_EQ(db->WorkView().RecordCount(), 600);
    EXPECT_TRUE(prompts.isEmpty());

    answers = {QMessageBox::No};
    Work().ClearRows();
    EXPECT_EQ(db->WorkView().RecordCount(), 600);
    Work().ClearRows();
    EXPECT_EQ(db->WorkView().RecordCount(), 0);
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].text, "Вы действительно хотите очистить таблицу?");
    EXPECT_EQ(prompts[1].icon, QMessageBox::Warning);
    EXPECT_EQ(Work().AllCost()->text(), "");
    EXPECT_EQ(BannerText(), "ГОТОВО");
}

// Each row counts its price and weight as many times as its stored design has boxes; a row
// whose design cannot be read counts once and is named. The rows are read again first, so
// the grid shows every row summed.
TEST_F(WorkListTest, TotalsCountTheBoxesOfEachStoredDesign) {
    OpenWindow();
    const struct {
        const char* bid;
        int count;
    } rows[] = {{"I-1", 3}, {"II-1", 2}, {"VIII-1", 1}};
    long double cost = 0;
    long double weight = 0;
    for (const auto& row : rows) {
        TBoxData& box = OpenBox(row.bid, "ООО Ромашка");
        window->Controller().CommandNew();
        SetPageCount(row.count);
        window->Controller().ActionCalcExecute();
        Work().AddOrUpdate();
        ASSERT_EQ(BannerText(), "ЯЩИК ДОБАВЛЕН") << row.bid;
        cost += row.count * CurrencyToFloat(CurrencyFromFloat(box.FGetCost()));
        weight += row.count * CurrencyToFloat(CurrencyFromFloat(box.FGetWeight()));
    }
    EXPECT_EQ(Work().AllCost()->text(), FloatToMoney(cost));
    EXPECT_EQ(Work().AllWeight()->text(), FloatToStr2(weight) + " кг.");

    // Another workstation adds a row whose design is no record of its type.
    Exec("INSERT INTO work (Costumer, Cost, Weight, BoxType, Data) VALUES ('чужой', 1000000, "
         "20000, 'I-1', x'0102')");
    EXPECT_EQ(db->WorkView().RecordCount(), 3);
    Work().WorkCalc(true);
    EXPECT_EQ(db->WorkView().RecordCount(), 4) << "the grid shows the row summed";
    EXPECT_EQ(Work().AllCost()->text(), FloatToMoney(cost + 100));
    EXPECT_EQ(Work().AllWeight()->text(), FloatToStr2(weight + 2) + " кг.");
    EXPECT_EQ(BannerText(),
              QString("КОЛ-ВО ЯЩИКОВ НЕ ПРОЧИТАНО (UID %1): ПОСЧИТАНО ПО ОДНОМУ ЯЩИКУ")
                  .arg(db->WorkView().Cell(3, "WID").toInt()));
}

TEST_F(WorkListTest, AFailedStoreLeavesNoRowAndTheDesignKeepsItsUID) {
    Exec("CREATE TRIGGER refuse BEFORE UPDATE ON work BEGIN SELECT RAISE(ABORT, 'заблокировано'); "
         "END");
    OpenWindow();
    TBoxData& box = OpenBox("I-1", "Заказчик");
    Work().AddOrUpdate();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Ошибка");
    // The fixed text, then the database's reason on a line of its own.
    EXPECT_TRUE(prompts[0].text.startsWith("Произошла ошибка при добавлении ящика в список\n"))
        << prompts[0].text.toStdString();
    EXPECT_TRUE(prompts[0].text.section('\n', 1).contains("заблокировано"))
        << prompts[0].text.toStdString();
    EXPECT_EQ(prompts[0].icon, QMessageBox::Critical);
    EXPECT_EQ(db->WorkView().RecordCount(), 0) << "the row posted first is removed again";
    EXPECT_EQ(box.FGetUID(), -1);
}

} // namespace
