// The database update, on both engines from one table of cases: the merge of catalog,
// customers and archive, the old data set aside, and the failures that must leave the
// working database as it was. Then the cases only one engine has: the file steps (first
// installation, renames, old column shapes) and the server's once-per-release backup.
#include "data/DataBaseUpdate.h"
#include "DiskFaults.h"
#include "EngineFixture.h"
#include "EngineStore.h"
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "data/ServerDataBaseUpdate.h"
#include "data/ServerSchema.h"
#include "data/UpdateFiles.h"
#include "data/UpdateLog.h"
#include "model/IniFile.h"
#include "model/ProgramPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace updatefixture;

namespace {

struct Folder {
    explicit Folder(const char* name) : app(testsupport::MakeScratchDir(name)) {}
    QString app;
    QString Data() const { return DataBasePath(app); }
    QString New() const { return NewDataBasePath(app); }
    QString Log() const { return app + "updatedata.log"; }
};

// The first value of a query, or an invalid value when it gives no row.
QVariant First(const QString& path, const QString& sql) {
    const auto values = Column(path, sql);
    return values.empty() ? QVariant() : values.front();
}

int CountOf(const QStringList& list, const QString& text) {
    return static_cast<int>(list.count(text));
}

// SQLite only (here to the end of the file steps): the update of a file renames files; the
// server's tables are updated in place.
TEST(DataBaseUpdateFileTest, FirstInstallationRenamesTheShippedDatabase) {
    Folder f("update-first");
    WriteDataBase(f.New());
    const QByteArray shipped = FileBytes(f.New());
    RecordingProgress progress;
    DataBaseUpdate update(f.app, progress);
    EXPECT_EQ(update.UpdateApp(), UpdateOutcome::Done);
    EXPECT_FALSE(QFileInfo::exists(f.New()));
    EXPECT_EQ(FileBytes(f.Data()), shipped);
    EXPECT_EQ(LogMessages(f.Log()),
              QStringList({"Инициализация...", "Файл старой БД отсутствует.",
                           "Файл \"" + f.New() + " переименнован в " + f.Data()}));
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(progress.errors, 0);
    EXPECT_EQ(progress.shown.back(), "Файл \"" + f.New() + " переименнован в " + f.Data());
    // The log is an INI file the program's own reader takes.
    IniFile ini(f.Log());
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadSection("Log").size(), 3);
}

// A link to a share that is not mounted is no missing database: the shipped one must not
// take its name, and the link stays for the day the share is back.
TEST(DataBaseUpdateFileTest, ADanglingLinkIsAnErrorOfItsOwnAndStaysALink) {
    Folder f("update-dangling");
    WriteDataBase(f.New());
    const QByteArray shipped = FileBytes(f.New());
    ASSERT_TRUE(QFile::link(f.app + "share/Data.db", f.Data()));
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Failed);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].startsWith("Файл базы данных недоступен: \"" + f.Data()))
        << progress.critical[0].toStdString();
    EXPECT_TRUE(progress.critical[0].contains(f.app + "share/Data.db"));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(QFileInfo(f.Data()).symLinkTarget(), f.app + "share/Data.db");
    EXPECT_EQ(FileBytes(f.New()), shipped);
}

// The first three catalog keys of the default database.
struct Dids {
    int first, second, third;
};

Dids DefaultDids() {
    static const Dids dids = [] {
        const QString dir = testsupport::MakeScratchDir("update-dids");
        WriteDataBase(dir + "Data.db");
        const auto keys = Column(dir + "Data.db", "SELECT DID FROM data ORDER BY DID LIMIT 3");
        EXPECT_EQ(keys.size(), 3u);
        QDir(dir).removeRecursively();
        return Dids{keys.at(0).toInt(), keys.at(1).toInt(), keys.at(2).toInt()};
    }();
    return dids;
}

