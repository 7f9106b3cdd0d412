// Storing the current design's customer: the duplicate check ignoring letter case
// (Cyrillic included), the comment question and window, and the page's deletions.
#include "DataPagesFixture.h"

#include "ui/datapages/TCostumersPage.h"

namespace {

class CostumersTest : public DataPagesFixture {
protected:
    TableView& View() { return db->CostumersView(); }
};

TEST_F(CostumersTest, StoresOnceIgnoringLetterCaseWithTheCommentGiven) {
    OpenWindow();
    OpenBox("I-1", "ООО Ромашка");
    // The comment stub returns this text; the question is answered Yes by default, so the comment
    // is stored with the customer.
    comment = "звонить до обеда";
    EXPECT_TRUE(Costumers().AddActiveCostumer(true));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Добавить комментарии к заказчику?");
    EXPECT_EQ(prompts[0].icon, QMessageBox::Question);
    EXPECT_EQ(prompts[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(BannerText(), "ЗАКАЗЧИК СОХРАНЁН");
    ASSERT_EQ(View().RecordCount(), 1);
    EXPECT_EQ(View().Cell(0, "Item").toString(), "ООО Ромашка");
    EXPECT_EQ(View().Cell(0, "Comment").toString(), "звонить до обеда");

    // The same name in lower case, Cyrillic letters included, counts as already stored: no
    // question and no new row.
    OpenBox("I-1", "ооо ромашка");
    EXPECT_FALSE(Costumers().AddActiveCostumer(true));
    EXPECT_EQ(BannerText(), "ЗАКАЗЧИК УЖЕ ИМЕЕТСЯ!");
    EXPECT_EQ(prompts.size(), 1) << "no question for a known customer";
    EXPECT_EQ(View().RecordCount(), 1);
}

TEST_F(CostumersTest, NoGivesAnEmptyCommentAndCancelStoresNothing) {
    OpenWindow();
    comment = "не должен попасть";
    // A name holding quotes, a percent sign and an asterisk must be stored unchanged.
    OpenBox("I-1", "Дуб 'и' 100% *");
    // Cancel stores nothing; No then stores the customer with an empty comment although the stub
    // still has text.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(Costumers().AddActiveCostumer(true));
    EXPECT_EQ(View().RecordCount(), 0);
    answers = {QMessageBox::No};
    EXPECT_TRUE(Costumers().AddActiveCostumer(true));
    ASSERT_EQ(View().RecordCount(), 1);
    EXPECT_EQ(View().Cell(0, "Item").toString(), "Дуб 'и' 100% *");
    EXPECT_EQ(View().Cell(0, "Comment").toString(), "");
}

TEST_F(CostumersTest, WithoutACustomerNothingIsAskedOrStored) {
    OpenWindow();
    OpenBox("I-1", "");
    EXPECT_FALSE(Costumers().AddActiveCostumer(true));
    EXPECT_EQ(BannerText(), "УКАЖИТЕ ЗАКАЗЧИКА!");
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(View().RecordCount(), 0);
}

TEST_F(CostumersTest, DeleteOneAndDeleteAllAsk) {
    // Rows are inserted directly, and the view is reopened so it holds them before the window
    // opens.
    for (const char* name : {"А", "Б", "В"})
        Exec("INSERT INTO costumers (Item) VALUES (?)", {QString::fromUtf8(name)});
    ASSERT_TRUE(View().Reopen());
    OpenWindow();
    // Answered Yes by default, the question removes one of the three rows.
    Costumers().DeleteRow();
    EXPECT_EQ(View().RecordCount(), 2);
    // No keeps both rows; the next call, answered Yes, empties the list. Three questions in all,
    // the refused one being the second.
    answers = {QMessageBox::No};
    Costumers().DeleteAllRows();
    EXPECT_EQ(View().RecordCount(), 2);
    Costumers().DeleteAllRows();
    EXPECT_EQ(View().RecordCount(), 0);
    ASSERT_EQ(prompts.size(), 3);
    EXPECT_EQ(prompts[0].text, "Вы действительно хотите удалить запись?");
    EXPECT_EQ(prompts[2].text, "Вы действительно хотите очистить список заказчиков?");
}

} // namespace
