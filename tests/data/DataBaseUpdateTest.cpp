// The database update: first installation, the merge of catalog, customers and archive,
// the log, and the failures that must leave the files as they were.
#include "data/DataBaseUpdate.h"
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "data/UpdateFiles.h"
#include "data/UpdateLog.h"
#include "model/IniFile.h"
#include "model/ProgramPaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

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

TEST(DataBaseUpdateTest, FirstInstallationRenamesTheShippedDatabase) {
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

TEST(DataBaseUpdateTest, MissingShippedDatabaseShowsTheErrorAndMovesNothing) {
    Folder f("update-nonew");
    WriteDataBase(f.Data());
    const QByteArray old = FileBytes(f.Data());
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Failed);
    EXPECT_EQ(LogMessages(f.Log()),
              QStringList({"Инициализация...", "Файл \"" + f.New() + "\" не существует."}));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(progress.ends, 0);
    EXPECT_EQ(FileBytes(f.Data()), old);
}

TEST(DataBaseUpdateTest, FailedFirstRenameIsLoggedAndShownAsAnError) {
    Folder f("update-firstfail");
    WriteDataBase(f.New());
    // A dangling link where Data.db goes: the file does not exist, yet the name is taken.
    ASSERT_TRUE(QFile::link(f.app + "nowhere", f.Data()));
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Failed);
    const QStringList log = LogMessages(f.Log());
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(
        log[2].startsWith("Файл \"" + f.New() + " не может быть переименнован в " + f.Data()));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_TRUE(QFileInfo::exists(f.New()));
}

// The first three catalog keys of the default database.
struct Dids {
    int first, second, third;
};

// The old database: catalog edits (the first item renamed with an empty price, the second
// repriced, a user item 9001, the third deleted), ten customers, five archived boxes, a
// work row.
Dids WriteOldDataBase(const QString& path) {
    WriteDataBase(path);
    const auto keys = Column(path, "SELECT DID FROM data ORDER BY DID LIMIT 3");
    EXPECT_EQ(keys.size(), 3u);
    const Dids d{keys.at(0).toInt(), keys.at(1).toInt(), keys.at(2).toInt()};
    QStringList sql{QString("UPDATE data SET Item = 'Доска пользователя', Cost = NULL, Unit = "
                            "'шт' WHERE DID = %1")
                        .arg(d.first),
                    QString("UPDATE data SET Cost = 777700 WHERE DID = %1").arg(d.second),
                    QString("DELETE FROM data WHERE DID = %1").arg(d.third),
                    "INSERT INTO data (DID, Item, Unit, Cost, TID) VALUES (9001, 'Своё', 'м', "
                    "10000, 1)",
                    "INSERT INTO work (Costumer, L, W, H) VALUES ('старая работа', 1, 2, 3)"};
    sql << CostumerRows(1, 10) << ArchiveRows(1, 5, 20000);
    Exec(path, sql);
    return d;
}

void WriteShippedDataBase(const QString& path) {
    WriteDataBase(path, QStringList{"INSERT INTO costumers (Item, Comment) VALUES "
                                    "('Поставщик А', NULL)",
                                    "INSERT INTO costumers (Item, Comment) VALUES "
                                    "('Поставщик Б', 'б')",
                                    "INSERT INTO work (Costumer, L, W, H) VALUES "
                                    "('новая работа', 4, 5, 6)"});
}

TEST(DataBaseUpdateTest, MergeKeepsTheUsersDataAndSetsTheOldFileAside) {
    Folder f("update-merge");
    const Dids d = WriteOldDataBase(f.Data());
    WriteShippedDataBase(f.New());
    const QByteArray old = FileBytes(f.Data());
    const QString byKey = " FROM data WHERE DID = %1";
    const auto shippedFirstCost = Column(f.New(), "SELECT Cost" + byKey.arg(d.first));
    const QVariant shippedThird = First(f.New(), "SELECT Item" + byKey.arg(d.third));
    ASSERT_FALSE(shippedThird.isNull());
    const auto shippedWork = Column(f.New(), "SELECT Costumer || L || W || H FROM work");
    const auto oldArchive =
        Column(f.Data(), "SELECT hex(Data) || Costumer || CreateDate || Cost FROM archive");
    const int shippedItems = static_cast<int>(Column(f.New(), "SELECT DID FROM data").size());

    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_EQ(progress.errors, 0);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(progress.steps, 10);
    EXPECT_TRUE(progress.critical.empty());
    EXPECT_FALSE(QFileInfo::exists(f.New()));
    EXPECT_EQ(FileBytes(f.Data() + "_old_1"), old);

    // Catalog: the old values where the old row has them, the shipped price where it is
    // empty, the user's own item dropped, the item the user deleted back as shipped.
    EXPECT_EQ(First(f.Data(), "SELECT Item || '|' || Unit" + byKey.arg(d.first)),
              QVariant("Доска пользователя|шт"));
    ASSERT_EQ(shippedFirstCost.size(), 1u);
    EXPECT_FALSE(shippedFirstCost[0].isNull());
    EXPECT_EQ(Column(f.Data(), "SELECT Cost" + byKey.arg(d.first)), shippedFirstCost);
    EXPECT_EQ(First(f.Data(), "SELECT Cost" + byKey.arg(d.second)).toLongLong(), 777700);
    EXPECT_TRUE(Column(f.Data(), "SELECT DID FROM data WHERE DID = 9001").empty());
    EXPECT_EQ(Column(f.Data(), "SELECT DID FROM data").size(), size_t(shippedItems));
    const QStringList log = LogMessages(f.Log());
    EXPECT_EQ(CountOf(log, "Не нашёл в старой таблице запись под ID " + QString::number(d.third)),
              1);
    EXPECT_EQ(CountOf(log, "Слияние записи с DID=" + QString::number(d.first)), 1);
    EXPECT_EQ(First(f.Data(), "SELECT Item" + byKey.arg(d.third)), shippedThird);

    // Customers: the two shipped ones keep their keys, the ten old ones follow with new keys.
    EXPECT_EQ(Column(f.Data(), "SELECT Item FROM costumers ORDER BY CID").size(), 12u);
    EXPECT_EQ(First(f.Data(), "SELECT CID FROM costumers WHERE Item = 'Клиент 1'").toInt(), 3);
    EXPECT_EQ(First(f.Data(), "SELECT Comment FROM costumers WHERE Item = 'Клиент 10'"),
              QVariant("заметка 10"));
    // Archive: every box with its whole record; the work list is the shipped one.
    EXPECT_EQ(Column(f.Data(), "SELECT hex(Data) || Costumer || CreateDate || Cost FROM archive"),
              oldArchive);
    EXPECT_EQ(Column(f.Data(), "SELECT Costumer || L || W || H FROM work"), shippedWork);

    EXPECT_EQ(CountOf(log, "Добавлена запись в новую базу"), 15);
    EXPECT_EQ(log.back(), "Файл \"" + f.New() + " переименнован в " + f.Data());
    EXPECT_EQ(progress.lastRow, 5);
    EXPECT_EQ(progress.lastTotal, 5);
    EXPECT_FALSE(QFileInfo::exists(f.app + "Data.db.merge"));
}