// The user's changes to the default database: catalog edits (the first item renamed with an
// empty price, the second repriced, a user item 9001, the third deleted), ten customers,
// five archived boxes, a work row.
QStringList OldDataStatements() {
    const Dids d = DefaultDids();
    QStringList sql{QString("UPDATE data SET Item = 'Доска пользователя', Cost = NULL, Unit = "
                            "'шт' WHERE DID = %1")
                        .arg(d.first),
                    QString("UPDATE data SET Cost = 777700 WHERE DID = %1").arg(d.second),
                    QString("DELETE FROM data WHERE DID = %1").arg(d.third),
                    "INSERT INTO data (DID, Item, Unit, Cost, TID) VALUES (9001, 'Своё', 'м', "
                    "10000, 1)",
                    "INSERT INTO work (Costumer, L, W, H) VALUES ('старая работа', 1, 2, 3)"};
    return sql << CostumerRows(1, 10) << ArchiveRows(1, 5, 20000);
}

void WriteOldDataBase(const QString& path) {
    WriteDataBase(path, OldDataStatements());
}

void WriteShippedDataBase(const QString& path) {
    WriteDataBase(path, QStringList{"INSERT INTO costumers (Item, Comment) VALUES "
                                    "('Поставщик А', NULL)",
                                    "INSERT INTO costumers (Item, Comment) VALUES "
                                    "('Поставщик Б', 'б')",
                                    "INSERT INTO work (Costumer, L, W, H) VALUES "
                                    "('новая работа', 4, 5, 6)"});
}

// A shipped archive table that refuses every new row: the merge fails with the engine's
// message, and the answer to the question decides whether the update goes on.
void WriteRefusingShippedDataBase(const QString& path) {
    WriteDataBase(path, {"CREATE TRIGGER refuse BEFORE INSERT ON archive BEGIN "
                         "SELECT RAISE(ABORT, 'архив закрыт'); END"});
}

QStringList Texts(const std::vector<QVariant>& values) {
    QStringList texts;
    for (const QVariant& v : values)
        texts << v.toString();
    return texts;
}

// The working database of either engine holds the user's data; New.db lies beside the program.
class EngineUpdateTest : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override {
        store = std::make_unique<EngineStore>(GetParam());
        store->Fill(OldDataStatements());
    }
    bool OnServer() const { return GetParam() == SqlEngine::Postgres; }
    QString New() const { return NewDataBasePath(store->Dir()); }
    QString Log() const { return store->Dir() + "updatedata.log"; }
    // The columns of the user's data, read as the program reads them, row by row in key order.
    QStringList UserData() {
        const QString catalog = QString("SELECT \"Item\" || '|' || \"Unit\" || '|' || %1 FROM data "
                                        "WHERE \"DID\" = %2")
                                    .arg(store->Read("data", "Cost"))
                                    .arg(DefaultDids().first);
        return Texts(store->Column(catalog)) +
               Texts(store->Column("SELECT \"Item\" FROM costumers ORDER BY \"CID\"")) +
               Texts(store->Column("SELECT \"Costumer\" FROM work ORDER BY \"WID\""));
    }

    std::unique_ptr<EngineStore> store;
};

