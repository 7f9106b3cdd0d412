// Several workstations on one database: each storing designs gets keys of its own and
// loses nothing; a catalog edit on one is seen by "Обновить значения" on another; a row one
// deletes while another shows it gives that one a clear message, never a crash.
#include "EngineFixture.h"
#include "PgCluster.h"
#include "TestSupport.h"
#include "data/BoxStorage.h"
#include "data/DataBase.h"
#include "data/StoredRow.h"
#include "model/BoxDataFake.h"
#include "model/MessageSink.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using testsupport::PgCluster;

class SharedDataBaseTest : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override {
        DataConnection seed;
        OpenDefaultDataBase(GetParam(), seed, dir);
        seed.Close();
        ASSERT_EQ(first.InitDataBase(dir), InitDataBaseOk);
        ASSERT_EQ(second.InitDataBase(dir), InitDataBaseOk);
    }
    QString dir;
    DataBase first;
    DataBase second;
};

TEST_P(SharedDataBaseTest, CatalogEditIsSeenByTheOtherAfterReload) {
    TableView& edit = first.CatalogEditView();
    ASSERT_TRUE(edit.Locate("Item", second.GetCatalog().Rows().front().Item));
    ASSERT_TRUE(edit.Edit());
    edit.SetCurrency("Cost", 4321.0625L);
    ASSERT_TRUE(edit.Post()) << edit.ErrorText().toStdString();
    const int32_t did = edit.AsInteger("DID");
    ASSERT_TRUE(second.ReloadCatalog());
    bool seen = false;
    for (const CatalogRow& row : second.GetCatalog().Rows())
        if (row.DID == did)
            seen = row.Cost == 4321.0625L;
    EXPECT_TRUE(seen);
}

TEST_P(SharedDataBaseTest, RowDeletedByAnotherGivesAClearMessage) {
    BoxContext context;
    FakeBox box(context);
    box.Rec.Costumer = QStringLiteral("ООО Ромашка");
    bool added = false;
    TableView& mine = first.WorkView();
    ASSERT_TRUE(BoxStorage::StoreInWork(mine, box, "I-1", added));
    const int32_t wid = box.FGetUID();
    TableView& theirs = second.WorkView();
    ASSERT_TRUE(theirs.Reopen());
    ASSERT_TRUE(BoxStorage::LocateWID(theirs, wid));
    ASSERT_TRUE(theirs.Delete());

    // Editing the row shown here: refused with the reason, the list read again.
    ASSERT_TRUE(BoxStorage::LocateWID(mine, wid));
    ASSERT_TRUE(mine.Edit());
    mine.SetCurrency("Cost", 10);
    EXPECT_FALSE(mine.Post());
    EXPECT_TRUE(mine.RowVanished());
    EXPECT_EQ(mine.ErrorText(),
              QStringLiteral("Запись уже удалена на другом рабочем месте. Список обновлён."));
    EXPECT_EQ(mine.RecordCount(), 0);

    // Reopening a design from a row that is gone: the archive's read message, design unchanged.
    ASSERT_TRUE(BoxStorage::StoreInWork(mine, box, "I-1", added));
    ASSERT_TRUE(added);
    ASSERT_TRUE(theirs.Reopen());
    ASSERT_TRUE(BoxStorage::LocateWID(theirs, box.FGetUID()));
    ASSERT_TRUE(mine.Delete());
    std::vector<Message> messages;
    const MessageSink::Handler previous =
        MessageSink::SetHandler([&](const Message& m) { messages.push_back(m); });
    FakeBox other(context);
    EXPECT_FALSE(other.InsertDataFromArch(StoredRow(theirs), false));
    MessageSink::SetHandler(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Не смог прочитать данные о ящике из архива"));

    // Storing the design whose row is gone adds it anew (its old key is not given again).
    const int32_t gone = box.FGetUID();
    ASSERT_TRUE(BoxStorage::StoreInWork(theirs, box, "I-1", added))
        << theirs.ErrorText().toStdString();
    EXPECT_TRUE(added);
    EXPECT_GT(box.FGetUID(), gone);
    EXPECT_EQ(theirs.RecordCount(), 1);
}

INSTANTIATE_FOR_BOTH_ENGINES(SharedDataBaseTest);

// Two processes adding 500 designs each to the same work list and archive at once.
TEST(SharedServerTest, TwoWorkstationsStoringAtOnceLoseNothing) {
    DataConnection seed;
    QString dir;
    OpenDefaultDataBase(SqlEngine::Postgres, seed, dir);
    const ServerSettings server = ReadServerSettings(dir + "config.ini");
    constexpr int PerStation = 500;
    QProcess stations[2];
    for (int s = 0; s < 2; ++s)
        stations[s].start(QStringLiteral(DREVAR_WORKLIST_WRITER),
                          {server.host, QString::number(server.port), server.database, server.user,
                           QString::number(PerStation), QStringLiteral("Станция%1").arg(s)});
    QSet<int> keys;
    for (QProcess& p : stations) {
        ASSERT_TRUE(p.waitForFinished(600000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines)
            if (!line.isEmpty())
                keys.insert(line.toInt());
    }
    EXPECT_EQ(keys.size(), 2 * PerStation) << "every design its own key";

    for (const char* table : {"work", "archive"}) {
        QSqlQuery q(seed.Database());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT \"Costumer\", \"Data\", %1 FROM %2")
                               .arg(QString(table) == "work" ? "\"WID\"" : "0", table)));
        QSet<QString> costumers;
        int rows = 0;
        while (q.next()) {
            ++rows;
            const QByteArray data = q.value(1).toByteArray();
            ASSERT_EQ(data.size(), static_cast<int>(sizeof(FakeRecord))) << table;
            FakeRecord rec;
            std::memcpy(&rec, data.constData(), sizeof rec);
            EXPECT_EQ(QString(rec.Costumer), q.value(0).toString()) << table;
            // Packed fields are copied out before they are compared (no reference to them).
            const int boxCount = rec.BoxCount;
            const int uid = rec.UID;
            EXPECT_EQ(QString(rec.Costumer).section(' ', 1).toInt(), boxCount) << table;
            EXPECT_TRUE(keys.contains(uid)) << table << " record carries its key";
            if (QString(table) == "work") {
                EXPECT_EQ(uid, q.value(2).toInt());
            }
            costumers.insert(q.value(0).toString());
        }
        EXPECT_EQ(rows, 2 * PerStation) << table;
        EXPECT_EQ(costumers.size(), 2 * PerStation) << table;
    }
}

} // namespace
