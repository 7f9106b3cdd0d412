// The default database's catalog as the program reads it back, and the snapshot taken
// from the lookup view.
#include "data/DefaultCatalog.h"
#include "TestSupport.h"
#include "data/CatalogGroupFilter.h"
#include "data/DataBase.h"
#include "data/DefaultDataBase.h"
#include "model/CalcError.h"

#include <QDir>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Records what the catalog hands a selector so the test can inspect the item list. selected starts
// at -1, so SelectedText gives an empty string until SelectIndex is called, because
// QStringList::value returns a default string for an index out of range.
class FakeSelector : public CatalogSelector {
public:
    QStringList items;
    int selected = -1;
    QString SelectedText() const override { return items.value(selected); }
    void SetItems(const QStringList& list) override { items = list; }
    void SelectIndex(int index) override { selected = index; }
    QString Hint() const override { return QStringLiteral("Доска"); }
};

// Each test gets its own scratch folder with the default Data.db restored into it. InitDataBase
// then opens that folder. Restoring must come first, since a folder without Data.db gives
// InitDataBaseMissing rather than InitDataBaseOk.
class DefaultCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::MakeScratchDir("catalog");
        ASSERT_TRUE(RestoreDefaultDataBase(dir + "Data.db"));
        ASSERT_EQ(db.InitDataBase(dir), InitDataBaseOk);
    }
    // Removing the folder keeps edits made by one test from reaching the next.
    void TearDown() override { QDir(dir).removeRecursively(); }

    QString dir;
    DataBase db;
};

TEST_F(DefaultCatalogTest, HoldsTheDefaultRowsInDIDOrder) {
    const std::vector<CatalogRow>& rows = db.GetCatalog().Rows();
    // 55 rows spread over DIDs 1 to 68, so 13 keys in that range have no row.
    ASSERT_EQ(rows.size(), 55u);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1].DID, rows[i].DID);
    EXPECT_EQ(rows.front().DID, 1);
    EXPECT_EQ(rows.back().DID, 68);

    const Catalog& c = db.GetCatalog();
    EXPECT_EQ(c.GetItemByDID(23), QStringLiteral("Гвозди 3х70"));
    // Money and Data are written as quotients of 10000, the four-decimal scale they are kept in:
    // DID 1 costs 11800 / 10000 = 1.18.
    EXPECT_EQ(c.GetCostByDID(23), 33.75L);
    EXPECT_EQ(c.GetDataByDID(23), 38.0L / 10000);
    EXPECT_EQ(c.GetCostByDID(1), 11800.0L / 10000);
    EXPECT_EQ(c.GetWIDByDID(30), 60u);
    // The WID of row 15 is itself a DID; that row's Data is 550.
    EXPECT_EQ(c.GetDataByDID(c.GetWIDByDID(15)), 550.0L);
    // A NULL Cost reads as 0, not as an error.
    EXPECT_EQ(c.GetCostByDID(59), 0.0L); // empty Cost
    EXPECT_EQ(c.GetItemByDID(44), QStringLiteral("Ручка деревянная"));
    EXPECT_EQ(c.GetCostByDID(44), 20.0L);

    // The snapshot read from the database equals the rows the tests of the calculations use.
    const std::vector<CatalogRow> expected = DefaultCatalogRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].DID, expected[i].DID);
        EXPECT_EQ(rows[i].Item, expected[i].Item) << rows[i].DID;
        EXPECT_EQ(rows[i].Cost, expected[i].Cost) << rows[i].DID;
        EXPECT_EQ(rows[i].Data, expected[i].Data) << rows[i].DID;
        EXPECT_EQ(rows[i].TID, expected[i].TID) << rows[i].DID;
        EXPECT_EQ(rows[i].WID, expected[i].WID) << rows[i].DID;
        EXPECT_EQ(rows[i].Comments, expected[i].Comments) << rows[i].DID;
        EXPECT_EQ(rows[i].Unit, expected[i].Unit) << rows[i].DID;
    }
}

// IsNull on the edit view tells SQL NULL apart from an empty value. Comments and Unit are compared
// as text, so an empty comment must read as "". DID 59 is the NULL Cost that GetCostByDID turned
// into 0 above.
TEST_F(DefaultCatalogTest, StoresEmptyColumnsAsEmptyAndTheListedComments) {
    TableView& v = db.CatalogEditView();
    const struct {
        int did;
        const char* comments;
        const char* unit;
        bool costNull, tidNull, widNull, dataNull;
    } cases[] = {
        {59, "", "кг/м3", true, false, true, false},
        {32, "", "шт", false, true, true, true},
        {30, "Стоимость за м2", "лист", false, false, false, false},
        {44, "Толщина деревянной ручки, мм", "мм", false, false, true, true},
        {6, "Замок", "шт", false, false, true, true},
        {66, "Шпилька", "кг/м", false, false, true, false},
    };
    for (const auto& k : cases) {
        // Locate moves the view's current record. Without the ASSERT, a missing DID would let the
        // reads below check whatever row was current.
        ASSERT_TRUE(v.Locate("DID", QString::number(k.did))) << k.did;
        EXPECT_EQ(v.AsString("Comments"), QString::fromUtf8(k.comments)) << k.did;
        EXPECT_EQ(v.AsString("Unit"), QString::fromUtf8(k.unit)) << k.did;
        EXPECT_EQ(v.IsNull("Cost"), k.costNull) << k.did;
        EXPECT_EQ(v.IsNull("TID"), k.tidNull) << k.did;
        EXPECT_EQ(v.IsNull("WID"), k.widNull) << k.did;
        EXPECT_EQ(v.IsNull("Data"), k.dataNull) << k.did;
    }
}