TEST_P(EngineUpdateTest, MergeKeepsTheUsersDataAndSetsTheOldDataAside) {
    const Dids d = DefaultDids();
    WriteShippedDataBase(New());
    const QString byKey = " FROM data WHERE \"DID\" = %1";
    const QString cost = store->Read("data", "Cost");
    const auto shippedFirstCost = Column(New(), "SELECT Cost" + byKey.arg(d.first));
    const QVariant shippedThird = First(New(), "SELECT Item" + byKey.arg(d.third));
    ASSERT_FALSE(shippedThird.isNull());
    const int shippedItems = static_cast<int>(Column(New(), "SELECT DID FROM data").size());
    const QString archive = QString("SELECT %1 FROM archive ORDER BY \"BUID\"");
    const QString archiveText =
        archive.arg("\"Costumer\" || '|' || " + store->Read("archive", "CreateDate") +
                    " || '|' || " + store->Read("archive", "Cost") + " || '|' || \"BoxType\"");
    const auto oldArchiveText = store->Column(archiveText);
    const auto oldRecords = store->Column(archive.arg("\"Data\""));
    ASSERT_EQ(oldRecords.size(), 5u);

    RecordingProgress progress;
    EXPECT_EQ(store->Update(progress), UpdateOutcome::Done);
    EXPECT_EQ(progress.errors, 0);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_TRUE(progress.critical.empty());
    EXPECT_FALSE(QFileInfo::exists(store->Dir() + "Data.db.merge"));

    // Catalog: the old values where the old row has them, the shipped price where it is
    // empty, the user's own item dropped, the item the user deleted back as shipped.
    EXPECT_EQ(store->Column("SELECT \"Item\" || '|' || \"Unit\"" + byKey.arg(d.first)),
              std::vector<QVariant>{"Доска пользователя|шт"});
    ASSERT_EQ(shippedFirstCost.size(), 1u);
    EXPECT_FALSE(shippedFirstCost[0].isNull());
    const auto firstCost = store->Column("SELECT " + cost + byKey.arg(d.first));
    ASSERT_EQ(firstCost.size(), 1u);
    EXPECT_EQ(firstCost[0].toLongLong(), shippedFirstCost[0].toLongLong());
    const auto secondCost = store->Column("SELECT " + cost + byKey.arg(d.second));
    ASSERT_EQ(secondCost.size(), 1u);
    EXPECT_EQ(secondCost[0].toLongLong(), 777700);
    EXPECT_TRUE(store->Column("SELECT \"DID\" FROM data WHERE \"DID\" = 9001").empty());
    EXPECT_EQ(store->Column("SELECT \"DID\" FROM data").size(), size_t(shippedItems));
    EXPECT_EQ(store->Column("SELECT \"Item\"" + byKey.arg(d.third)),
              std::vector<QVariant>{shippedThird});
    const QStringList log = LogMessages(Log());
    EXPECT_EQ(CountOf(log, "Не нашёл в старой таблице запись под ID " + QString::number(d.third)),
              1);
    EXPECT_EQ(CountOf(log, "Слияние записи с DID=" + QString::number(d.first)), 1);

    // Customers: the two shipped ones first, then the ten old ones, each under a new key.
    QStringList costumers{"Поставщик А", "Поставщик Б"};
    for (int i = 1; i <= 10; ++i) {
        costumers << QString("Клиент %1").arg(i);
        EXPECT_NE(store->Column(QString("SELECT \"CID\" FROM costumers WHERE \"Item\" = "
                                        "'Клиент %1'")
                                    .arg(i)),
                  std::vector<QVariant>{qlonglong(i)});
    }
    EXPECT_EQ(Texts(store->Column("SELECT \"Item\" FROM costumers ORDER BY \"CID\"")), costumers);
    EXPECT_EQ(Texts(store->Column("SELECT \"Comment\" FROM costumers WHERE \"Item\" = "
                                  "'Клиент 10'")),
              QStringList{"заметка 10"});
    // Archive: every box with its whole record; the work list is the shipped one.
    EXPECT_EQ(store->Column(archiveText), oldArchiveText);
    EXPECT_EQ(store->Column(archive.arg("\"Data\"")), oldRecords);
    EXPECT_EQ(Texts(store->Column("SELECT \"Costumer\" || '|' || " + store->Read("work", "L") +
                                  " FROM work")),
              QStringList{"новая работа|4"});

    // The old data, old work list included, set aside.
    EXPECT_EQ(Texts(store->KeptColumn("SELECT \"Costumer\" FROM %1", "work")),
              QStringList{"старая работа"});
    EXPECT_EQ(store->KeptColumn("SELECT \"Item\" FROM %1", "costumers").size(), 10u);
    EXPECT_EQ(store->KeptColumn("SELECT \"Data\" FROM %1 ORDER BY \"BUID\"", "archive"),
              oldRecords);
}