TEST(DataBaseUpdateTest, OldDatabaseTakesTheFirstFreeNumber) {
    Folder f("update-old3");
    WriteOldDataBase(f.Data());
    WriteShippedDataBase(f.New());
    for (const char* name : {"Data.db_old_1", "Data.db_old_2"}) {
        QFile file(f.app + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(updatefiles::NextOldDataBaseName(f.Data()), f.Data() + "_old_3");
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_TRUE(QFileInfo::exists(f.Data() + "_old_3"));
    EXPECT_FALSE(QFileInfo::exists(f.Data() + "_old_4"));
    EXPECT_EQ(FileBytes(f.Data() + "_old_1"), QByteArray());
}

TEST(DataBaseUpdateTest, MissingOldColumnIsLoggedForEveryMatchedRowAndTheUpdateCompletes) {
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

TEST(DataBaseUpdateTest, RefusedValueSkipsOnlyThatColumn) {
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

// A shipped archive table that refuses every new row: the merge fails with the engine's
// message, and the answer to the question decides whether the update goes on.
void WriteRefusingShippedDataBase(const QString& path) {
    WriteDataBase(path, {"CREATE TRIGGER refuse BEFORE INSERT ON archive BEGIN "
                         "SELECT RAISE(ABORT, 'архив закрыт'); END"});
}

TEST(DataBaseUpdateTest, AbortAfterAFailedRowLeavesBothFilesUntouched) {
    Folder f("update-abort");
    WriteOldDataBase(f.Data());
    WriteRefusingShippedDataBase(f.New());
    const QByteArray old = FileBytes(f.Data());
    const QByteArray shipped = FileBytes(f.New());
    RecordingProgress progress;
    progress.abortAnswer = true;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Aborted);
    EXPECT_EQ(progress.questions, 1);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].contains("архив закрыт"));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_EQ(progress.ends, 0);
    EXPECT_EQ(FileBytes(f.Data()), old);
    EXPECT_EQ(FileBytes(f.New()), shipped);
    EXPECT_FALSE(QFileInfo::exists(f.Data() + "_old_1"));
    EXPECT_FALSE(QFileInfo::exists(f.app + "Data.db.merge"));
}

TEST(DataBaseUpdateTest, GoingOnAfterAFailedRowKeepsWhatWasMerged) {
    Folder f("update-goon");
    WriteOldDataBase(f.Data());
    WriteRefusingShippedDataBase(f.New());
    RecordingProgress progress;
    progress.abortAnswer = false;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Done);
    EXPECT_EQ(progress.questions, 1);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(Column(f.Data(), "SELECT CID FROM costumers").size(), 10u);
    EXPECT_TRUE(Column(f.Data(), "SELECT BUID FROM archive").empty());
    EXPECT_TRUE(QFileInfo::exists(f.Data() + "_old_1"));
}

TEST(DataBaseUpdateTest, UnreadableOldDatabaseIsACriticalErrorAndMovesNothing) {
    Folder f("update-badold");
    {
        QFile bad(f.Data());
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(4096, 'x'));
    }
    WriteDataBase(f.New());
    RecordingProgress progress;
    EXPECT_EQ(DataBaseUpdate(f.app, progress).UpdateApp(), UpdateOutcome::Failed);
    ASSERT_EQ(progress.critical.size(), 1u);
    EXPECT_TRUE(progress.critical[0].startsWith("Не могу подключиться к базе данных: \r\n"));
    const QStringList log = LogMessages(f.Log());
    ASSERT_EQ(log.size(), 2);
    // Line breaks inside a message become blanks in the one-line INI value.
    EXPECT_TRUE(log[1].startsWith("Не могу подключиться к базе данных: "));
    EXPECT_TRUE(log[1].endsWith(" Файл \"" + f.Data() + "\";"));
    EXPECT_EQ(progress.errors, 1);
    EXPECT_TRUE(QFileInfo::exists(f.New()));
    EXPECT_EQ(FileBytes(f.Data()), QByteArray(4096, 'x'));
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
