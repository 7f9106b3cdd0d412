// Opening the working database at start, on both engines from one table of cases: the
// first start, the failures of the connection and of the tables with the program's texts
// and the engine's reason, and another workstation writing while the views are open. Then
// the cases only one engine has.
#include "EngineFixture.h"
#include "EngineStore.h"
#include "PgCluster.h"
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
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::PgCluster;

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

const QString NoConnectionText = QStringLiteral("Не могу подключиться к базе данных: \r\n");
const QString NoTablesText = QStringLiteral("Не могу подключиться к таблицам базы данных.\r\n");

class DataBaseInitTest : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override { store = std::make_unique<EngineStore>(GetParam()); }
    bool OnServer() const { return GetParam() == SqlEngine::Postgres; }

    // One start: its result, and the one message it showed (checked: title and icon).
    int StartWithOneMessage(QString& text) {
        MessageCapture capture;
        DataBase db;
        const int result = db.InitDataBase(store->Dir());
        EXPECT_EQ(capture.messages.size(), 1u);
        if (!capture.messages.empty()) {
            EXPECT_EQ(capture.messages[0].title, QStringLiteral("Критическая ошибка"));
            EXPECT_EQ(capture.messages[0].icon, MessageIcon::Error);
            text = capture.messages[0].text;
        }
        return result;
    }

    std::unique_ptr<EngineStore> store;
};

TEST_P(DataBaseInitTest, FirstStartMakesAWorkingDatabaseThatTheNextStartsOpen) {
    const QString dir = store->Dir();
    MessageCapture capture;
    {
        DataBase db;
        if (OnServer()) {
            // The empty server database gets the tables; no file is made beside the program.
            EXPECT_EQ(db.InitDataBase(dir), InitDataBaseOk);
            EXPECT_TRUE(capture.messages.empty());
        } else {
            // No Data.db and no New.db: the default database is written and the run ends.
            EXPECT_EQ(db.InitDataBase(dir), InitDataBaseMissing);
            ASSERT_EQ(capture.messages.size(), 1u);
            EXPECT_EQ(capture.messages[0].title, QStringLiteral("Проблема с базой данных"));
            EXPECT_EQ(capture.messages[0].icon, MessageIcon::Error);
            EXPECT_EQ(capture.messages[0].text,
                      "Отсутствует файл базы данных \"" + dir +
                          "Data.db\",\r\nтакже отсутствует и новый файл БД \"" + dir +
                          "New.db\" для обновления.\r\nСоздан файл БД по умолчанию \"" + dir +
                          "Data.db\"\r\nПроверьте его наличие в каталоге программы и/или "
                          "запустите программу снова.");
            capture.messages.clear();
        }
    }
    EXPECT_EQ(QFile::exists(dir + "Data.db"), !OnServer());
    EXPECT_FALSE(QFile::exists(dir + "New.db"));
    for (int start = 0; start < 2; ++start) {
        DataBase db;
        ASSERT_EQ(db.InitDataBase(dir), InitDataBaseOk);
        EXPECT_EQ(db.IsServer(), OnServer());
        // The server's catalog comes from the shipped database by the update or by the copy.
        EXPECT_EQ(db.GetCatalog().Rows().size(), OnServer() ? 0u : DefaultCatalogEntries().size());
        EXPECT_EQ(db.WorkView().RecordCount(), 0);
        db.CostumersView().Insert();
        db.CostumersView().SetValue("Item", QStringLiteral("ООО Ромашка"));
        ASSERT_TRUE(db.CostumersView().Post()) << db.CostumersView().ErrorText().toStdString();
        EXPECT_EQ(db.CostumersView().RecordCount(), start + 1) << "the next start keeps the rows";
    }
    EXPECT_TRUE(capture.messages.empty());
}

TEST_P(DataBaseInitTest, AFailedConnectionGivesTheProgramsTextWithTheEnginesReason) {
    const struct {
        const char* name;
        std::function<QString(EngineStore&)> spoil; // returns a word of the reason
    } cases[] = {
        {"unreachable", [](EngineStore& s) { return s.MakeUnreachable(); }},
        {"not a database", [](EngineStore& s) { return s.MakeNotADatabase(); }},
    };
    for (const auto& k : cases) {
        store->Fill();
        const QString reason = k.spoil(*store);
        QString text;
        EXPECT_EQ(StartWithOneMessage(text), InitDataBaseNoConnection) << k.name;
        EXPECT_TRUE(text.startsWith(NoConnectionText)) << k.name << ": " << text.toStdString();
        EXPECT_TRUE(text.mid(NoConnectionText.size()).contains(reason, Qt::CaseInsensitive))
            << k.name << ": " << text.toStdString();
    }
}

TEST_P(DataBaseInitTest, AMissingTableOrColumnFailsTheViews) {
    const struct {
        const char* sql;
        const char* reason;
    } cases[] = {
        {"DROP TABLE work", "work"},
        {"DROP TABLE data", "data"},
        {"ALTER TABLE archive DROP COLUMN \"M3\"", "M3"},
    };
    for (const auto& k : cases) {
        store->Fill();
        store->Exec({QString::fromUtf8(k.sql)});
        QString text;
        EXPECT_EQ(StartWithOneMessage(text), InitDataBaseNoTables) << k.sql;
        EXPECT_TRUE(text.startsWith(NoTablesText)) << text.toStdString();
        EXPECT_TRUE(text.mid(NoTablesText.size()).contains(QString::fromUtf8(k.reason)))
            << text.toStdString();
    }
}