TEST_P(EngineUpdateTest, MissingShippedDatabaseShowsTheErrorAndChangesNothing) {
    const QStringList before = UserData();
    RecordingProgress progress;
    EXPECT_EQ(store->Update(progress), UpdateOutcome::Failed);
    EXPECT_EQ(LogMessages(Log()),
              QStringList({"Инициализация...", "Файл \"" + New() + "\" не существует."}));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(progress.ends, 0);
    EXPECT_EQ(UserData(), before);
}

TEST_P(EngineUpdateTest, UnreachableOldDatabaseIsACriticalErrorAndChangesNothing) {
    WriteShippedDataBase(New());
    const QByteArray shipped = FileBytes(New());
    const QString reason = store->MakeNotADatabase();
    RecordingProgress progress;
    EXPECT_EQ(store->Update(progress), UpdateOutcome::Failed);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].startsWith("Не могу подключиться к базе данных: \r\n"));
    EXPECT_TRUE(progress.critical[0].contains(reason, Qt::CaseInsensitive))
        << progress.critical[0].toStdString();
    const QStringList log = LogMessages(Log());
    ASSERT_EQ(log.size(), 2);
    // Line breaks inside a message become blanks in the one-line INI value.
    EXPECT_TRUE(log[1].startsWith("Не могу подключиться к базе данных: "));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(FileBytes(New()), shipped);
}

// The archive refuses every row: the update stops with the engine's message (the file update
// after the user chose to stop at its question), and the working database is as it was.
TEST_P(EngineUpdateTest, ARefusedRowLeavesTheWorkingDatabaseAsItWas) {
    if (OnServer()) {
        WriteShippedDataBase(New());
        store->Exec({"CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'архив закрыт'; END $$",
                     "CREATE TRIGGER refuse BEFORE INSERT ON archive FOR EACH ROW EXECUTE "
                     "FUNCTION refuse()"});
    } else {
        WriteRefusingShippedDataBase(New());
    }
    const QStringList before = UserData();
    const QByteArray shipped = FileBytes(New());
    RecordingProgress progress;
    progress.abortAnswer = true;
    EXPECT_EQ(store->Update(progress), OnServer() ? UpdateOutcome::Failed : UpdateOutcome::Aborted);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].contains("архив закрыт"))
        << progress.critical[0].toStdString();
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(progress.ends, 0);
    EXPECT_EQ(UserData(), before);
    EXPECT_EQ(store->Column("SELECT \"BUID\" FROM archive").size(), 5u);
    EXPECT_EQ(FileBytes(New()), shipped);
    EXPECT_FALSE(QFileInfo::exists(store->Dir() + "Data.db_old_1"));
    EXPECT_FALSE(QFileInfo::exists(store->Dir() + "Data.db.merge"));
    if (OnServer()) {
        EXPECT_TRUE(store
                        ->Column("SELECT 1 FROM information_schema.schemata WHERE schema_name "
                                 "LIKE 'backup_%'")
                        .empty());
    }
}

INSTANTIATE_FOR_BOTH_ENGINES(EngineUpdateTest);