TEST_F(DefaultCatalogTest, NewRowsContinueAfterTheLastDefaultDID) {
    TableView& v = db.CatalogEditView();
    v.Insert();
    v.SetValue("Item", QStringLiteral("Новый"));
    ASSERT_TRUE(v.Post()) << v.ErrorText().toStdString();
    // The highest default DID is 68, so the first inserted row gets 69. PostedKey and the DID
    // column must agree.
    EXPECT_EQ(v.PostedKey(), 69);
    EXPECT_EQ(v.AsInteger("DID"), 69);
}

TEST_F(DefaultCatalogTest, BoardSelectorsListGroupFiveInViewOrder) {
    TDBLinks links{};
    FakeSelector s;
    // links is indexed by TID. The selector receives group 5's items in the same order as the
    // DIDs: items[2] belongs to DID 18.
    db.GetCatalog().FillSelectorByTID(s, 5, links);
    EXPECT_EQ(links[5].DIDs, QVector<int32_t>({15, 16, 18, 20, 21, 22}));
    ASSERT_EQ(s.items.size(), 6);
    EXPECT_EQ(s.items[2], QStringLiteral("Доска сухая 12%, строганная с 1-ой стороны"));

    // The lookup view's sort decides the order of the snapshot.
    ASSERT_TRUE(db.CatalogLookupView().SetSort("Cost DESC"));
    ASSERT_TRUE(db.ReloadCatalog());
    // s and links are reused here. The first DID can be 18 only if this fill replaces group 5's
    // list rather than appending to it after DID 15.
    db.GetCatalog().FillSelectorByTID(s, 5, links);
    EXPECT_EQ(links[5].DIDs.first(), 18);
}

TEST_F(DefaultCatalogTest, ReloadSeesCatalogEditsAndDeletedRows) {
    TableView& edit = db.CatalogEditView();
    ASSERT_TRUE(edit.Locate("DID", "23"));
    ASSERT_TRUE(edit.Edit());
    // The edit goes through the edit view with more than four decimals. It reads back after reload
    // as 401234 / 10000, that is 40.1234.
    edit.SetCurrency("Cost", 40.12345L);
    ASSERT_TRUE(edit.Post());
    ASSERT_TRUE(edit.Locate("DID", "1"));
    ASSERT_TRUE(edit.Delete());

    // Edits in the edit view stay out of the snapshot until ReloadCatalog.
    EXPECT_EQ(db.GetCatalog().GetCostByDID(23), 33.75L) << "the snapshot holds until reloaded";
    ASSERT_TRUE(db.ReloadCatalog());
    EXPECT_EQ(db.GetCatalog().GetCostByDID(23), 401234.0L / 10000);
    // After the reload, the deleted DID is unknown to the snapshot, and a lookup throws CalcError
    // instead of returning 0.
    EXPECT_THROW(db.GetCatalog().GetCostByDID(1), CalcError);
}

TEST_F(DefaultCatalogTest, GroupFilterItemsSelectTheirGroups) {
    TableView& v = db.CatalogEditView();
    const struct {
        const char* item;
        int rows;
    } cases[] = {{"Дерево", 6}, {"Покрытие", 12}, {"Гвозди", 4}, {"Скобы", 1},
                 {"Ручки", 1},  {"Шпилька", 7},   {"Нет", 55}};
    ASSERT_EQ(CatalogGroupFilterItems().size(), 7);
    for (const auto& k : cases) {
        // Only the item "Нет" gives no filter. It has to show all 55 rows.
        const std::optional<ViewFilter> f = CatalogGroupFilter(QString::fromUtf8(k.item));
        if (f) {
            ASSERT_TRUE(v.SetFilter(*f));
        }
        // Filtering is switched by has_value. For "Нет", the filter set by the previous case is
        // still on the view and only SetFiltered(false) turns it off.
        ASSERT_TRUE(v.SetFiltered(f.has_value()));
        EXPECT_EQ(v.RecordCount(), k.rows) << k.item;
    }
    // The lookup view on the same table keeps its own filter.
    ASSERT_TRUE(v.SetFilter(*CatalogGroupFilter("Шпилька")));
    ASSERT_TRUE(v.SetFiltered(true));
    // The lookup view is a separate TableView, so the edit view's filter leaves its count at 55.
    EXPECT_EQ(db.CatalogLookupView().RecordCount(), 55);
}

} // namespace