TEST_P(DataBaseInitTest, AnotherWorkstationCanWriteWhileTheViewsAreOpen) {
    store->Fill();
    DataBase db;
    ASSERT_EQ(db.InitDataBase(store->Dir()), InitDataBaseOk);
    db.CostumersView().First();
    QElapsedTimer t;
    t.start();
    store->Exec({"INSERT INTO costumers (\"Item\") VALUES ('x')"});
    EXPECT_LT(t.elapsed(), 1000);
    ASSERT_TRUE(db.CostumersView().Reopen());
    EXPECT_EQ(db.CostumersView().RecordCount(), 1);
}

INSTANTIATE_FOR_BOTH_ENGINES(DataBaseInitTest);

// SQLite only: the path of the file beside the program.
TEST(DataBaseInitFileTest, WorksInAFolderWithCyrillicSpacesAndUrlCharacters) {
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

// SQLite only: on the server the update is due by its release row, not by the files present.
TEST(DataBaseInitFileTest, OnlyTheShippedDatabaseAsksForARestartWithUpdate) {
    const QString dir = testsupport::MakeScratchDir("init-new");
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "New.db"));
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseRestartForUpdate);
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_FALSE(QFile::exists(dir + "Data.db"));
    QDir(dir).removeRecursively();
}

// A link to a share that is not mounted: its own message, and no default database is
// written over the link (the program would then work on an empty local archive).
TEST(DataBaseInitFileTest, ADanglingLinkIsReportedAndNeverReplaced) {
    const QString dir = testsupport::MakeScratchDir("init-dangling");
    ASSERT_TRUE(QFile::link(dir + "share/Data.db", dir + "Data.db"));
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseNoConnection);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(
        capture.messages[0].text.startsWith("Файл базы данных недоступен: \"" + dir + "Data.db\""))
        << capture.messages[0].text.toStdString();
    EXPECT_EQ(QFileInfo(dir + "Data.db").symLinkTarget(), dir + "share/Data.db");
    EXPECT_FALSE(QFileInfo::exists(dir + "share/Data.db"));
    QDir(dir).removeRecursively();
}

// SQLite only: a file may come with tables named in other letter case; the server's tables
// are always made by the program under its own names.
TEST(DataBaseInitFileTest, TableNamesIgnoreLetterCase) {
    EngineStore store(SqlEngine::Sqlite);
    QString createWork = WorkTableSchema().CreateStatement();
    createWork.replace("\"work\"", "\"WORK\"");
    store.Fill({"DROP TABLE work", createWork});
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(store.Dir()), InitDataBaseOk);
    EXPECT_TRUE(capture.messages.empty());
}

// Without a database or service named in [PostgreSQL], the file beside the program is used.
TEST(DataBaseInitFileTest, ASectionNamingNoDatabaseKeepsTheFile) {
    const QString dir = testsupport::MakeScratchDir("server-none");
    QFile ini(dir + "config.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Data]\nCheck=0\n[PostgreSQL]\nHost=/nowhere\n");
    ini.close();
    EXPECT_FALSE(ReadServerSettings(dir + "config.ini").IsSet());
    MessageCapture capture;
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseMissing);
    EXPECT_FALSE(db.IsServer());
    EXPECT_TRUE(QFile::exists(dir + "Data.db"));
    QDir(dir).removeRecursively();
}

// HOME and PGPASSFILE for one test, put back afterwards.
class HomeFolder {
public:
    explicit HomeFolder(const QString& home)
        : FHome(qgetenv("HOME")), FPassFile(qgetenv("PGPASSFILE")),
          FHadPassFile(qEnvironmentVariableIsSet("PGPASSFILE")) {
        qputenv("HOME", home.toUtf8());
        qunsetenv("PGPASSFILE");
    }
    ~HomeFolder() {
        qputenv("HOME", FHome);
        if (FHadPassFile)
            qputenv("PGPASSFILE", FPassFile);
    }

private:
    QByteArray FHome;
    QByteArray FPassFile;
    bool FHadPassFile;
};

// PostgreSQL only: a file has no logins. The password comes from ~/.pgpass, never config.ini.
TEST(DataBaseInitServerTest, PasswordComesFromPgpassInTheHomeFolder) {
    PgCluster& cluster = PgCluster::Shared();
    ServerSettings server = cluster.CreateDatabase("init_pgpass");
    ASSERT_TRUE(cluster.Exec("postgres",
                             "ALTER DATABASE init_pgpass OWNER TO " + PgCluster::PasswordUser()));
    server.user = PgCluster::PasswordUser();
    const QString dir = testsupport::MakeScratchDir("server-init");
    WriteServerConfig(dir, server);
    const QString home = testsupport::MakeScratchDir("home");
    HomeFolder scope(home);

    // No password anywhere: the login is refused with the server's reason.
    MessageCapture capture;
    {
        DataBase db;
        EXPECT_EQ(db.InitDataBase(dir), InitDataBaseNoConnection);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].title, QStringLiteral("Критическая ошибка"));
        EXPECT_TRUE(capture.messages[0].text.startsWith(NoConnectionText));
        EXPECT_TRUE(capture.messages[0].text.contains("password"))
            << capture.messages[0].text.toStdString();
    }
    QFile pgpass(home + ".pgpass");
    ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
    pgpass.write(
        ("*:*:init_pgpass:" + PgCluster::PasswordUser() + ":" + PgCluster::Password() + "\n")
            .toUtf8());
    pgpass.close();
    pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DataBase db;
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseOk) << capture.messages.back().text.toStdString();
    EXPECT_EQ(db.WorkView().RecordCount(), 0);
    QDir(dir).removeRecursively();
    QDir(home).removeRecursively();
}

} // namespace