TEST(DataBaseUpdateFileTest, OldDatabaseTakesTheFirstFreeNumberWithItsBytes) {
    Folder f("update-old3");
    WriteOldDataBase(f.Data());
    WriteShippedDataBase(f.New());
    const QByteArray old = FileBytes(f.Data());
    for (const char* name : {"Data.db_old_1", "Data.db_old_2"}) {
        QFile file(f.app + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(updatefiles::NextOldDataBaseName(f.Data()), f.Data() + "_old_3");
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_EQ(FileBytes(f.Data() + "_old_3"), old);
    EXPECT_FALSE(QFileInfo::exists(f.Data() + "_old_4"));
    EXPECT_EQ(FileBytes(f.Data() + "_old_1"), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(f.New()));
    // Ten steps, one log line per appended row, the rows of the last merge counted.
    EXPECT_EQ(progress.steps, 10);
    const QStringList log = LogMessages(f.Log());
    EXPECT_EQ(CountOf(log, "Добавлена запись в новую базу"), 15);
    EXPECT_EQ(log.back(), "Файл \"" + f.New() + " переименнован в " + f.Data());
    EXPECT_EQ(progress.lastRow, 5);
    EXPECT_EQ(progress.lastTotal, 5);
}

// SQLite only: an old file may have an older table shape; the server's tables are always
// made by the program.
TEST(DataBaseUpdateFileTest, MissingOldColumnIsLoggedForEveryMatchedRowAndTheUpdateCompletes) {
    Folder f("update-nowid");
    WriteDataBase(f.Data(), {"UPDATE data SET Item = 'своё имя' WHERE DID = "
                             "(SELECT min(DID) FROM data)",
                             "ALTER TABLE data DROP COLUMN WID"});
    WriteShippedDataBase(f.New());
    const auto matched = Column(f.Data(), "SELECT DID FROM data");
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    const QString line =
        "Ошибка слияния поля. Таблицы: data<->data. Поле: WID. #Поле не найдено в таблице data";
    EXPECT_EQ(CountOf(LogMessages(f.Log()), line), static_cast<int>(matched.size()));
    EXPECT_EQ(First(f.Data(), "SELECT Item FROM data WHERE DID = (SELECT min(DID) FROM data)"),
              QVariant("своё имя"));
    EXPECT_EQ(progress.errors, 0);
}

// SQLite only: as above, an older table shape.
TEST(DataBaseUpdateFileTest, RefusedValueSkipsOnlyThatColumn) {
    Folder f("update-refused");
    // An old customers table without the length limit holds a name the new one refuses.
    WriteDataBase(f.Data(), {"DROP TABLE costumers",
                             "CREATE TABLE costumers (CID INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "Item TEXT, Comment TEXT)",
                             "INSERT INTO costumers (Item, Comment) VALUES (printf('%.300c', "
                             "'я'), 'длинное имя')",
                             "INSERT INTO costumers (Item, Comment) VALUES ('Обычный', 'к')"});
    WriteDataBase(f.New());
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    const QStringList log = LogMessages(f.Log());
    const QString prefix = "Ошибка слияния поля. Таблицы: costumers<->costumers. Поле: Item. #";
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const QString& m) { return m.startsWith(prefix); }),
              1);
    EXPECT_EQ(Column(f.Data(), "SELECT ifnull(Item, '-') || '|' || Comment FROM costumers"),
              std::vector<QVariant>({"-|длинное имя", "Обычный|к"}));
}

// A link that works: the merged file replaces the link's target, the old one stays beside it.
TEST(DataBaseUpdateFileTest, AWorkingLinkIsUpdatedAtItsTargetAndStaysALink) {
    Folder f("update-link");
    ASSERT_TRUE(QDir().mkpath(f.app + "share"));
    const QString target = f.app + "share/Data.db";
    WriteOldDataBase(target);
    const QByteArray old = FileBytes(target);
    WriteShippedDataBase(f.New());
    ASSERT_TRUE(QFile::link(target, f.Data()));
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_EQ(QFileInfo(f.Data()).symLinkTarget(), target);
    EXPECT_EQ(FileBytes(target + "_old_1"), old);
    EXPECT_EQ(Column(f.Data(), "SELECT BUID FROM archive").size(), 5u);
}

