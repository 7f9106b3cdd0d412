// Opening the working database at start: the normal case and the three failures.
#include "TestSupport.h"
#include "data/DataBase.h"
#include "data/DataConnection.h"
#include "data/DefaultCatalog.h"
#include "data/DefaultDataBase.h"
#include "data/Schema.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class MessageCapture {
public:
    MessageCapture() {
        FPrevious = MessageSink::SetHandler([this](const Message& m) { messages.push_back(m); });
    }
    ~MessageCapture() { MessageSink::SetHandler(FPrevious); }
    std::vector<Message> messages;

private:
    MessageSink::Handler FPrevious;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A default database changed by SQL statements.
void WriteChangedDataBase(const QString& path, const QStringList& statements) {
    ASSERT_TRUE(RestoreDefaultDataBase(path));
    DataConnection c;
    ASSERT_TRUE(c.Open(path)) << c.ErrorText().toStdString();
    QSqlQuery q(c.Database());
    for (const QString& sql : statements)
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
}

TEST(DataBaseInitTest, BothFilesMissingWritesTheDefaultDatabaseAndTheNextStartOpensIt) {
    const QString dir = testsupport::MakeScratchDir("init-missing");
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseMissing);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Проблема с базой данных"));
    EXPECT_EQ(capture.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(capture.messages[0].text,
              "Отсутствует файл базы данных \"" + dir +
                  "Data.db\",\r\nтакже отсутствует и новый "
                  "файл БД \"" +
                  dir + "New.db\" для обновления.\r\nСоздан файл БД по умолчанию \"" + dir +
                  "Data.db\"\r\nПроверьте его наличие в каталоге программы и/или запустите "
                  "программу снова.");
    EXPECT_TRUE(QFile::exists(dir + "Data.db"));
    EXPECT_FALSE(QFile::exists(dir + "New.db"));

    DataBase next;
    EXPECT_EQ(next.InitDataBase(dir), InitDataBaseOk);
    EXPECT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(next.GetCatalog().Rows().size(), DefaultCatalogEntries().size());
    EXPECT_EQ(next.WorkView().RecordCount(), 0);
    QDir(dir).removeRecursively();
}

TEST(DataBaseInitTest, WorksInAFolderWithCyrillicSpacesAndUrlCharacters) {
    const QString root = testsupport::MakeScratchDir("init-path");
    const QString dir = root + QStringLiteral("Мои данные #1 ?%20/");
    ASSERT_TRUE(QDir().mkpath(dir));
    MessageCapture capture;
    DataBase first;
    EXPECT_EQ(first.InitDataBase(dir), InitDataBaseMissing);
    DataBase second;
    EXPECT_EQ(second.InitDataBase(dir), InitDataBaseOk);
    EXPECT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"Data.db"});
    QDir(root).removeRecursively();
}

TEST(DataBaseInitTest, OnlyTheShippedDatabaseAsksForARestartWithUpdate) {
    const QString dir = testsupport::MakeScratchDir("init-new");
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "New.db"));
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseRestartForUpdate);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_FALSE(QFile::exists(dir + "Data.db"));
    QDir(dir).removeRecursively();
}

TEST(DataBaseInitTest, AnUnusableFileFailsTheConnection) {
    const QString dir = testsupport::MakeScratchDir("init-garbage");
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"text file", [](const QString& p) { WriteFile(p, QByteArray(4096, 'x')); }},
        {"folder", [](const QString& p) { QDir().mkpath(p); }},
    };
    for (const auto& k : cases) {
        const QString path = dir + "Data.db";
        QDir(path).removeRecursively();
        QFile::remove(path);
        k.make(path);
        MessageCapture capture;
        DataBase db;
        EXPECT_EQ(db.InitDataBase(dir), InitDataBaseNoConnection) << k.name;
        ASSERT_EQ(capture.messages.size(), 1u) << k.name;
        const Message& m = capture.messages[0];
        EXPECT_EQ(m.title, QStringLiteral("Критическая ошибка"));
        EXPECT_EQ(m.icon, MessageIcon::Error);
        const QString prefix = QStringLiteral("Не могу подключиться к базе данных: \r\n");
        EXPECT_TRUE(m.text.startsWith(prefix)) << m.text.toStdString();
        EXPECT_GT(m.text.size(), prefix.size()) << "the engine's message follows";
    }
    QDir(dir).removeRecursively();
}

TEST(DataBaseInitTest, AMissingTableOrColumnFailsTheViews) {
    const QString dir = testsupport::MakeScratchDir("init-tables");
    const struct {
        const char* sql;
        const char* engineWords;
    } cases[] = {
        {"DROP TABLE work", "work"},
        {"DROP TABLE data", "data"},
        {"ALTER TABLE archive DROP COLUMN M3", "M3"},
    };
    for (const auto& k : cases) {
        const QString path = dir + "Data.db";
        QFile::remove(path);
        WriteChangedDataBase(path, {QString::fromUtf8(k.sql)});
        MessageCapture capture;
        DataBase db;
        EXPECT_EQ(db.InitDataBase(dir), InitDataBaseNoTables) << k.sql;
        ASSERT_EQ(capture.messages.size(), 1u) << k.sql;
        const Message& m = capture.messages[0];
        EXPECT_EQ(m.title, QStringLiteral("Критическая ошибка"));
        EXPECT_TRUE(
            m.text.startsWith(QStringLiteral("Не могу подключиться к таблицам базы данных.\r\n")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(k.engineWords))) << m.text.toStdString();
    }
    QDir(dir).removeRecursively();
}

TEST(DataBaseInitTest, TableNamesIgnoreLetterCase) {
    const QString dir = testsupport::MakeScratchDir("init-case");
    QString createWork = WorkTableSchema().CreateStatement();
    createWork.replace("\"work\"", "\"WORK\"");
    WriteChangedDataBase(dir + "Data.db", {"DROP TABLE work", createWork});
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseOk);
    EXPECT_TRUE(capture.messages.empty());
    QDir(dir).removeRecursively();
}

TEST(DataBaseInitTest, AnotherConnectionCanWriteWhileTheViewsAreOpen) {
    const QString dir = testsupport::MakeScratchDir("init-shared");
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "Data.db"));
    DataBase db;
    ASSERT_EQ(db.InitDataBase(dir), InitDataBaseOk);
    db.CostumersView().First();
    DataConnection other;
    ASSERT_TRUE(other.Open(dir + "Data.db"));
    QSqlQuery q(other.Database());
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(q.exec("INSERT INTO costumers (Item) VALUES ('x')"))
        << q.lastError().text().toStdString();
    EXPECT_LT(t.elapsed(), 1000);
    ASSERT_TRUE(db.CostumersView().Reopen());
    EXPECT_EQ(db.CostumersView().RecordCount(), 1);
    QDir(dir).removeRecursively();
}

} // namespace
