// The work-list totals on both engines: each row's price and weight times the count of
// boxes of its stored design, every row whatever the filter; a row whose design gives no
// count counts one box and is named. Reading the rows again shows another workstation's
// rows and keeps the current one.
#include "EngineFixture.h"
#include "TestSupport.h"
#include "cli/RecordFields.h"
#include "data/BoxStorage.h"
#include "data/DataBase.h"
#include "data/TableView.h"
#include "families/BoxRegistry.h"
#include "families/StoredBoxCount.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class WorkTotalsTest : public ::testing::TestWithParam<SqlEngine> {
protected:
    // Each test gets a default database of its engine in dir. The seeding connection is closed
    // before two DataBase objects open the same folder, so first and second act as two
    // workstations sharing one file.
    void SetUp() override {
        DataConnection seed;
        OpenDefaultDataBase(GetParam(), seed, dir);
        seed.Close();
        ASSERT_EQ(first.InitDataBase(dir), InitDataBaseOk);
        ASSERT_EQ(second.InitDataBase(dir), InitDataBaseOk);
        // The work table is emptied through first alone, because both objects read the same file;
        // each test then starts with no work rows.
        ASSERT_TRUE(first.WorkView().DeleteAll());
    }
    void TearDown() override { QDir(dir).removeRecursively(); }

    // The default design of bid made for count boxes, as stored.
    QByteArray Design(const char* bid, int count) {
        // Builds the box kind for bid and resets it to its defaults. It then writes count into the
        // record's BoxCnt field. If the kind cannot be made, the test fails and an empty design is
        // returned.
        BoxContext ctx;
        BoxKind kind = CreateBoxKind(ctx, bid);
        EXPECT_TRUE(kind.box);
        if (!kind.box)
            return {};
        kind.box->SetDefault();
        QByteArray bytes = kind.box->RecordBytes();
        QString error;
        EXPECT_TRUE(RecordFields(*kind.fields, bytes).Set("BoxCnt", QString::number(count), error))
            << error.toStdString();
        return bytes;
    }

    // Adds a work row; its WID.
    int32_t AddRow(TableView& work, const QString& bid, long double cost, long double weight,
                   const QByteArray& design) {
        // Inserts and fills a row, then posts it. PostedKey gives the key that the database
        // assigned, which is the WID the tests compare against.
        work.Insert();
        EXPECT_TRUE(work.SetValue("BoxType", bid) && work.SetCurrency("Cost", cost) &&
                    work.SetCurrency("Weight", weight) && work.SetBlob("Data", design));
        EXPECT_TRUE(work.Post()) << work.ErrorText().toStdString();
        return static_cast<int32_t>(work.PostedKey());
    }

    // The lambda adapts StoredBoxCount's three-argument form to the counter that SumWork takes,
    // next to StoredBoxCountReach.
    static bool Sum(TableView& work, BoxStorage::WorkTotals& totals) {
        return BoxStorage::SumWork(
            work, StoredBoxCountReach(),
            [](const QString& bid, const QByteArray& head, qint64 size) {
                return StoredBoxCount(bid, head, size);
            },
            totals);
    }

    QString dir;
    DataBase first;
    DataBase second;
};

TEST_P(WorkTotalsTest, EachRowCountsTheBoxesOfItsDesign) {
    TableView& work = first.WorkView();
    AddRow(work, "I-1", 100.5L, 40.25L, Design("I-1", 3));
    AddRow(work, "III", 20.0001L, 7.5L, Design("III", 2));
    AddRow(work, "VII-1", 7, 1, Design("VII-1", 65535));
    const struct {
        const char* why;
        const char* bid;
        QByteArray design;
    } unread[] = {
        {"cut short", "I-1", Design("I-1", 3).left(100)},
        {"another family's record", "VIII-1", Design("I-1", 3)},
        {"no such type", "X-9", Design("I-1", 3)},
        {"no boxes", "II-1", Design("II-1", 0)},
        {"no design", "I-2", QByteArray()},
    };
    QList<int32_t> expectedUnread;
    // Each case is first checked to give no count, so the test proves the row is unreadable before
    // relying on it. Each row then costs 1000 and weighs 10, and counts as one box.
    for (const auto& row : unread) {
        SCOPED_TRACE(row.why);
        EXPECT_FALSE(StoredBoxCount(row.bid, row.design).has_value());
        expectedUnread << AddRow(work, row.bid, 1000, 10, row.design);
    }
    // Totals take every row, those the filter hides too.
    ASSERT_TRUE(work.SetFilter(ViewFilter::Contains("BoxType", "I-1")));
    ASSERT_TRUE(work.SetFiltered(true));

    BoxStorage::WorkTotals totals;
    ASSERT_TRUE(Sum(work, totals)) << work.ErrorText().toStdString();
    // Money is held in ten-thousandths, so 100.5 is 1005000 times 3 boxes and 20.0001 is 200001
    // times 2. The value 7 is 70000 times 65535 boxes. The five unread rows add 10000000 once
    // each, and the sum is divided back by 10000.
    EXPECT_EQ(totals.cost, (3 * 1005000 + 2 * 200001 + 65535LL * 70000 + 5 * 10000000) / 10000.0L);
    EXPECT_EQ(totals.weight, (3 * 402500 + 2 * 75000 + 65535LL * 10000 + 5 * 100000) / 10000.0L);
    // The uncounted WIDs come back in the order the rows were added.
    EXPECT_EQ(totals.uncounted, expectedUnread);
}

TEST_P(WorkTotalsTest, RereadingShowsOtherRowsAndKeepsTheCurrentOne) {
    TableView& mine = first.WorkView();
    AddRow(mine, "I-1", 1, 1, Design("I-1", 1));
    const int32_t kept = AddRow(mine, "I-1", 2, 2, Design("I-1", 2));
    // After the second insert the current row is the second one, index 1, holding kept.
    ASSERT_EQ(mine.RecNo(), 1);
    AddRow(second.WorkView(), "II-1", 3, 3, Design("II-1", 4));
    // The row added through second is not yet seen by mine until it reads again.
    EXPECT_EQ(mine.RecordCount(), 2);

    ASSERT_TRUE(mine.Reread()) << mine.ErrorText().toStdString();
    EXPECT_EQ(mine.RecordCount(), 3);
    EXPECT_EQ(mine.AsInteger("WID"), kept);
    BoxStorage::WorkTotals totals;
    ASSERT_TRUE(Sum(mine, totals));
    // The cost is 1×1 + 2×2 + 4×3 = 17, counting the other workstation's row too.
    EXPECT_EQ(totals.cost, 1 + 2 * 2 + 4 * 3);
    EXPECT_TRUE(totals.uncounted.isEmpty());
}

INSTANTIATE_FOR_BOTH_ENGINES(WorkTotalsTest);

} // namespace