// SQLite only (the server's update is one transaction and asks nothing; it rolls back):
// "Нет" to the question goes on, but the merged file replaces Data.db only when it passes
// the check; a shipped file that fails moves aside so the next start is clean.
TEST(DataBaseUpdateFileTest, NothingWorseThanTheOldDatabaseTakesItsName) {
    struct Case {
        const char* name;
        std::function<void(const QString& newDb)> ship;
        const char* problem; // in the message
    };
    const auto bytes = [](const QByteArray& content) {
        return [content](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(content), content.size());
        };
    };
    const Case cases[] = {
        {"archive rows refused", WriteRefusingShippedDataBase,
         "0 записей архива вместо 5, что были в старой базе"},
        {"empty New.db", bytes(QByteArray()), "нет таблицы \"data\""},
        {"archive table missing",
         [](const QString& p) { WriteDataBase(p, {"DROP TABLE archive"}); },
         "нет таблицы \"archive\""},
        {"not a database", bytes(QByteArray(8192, 'x')), "file is not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f("update-worse");
        WriteOldDataBase(f.Data());
        c.ship(f.New());
        const QByteArray old = FileBytes(f.Data());
        const QByteArray shipped = FileBytes(f.New());
        RecordingProgress progress;
        progress.abortAnswer = false;
        EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Failed);
        EXPECT_EQ(FileBytes(f.Data()), old);
        // The last message names what was wrong and where the shipped file went.
        ASSERT_FALSE(progress.critical.empty());
        EXPECT_TRUE(progress.critical.back().contains(c.problem, Qt::CaseInsensitive))
            << progress.critical.back().toStdString();
        EXPECT_TRUE(progress.critical.back().contains(f.New() + ".damaged-1"));
        EXPECT_GE(progress.errors, 1);
        EXPECT_EQ(progress.ends, 0);
        // Moved aside once: the next start finds no New.db and opens Data.db as it is.
        EXPECT_FALSE(QFileInfo::exists(f.New()));
        EXPECT_EQ(FileBytes(f.New() + ".damaged-1"), shipped);
        EXPECT_EQ(QDir(f.app).entryList(QDir::Files, QDir::Name),
                  QStringList({"Data.db", "New.db.damaged-1", "updatedata.log"}));
    }
}

TEST(DataBaseUpdateFileTest, GoingOnAfterAFailedMergeCompletesWhenNothingIsLost) {
    Folder f("update-goon");
    // An old file without a customers table and with an empty archive: the merge of the
    // customers fails, and going on loses nothing the check counts.
    WriteDataBase(f.Data(), {"DROP TABLE costumers"});
    WriteShippedDataBase(f.New());
    RecordingProgress progress;
    progress.abortAnswer = false;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_EQ(progress.questions, 1);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_TRUE(QFileInfo::exists(f.Data() + "_old_1"));
    EXPECT_FALSE(QFileInfo::exists(f.New()));
}

