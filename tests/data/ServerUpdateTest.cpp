// The update of a new release against the server: once per release for the workshop, in
// one transaction, after the four tables were copied into a backup schema named by the
// date; the catalog keeps the user's edits, customers and archive are kept, the work list
// becomes the shipped one. A failure anywhere leaves the server as it was.
#include "EngineFixture.h"
#include "PgCluster.h"
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "data/DataBaseCopy.h"
#include "data/ServerDataBaseUpdate.h"
#include "data/ServerSchema.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using namespace updatefixture;
using testsupport::PgCluster;

class ServerUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::MakeScratchDir("server-update");
        // The workshop's database: a catalog edit, ten customers, three archived boxes and
        // two work-list rows, moved to the server.
        WriteDataBase(dir + "Old.db",
                      QStringList{"UPDATE data SET Cost = 777770000, Item = "
                                  "'Доска своя' WHERE DID = 5",
                                  "UPDATE data SET Comments = NULL WHERE DID = 6",
                                  "INSERT INTO work (Costumer) VALUES ('Старый')",
                                  "INSERT INTO work (Costumer) VALUES ('Старый 2')"} +
                          CostumerRows(1, 10) + ArchiveRows(1, 3, 40192));
        server = MakeTestServerDatabase();
        ASSERT_TRUE(connection.OpenServer(server)) << connection.ErrorText().toStdString();
        DataConnection old;
        ASSERT_TRUE(old.Open(dir + "Old.db"));
        DataBaseCopy copy(old, connection);
        ASSERT_TRUE(copy.Run()) << copy.ErrorText().toStdString();
        // The release's shipped database: its own catalog, two customers, an empty work list.
        WriteDataBase(dir + "New.db",
                      QStringList{"UPDATE data SET Comments = 'новое' WHERE DID = 6",
                                  "DELETE FROM data WHERE DID = 68"} +
                          CostumerRows(101, 2));
    }

    QVariant Scalar(const QString& sql) {
        QSqlQuery q(connection.Database());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }
    QStringList Texts(const QString& sql) {
        QStringList texts;
        QSqlQuery q(connection.Database());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next())
            texts << q.value(0).toString();
        return texts;
    }
    UpdateOutcome Run(RecordingProgress& progress, const QString& release = "3.0.0") {
        ServerDataBaseUpdate update(dir, server, release, progress);
        return update.UpdateApp();
    }

    QString dir;
    ServerSettings server;
    DataConnection connection;
};

TEST_F(ServerUpdateTest, MergesOncePerReleaseAfterABackupNamedByTheDate) {
    const QStringList oldArchive = Texts("SELECT md5(\"Data\") FROM archive ORDER BY \"BUID\"");
    EXPECT_TRUE(ServerDataBaseUpdate::IsDue(dir, server, "3.0.0", false));
    RecordingProgress progress;
    ASSERT_EQ(Run(progress), UpdateOutcome::Done)
        << (progress.critical.empty() ? "" : progress.critical[0].toStdString());
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(progress.errors, 0);

    // Catalog: the shipped rows with the user's non-empty values; the row only the old
    // database had is gone; keys stay the shipped ones.
    EXPECT_EQ(Scalar("SELECT count(*) FROM data").toInt(), 54);
    EXPECT_EQ(Scalar("SELECT \"Item\" || ' ' || \"Cost\" FROM data WHERE \"DID\" = 5").toString(),
              QStringLiteral("Доска своя 77777.0000"));
    EXPECT_EQ(Scalar("SELECT \"Comments\" FROM data WHERE \"DID\" = 6").toString(),
              QStringLiteral("новое"));
    // Customers: the shipped two, then the ten old ones under new keys.
    const QStringList costumers = Texts("SELECT \"Item\" FROM costumers ORDER BY \"CID\"");
    ASSERT_EQ(costumers.size(), 12);
    EXPECT_TRUE(costumers[0].endsWith("101") && costumers[2].endsWith("1") &&
                costumers[11].endsWith("10"))
        << costumers.join(',').toStdString();
    EXPECT_GT(Scalar("SELECT min(\"CID\") FROM costumers").toInt(), 10);
    EXPECT_EQ(Texts("SELECT md5(\"Data\") FROM archive ORDER BY \"BUID\""), oldArchive);
    EXPECT_EQ(Scalar("SELECT count(*) FROM work").toInt(), 0) << "the shipped work list";

    // The old rows, work list included, in the backup schema of today.
    const QString backup = "backup_" + QDate::currentDate().toString("yyyyMMdd");
    EXPECT_EQ(Scalar("SELECT count(*) FROM " + backup + ".work").toInt(), 2);
    EXPECT_EQ(Scalar("SELECT count(*) FROM " + backup + ".costumers").toInt(), 10);
    EXPECT_EQ(Scalar("SELECT \"Cost\"::text FROM " + backup + ".data WHERE \"DID\" = 5").toString(),
              "77777.0000");
    EXPECT_EQ(ServerRelease(connection.Database()), "3.0.0");

    // Every other workstation starting this release finds nothing to do.
    EXPECT_FALSE(ServerDataBaseUpdate::IsDue(dir, server, "3.0.0", false));
    RecordingProgress again;
    EXPECT_EQ(Run(again), UpdateOutcome::Done);
    EXPECT_EQ(Scalar("SELECT count(*) FROM costumers").toInt(), 12);
    EXPECT_EQ(Scalar("SELECT count(*) FROM information_schema.schemata WHERE schema_name LIKE "
                     "'backup_%'")
                  .toInt(),
              1);
    // The next release backs up again, under a second name that day.
    EXPECT_TRUE(ServerDataBaseUpdate::IsDue(dir, server, "3.0.1", false));
    RecordingProgress next;
    ASSERT_EQ(Run(next, "3.0.1"), UpdateOutcome::Done);
    EXPECT_EQ(Scalar("SELECT count(*) FROM " + backup + "_2.costumers").toInt(), 12);
    EXPECT_EQ(Scalar("SELECT count(*) FROM costumers").toInt(), 14);
}

TEST_F(ServerUpdateTest, AFailureLeavesTheServerAsItWas) {
    // The old archive rows cannot go back in: the whole update is undone.
    ASSERT_TRUE(PgCluster::Shared().Exec(server.database,
                                         "ALTER TABLE archive ADD CONSTRAINT small CHECK "
                                         "(\"Cost\" < 2) NOT VALID"));
    RecordingProgress progress;
    EXPECT_EQ(Run(progress), UpdateOutcome::Failed);
    EXPECT_EQ(progress.errors, 1);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].startsWith(QStringLiteral("Ошибка слияния таблицы archive: ")))
        << progress.critical[0].toStdString();
    EXPECT_TRUE(LogMessages(dir + "updatedata.log")
                    .contains(QStringLiteral("Обновление отменено, база на сервере не изменена")));
    EXPECT_EQ(Scalar("SELECT \"Cost\"::text FROM data WHERE \"DID\" = 5").toString(), "77777.0000");
    EXPECT_EQ(Scalar("SELECT count(*) FROM data").toInt(), 55);
    EXPECT_EQ(Scalar("SELECT count(*) FROM costumers").toInt(), 10);
    EXPECT_EQ(Scalar("SELECT count(*) FROM work").toInt(), 2);
    EXPECT_EQ(Scalar("SELECT count(*) FROM information_schema.schemata WHERE schema_name LIKE "
                     "'backup_%'")
                  .toInt(),
              0);
    EXPECT_EQ(ServerRelease(connection.Database()), "");
    EXPECT_TRUE(ServerDataBaseUpdate::IsDue(dir, server, "3.0.0", false));
}

} // namespace
