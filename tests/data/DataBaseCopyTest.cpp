// drevar-dbcopy: a Data.db moved to the server and back equals the original row for row,
// stored records byte for byte, with each table's highest key ever given; a target that
// holds rows is refused and left as it was.
#include "data/DataBaseCopy.h"
#include "EngineFixture.h"
#include "PgCluster.h"
#include "TestSupport.h"
#include "data/DefaultDataBase.h"
#include "data/Schema.h"
#include "data/TableView.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

using testsupport::PgCluster;

// Exit code and merged output of one run of the copy program. These tests expect 0 on success, 2
// when the target holds rows, and 1 for a refused source or target.
struct RunResult {
    int code;
    QString output;
};

// Starts the built copy program with the source and the target as its two arguments and waits up
// to two minutes. If the wait fails, the expectation fails but the code and text are still
// returned.
RunResult RunCopy(const QString& from, const QString& to) {
    QProcess p;
    // Merged channels, so the texts the tests search for are found whether the program writes them
    // to stdout or stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(DREVAR_DBCOPY), {from, to});
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

// The URI carries no password. A URI that holds one is refused with code 1, as the second test
// shows.
QString Uri(const ServerSettings& s) {
    return QStringLiteral("postgresql://%1@%2:%3/%4")
        .arg(s.user, s.host, QString::number(s.port), s.database);
}

// Every row of every table in key order, and the key counters, as SQLite holds them.
QList<QVariantList> Contents(const QString& path) {
    DataConnection c;
    EXPECT_TRUE(c.Open(path)) << c.ErrorText().toStdString();
    QList<QVariantList> rows;
    QSqlQuery q(c.Database());
    for (const TableSchema* t : AllTableSchemas()) {
        // ORDER BY 1 sorts by the first column, so two files with the same rows give the same list
        // whatever order the rows are stored in.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(t->name)));
        while (q.next()) {
            // Each row starts with its table name, so a mismatch in the round-trip test can name
            // the table from before[i][0].
            QVariantList row{t->name};
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            rows << row;
        }
    }
    // sqlite_sequence keeps each table's highest key ever given, so deleted keys still count in
    // the comparison.
    EXPECT_TRUE(q.exec("SELECT name, seq FROM sqlite_sequence ORDER BY name"));
    while (q.next())
        rows << QVariantList{"sqlite_sequence", q.value(0), q.value(1)};
    return rows;
}

// A Data.db with the default catalog and user rows of every kind: Cyrillic, empty values,
// extreme and negative currency, stored records of each family's length, and work-list
// keys given and deleted again (so the highest key ever given is above the highest present).
QString MakeWorkshopDataBase(const QString& dir) {
    // dir is joined without a separator, so it must already end with one.
    const QString path = dir + "Data.db";
    EXPECT_TRUE(RestoreDefaultDataBase(path));
    DataConnection c;
    EXPECT_TRUE(c.Open(path));
    TableView archive(c.Database(), ArchiveTableSchema());
    TableView work(c.Database(), WorkTableSchema());
    TableView costumers(c.Database(), CostumersTableSchema());
    EXPECT_TRUE(archive.Open() && work.Open() && costumers.Open());
    // The three lengths cycle with i % 3; for example, i = 4 gives a record of 20815 bytes.
    const int sizes[] = {40192, 20815, 79220};
    for (int i = 0; i < 30; ++i) {
        QByteArray record(sizes[i % 3], '\0');
        for (int b = 0; b < record.size(); ++b)
            record[b] = static_cast<char>((b * 31 + i * 7) ^ (b >> 8));
        archive.Insert();
        // Every fourth row (i = 0, 4, 8…) stores a null customer, to check that empty values
        // survive.
        archive.SetValue("Costumer", i % 4 == 0
                                         ? QVariant()
                                         : QVariant(QStringLiteral("ООО «Ёлка» №%1").arg(i)));
        archive.SetDateTime("CreateDate",
                            QDateTime(QDate(2024, 1 + i % 12, 1 + i), QTime(i % 24, 5, 6, i)));
        // Only row 1 is negative; the other costs grow with i, up to about 35.8 million at i = 29.
        archive.SetCurrency("Cost", i == 1 ? -12345.6789L : 1234567.8912L * i);
        archive.SetCurrency("L", 12.34567L + i);
        archive.SetValue("BoxType", "VIII-1");
        archive.SetBlob("Data", record);
        EXPECT_TRUE(archive.Post()) << archive.ErrorText().toStdString();
        work.Insert();
        work.SetCurrency("Weight", 0.0001L * i);
        work.SetDateTime("CreateDate", QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 999)));
        // Work records are cut to 20815 bytes, so the shortest records go in whole.
        work.SetBlob("Data", record.left(20815));
        EXPECT_TRUE(work.Post());
        costumers.Insert();
        // Appends i copies of one Cyrillic letter, so the names grow longer row by row.
        costumers.SetValue("Item", QStringLiteral("Заказчик ") + QString(i, QChar(0x0416)));
        // Odd rows get a null comment; even rows get a quote, a backslash, % and _, which must
        // come back unchanged.
        costumers.SetValue("Comment",
                           i % 2 ? QVariant() : QVariant(QStringLiteral("O'Brien \\ %_")));
        EXPECT_TRUE(costumers.Post());
    }
    // After this, 25 work rows remain, while the highest key given stays at 30.
    for (int i = 0; i < 5; ++i) { // the last five work rows deleted again
        work.Last();
        EXPECT_TRUE(work.Delete());
    }
    return path;
}