// The update against a full disk, a folder it may not change, and a folder where its merge
// file goes: it stops, says why, and leaves every file as it was, with nothing half-written.
TEST(DataBaseUpdateFileTest, AFailingDiskLeavesEveryFileAsItWas) {
    enum class Fault { DiskFull, ReadOnlyFolder, FolderInPlaceOfTheMergeFile };
    struct Case {
        const char* name;
        Fault fault;
        bool firstInstallation;
    };
    const Case cases[] = {
        {"disk full", Fault::DiskFull, false},
        {"read-only folder", Fault::ReadOnlyFolder, false},
        {"read-only folder, first installation", Fault::ReadOnlyFolder, true},
        {"folder in place of the merge file", Fault::FolderInPlaceOfTheMergeFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f("update-fault");
        if (!c.firstInstallation)
            WriteOldDataBase(f.Data());
        WriteShippedDataBase(f.New());
        // The log exists already, so that only the update's own files are at stake.
        {
            QFile log(f.Log());
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        }
        if (c.fault == Fault::FolderInPlaceOfTheMergeFile) {
            ASSERT_TRUE(QDir().mkpath(f.Data() + ".merge"));
        }
        const QByteArray old = FileBytes(f.Data());
        const QByteArray shipped = FileBytes(f.New());
        const QStringList entries = diskfaults::Entries(f.app);
        RecordingProgress progress;
        UpdateOutcome outcome;
        {
            std::unique_ptr<diskfaults::FileSizeLimit> full;
            std::unique_ptr<diskfaults::ReadOnlyPath> readOnly;
            if (c.fault == Fault::DiskFull)
                full = std::make_unique<diskfaults::FileSizeLimit>(shipped.size() / 2);
            if (c.fault == Fault::ReadOnlyFolder) {
                readOnly = std::make_unique<diskfaults::ReadOnlyPath>(f.app);
                if (!readOnly->Active())
                    GTEST_SKIP() << "this system lets the folder be changed";
            }
            outcome = DataBaseUpdate(f.app, progress).UpdateApp();
        }
        EXPECT_EQ(outcome, UpdateOutcome::Failed);
        EXPECT_EQ(progress.errors, 1);
        ASSERT_FALSE(progress.shown.empty());
        if (!c.firstInstallation) {
            EXPECT_EQ(progress.critical.size(), 1u);
        }
        EXPECT_EQ(FileBytes(f.Data()), old);
        EXPECT_EQ(FileBytes(f.New()), shipped);
        EXPECT_EQ(diskfaults::Entries(f.app), entries);
    }
}

// PostgreSQL only: the file update consumes New.db; on the server a release row records the
// update for every workstation, and the old tables go into a backup schema named by the date.
TEST(DataBaseUpdateServerTest, RunsOncePerReleaseAfterABackupNamedByTheDate) {
    EngineStore store(SqlEngine::Postgres);
    store.Fill(CostumerRows(1, 10));
    WriteShippedDataBase(NewDataBasePath(store.Dir()));
    const ServerSettings server = store.Server();
    const auto run = [&](const QString& release) {
        RecordingProgress progress;
        ServerDataBaseUpdate update(store.Dir(), server, release, progress);
        EXPECT_EQ(update.UpdateApp(), UpdateOutcome::Done);
        EXPECT_EQ(progress.ends, 1);
        return update.BackupSchema();
    };
    const auto count = [&](const QString& table) {
        const auto n = store.Column("SELECT count(*) FROM " + table);
        return n.empty() ? -1 : n[0].toInt();
    };
    EXPECT_TRUE(ServerDataBaseUpdate::IsDue(store.Dir(), server, "3.0.0", false));
    const QString backup = "backup_" + QDate::currentDate().toString("yyyyMMdd");
    EXPECT_EQ(run("3.0.0"), backup);
    EXPECT_EQ(count(backup + ".costumers"), 10);
    EXPECT_EQ(count("costumers"), 12);
    DataConnection c;
    ASSERT_TRUE(c.OpenServer(server));
    EXPECT_EQ(ServerRelease(c.Database()), "3.0.0");

    // Every other workstation starting this release finds nothing to do.
    EXPECT_FALSE(ServerDataBaseUpdate::IsDue(store.Dir(), server, "3.0.0", false));
    EXPECT_EQ(run("3.0.0"), QString());
    EXPECT_EQ(count("costumers"), 12);
    EXPECT_EQ(count("information_schema.schemata WHERE schema_name LIKE 'backup_%'"), 1);
    // The next release backs up again, under a second name that day.
    EXPECT_TRUE(ServerDataBaseUpdate::IsDue(store.Dir(), server, "3.0.1", false));
    EXPECT_EQ(run("3.0.1"), backup + "_2");
    EXPECT_EQ(count(backup + "_2.costumers"), 12);
    EXPECT_EQ(count("costumers"), 14);
}

TEST(DataBaseUpdateTest, LogKeysCarryTheTimeAndADistinctCounter) {
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
    EXPECT_EQ(UpdateLog::Key(t, 12), "05.03.2024 14:07:09:042.12");
    EXPECT_NE(UpdateLog::Key(t, 1), UpdateLog::Key(t, 2));

    Folder f("update-keys");
    UpdateLog log;
    ASSERT_TRUE(log.Open(f.Log()));
    for (int i = 0; i < 200; ++i)
        log.Add("сообщение");
    log.Close();
    const QStringList keys = LogKeys(f.Log());
    ASSERT_EQ(keys.size(), 200);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 200);
    EXPECT_TRUE(keys[0].endsWith(".1"));
    EXPECT_TRUE(keys[199].endsWith(".200"));
    // A new update empties the log.
    ASSERT_TRUE(log.Open(f.Log()));
    log.Add("снова");
    log.Close();
    EXPECT_EQ(LogKeys(f.Log()).size(), 1);
}

} // namespace