TEST(DataBaseCopyTest, FileToServerAndBackEqualsTheOriginal) {
    const QString dir = testsupport::MakeScratchDir("dbcopy");
    const QString original = MakeWorkshopDataBase(dir);
    const ServerSettings server = PgCluster::Shared().CreateDatabase("dbcopy_round_trip");
    ASSERT_TRUE(PgCluster::Shared().Running());

    const RunResult up = RunCopy(original, Uri(server));
    ASSERT_EQ(up.code, 0) << up.output.toStdString();
    // 140 rows in all: the 55 default catalog rows, then 30 archive, 25 work and 30 customer rows.
    EXPECT_TRUE(up.output.contains(QStringLiteral("Скопировано строк: %1").arg(55 + 30 + 25 + 30)))
        << up.output.toStdString();
    const RunResult down = RunCopy(Uri(server), dir + "Back.db");
    ASSERT_EQ(down.code, 0) << down.output.toStdString();

    const QList<QVariantList> before = Contents(original);
    const QList<QVariantList> after = Contents(dir + "Back.db");
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        ASSERT_EQ(before[i], after[i])
            << "row " << i << " of " << before[i][0].toString().toStdString();
    EXPECT_TRUE(before.contains(QVariantList{"sqlite_sequence", "work", 30}));

    // On the server the next work-list key is above every key ever given, not just present.
    DataConnection c;
    ASSERT_TRUE(c.OpenServer(server));
    TableView work(c.Database(), WorkTableSchema());
    ASSERT_TRUE(work.Open());
    EXPECT_EQ(work.RecordCount(), 25);
    work.Insert();
    ASSERT_TRUE(work.Post()) << work.ErrorText().toStdString();
    // A key of 31 rather than 26 shows the server's counter was set from the highest key ever
    // given.
    EXPECT_EQ(work.PostedKey(), 31);
}

TEST(DataBaseCopyTest, TargetHoldingRowsOrAFileThereIsRefusedAndLeftAsItWas) {
    const QString dir = testsupport::MakeScratchDir("dbcopy-refused");
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "Data.db"));
    const ServerSettings server = PgCluster::Shared().CreateDatabase("dbcopy_refused");
    ASSERT_EQ(RunCopy(dir + "Data.db", Uri(server)).code, 0);
    // One row is inserted directly, so the server database now holds rows.
    ASSERT_TRUE(PgCluster::Shared().Exec("dbcopy_refused", "INSERT INTO work DEFAULT VALUES"));

    const RunResult again = RunCopy(dir + "Data.db", Uri(server));
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.output.contains(QStringLiteral("Таблица \"data\" базы назначения не пуста")))
        << again.output.toStdString();
    DataConnection c;
    ASSERT_TRUE(c.OpenServer(server));
    QSqlQuery q(c.Database());
    ASSERT_TRUE(q.exec("SELECT (SELECT count(*) FROM data), (SELECT count(*) FROM work)") &&
                q.next());
    // Still 55 catalog rows and the single inserted work row, so the refused run wrote nothing.
    EXPECT_EQ(q.value(0).toInt(), 55);
    EXPECT_EQ(q.value(1).toInt(), 1);

    // The target file already exists, so the copy is refused with code 1.
    EXPECT_EQ(RunCopy(Uri(server), dir + "Data.db").code, 1)
        << "an existing file is never overwritten";
    EXPECT_EQ(RunCopy(dir + "Data.db", "postgresql://u:secret@/x").code, 1)
        << "no password in the URI";
    // A source file that does not exist also gives code 1.
    EXPECT_EQ(RunCopy(dir + "Missing.db", dir + "Other.db").code, 1);
}

} // namespace
