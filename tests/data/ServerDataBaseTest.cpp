// Opening the working database on a PostgreSQL server named in config.ini: the tables made
// on the first connection to an empty database, the password taken from ~/.pgpass, and the
// start-up outcomes with the server's reason.
#include "PgCluster.h"
#include "TestSupport.h"
#include "data/DataBase.h"
#include "data/ServerSettings.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using testsupport::PgCluster;

// Swaps in a handler that collects every message, and puts the previous handler back on
// destruction. A capture in a narrower scope therefore sees only its own messages.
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

// A program folder whose config.ini names the server database.
QString ProgramFolderFor(const ServerSettings& s) {
    const QString dir = testsupport::MakeScratchDir("server-init");
    QFile ini(dir + "config.ini");
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    // Unlike WriteServerConfig, no Port key is written.
    ini.write(QStringLiteral("[Info]\nFirstRun=0\n[PostgreSQL]\nHost=%1\nDatabase=%2\nUser=%3\n")
                  .arg(s.host, s.database, s.user)
                  .toUtf8());
    return dir;
}

// HOME and PGPASSFILE for one test, put back afterwards.
class HomeFolder {
public:
    // Points HOME at a scratch folder and unsets PGPASSFILE, which would otherwise take precedence
    // over ~/.pgpass in libpq. PGPASSFILE is put back only if it was set before.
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

TEST(ServerDataBaseTest, WithoutTheSectionTheFileBesideTheProgramIsUsed) {
    const QString dir = testsupport::MakeScratchDir("server-none");
    QFile ini(dir + "config.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // A host alone does not make the settings set, so the file beside the program is used.
    ini.write("[Data]\nCheck=0\n[PostgreSQL]\nHost=/nowhere\n"); // neither database nor service
    ini.close();
    EXPECT_FALSE(ReadServerSettings(dir + "config.ini").IsSet());
    MessageCapture capture;
    DataBase db;
    // InitDataBaseMissing comes with a new Data.db created in the folder. The capture keeps the
    // start-up message out of the test output.
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseMissing);
    EXPECT_FALSE(db.IsServer());
    EXPECT_TRUE(QFile::exists(dir + "Data.db"));
}

TEST(ServerDataBaseTest, FirstConnectionToAnEmptyDatabaseMakesTheTablesOnce) {
    const ServerSettings server = PgCluster::Shared().CreateDatabase("init_empty");
    ASSERT_TRUE(PgCluster::Shared().Running()) << PgCluster::Shared().ErrorText().toStdString();
    const QString dir = ProgramFolderFor(server);
    MessageCapture capture;
    // Two starts in a row: the first makes the tables, and the second must find them and keep the
    // customer posted by the first. That gives counts of 1 and then 2.
    for (int start = 0; start < 2; ++start) {
        DataBase db;
        ASSERT_EQ(db.InitDataBase(dir), InitDataBaseOk)
            << (capture.messages.empty() ? "" : capture.messages[0].text.toStdString());
        EXPECT_TRUE(db.IsServer());
        EXPECT_EQ(db.ArchiveView().RecordCount(), 0);
        db.CostumersView().Insert();
        db.CostumersView().SetValue("Item", QStringLiteral("ООО Ромашка"));
        ASSERT_TRUE(db.CostumersView().Post()) << db.CostumersView().ErrorText().toStdString();
        EXPECT_EQ(db.CostumersView().RecordCount(), start + 1) << "the second start keeps the rows";
    }
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_FALSE(QFile::exists(dir + "Data.db")) << "no file is made beside the program";
}

TEST(ServerDataBaseTest, PasswordComesFromPgpassInTheHomeFolder) {
    PgCluster& cluster = PgCluster::Shared();
    ServerSettings server = cluster.CreateDatabase("init_pgpass");
    // The database is handed to the password user, who then logs in with no password known
    // anywhere yet.
    ASSERT_TRUE(cluster.Exec("postgres",
                             "ALTER DATABASE init_pgpass OWNER TO " + PgCluster::PasswordUser()));
    server.user = PgCluster::PasswordUser();
    const QString dir = ProgramFolderFor(server);
    const QString home = testsupport::MakeScratchDir("home");
    HomeFolder scope(home);

    // No password anywhere: the login is refused with the server's reason.
    MessageCapture capture;
    {
        DataBase db;
        EXPECT_EQ(db.InitDataBase(dir), InitDataBaseNoConnection);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].title, QStringLiteral("Критическая ошибка"));
        EXPECT_TRUE(capture.messages[0].text.startsWith(
            QStringLiteral("Не могу подключиться к базе данных: \r\n")));
        EXPECT_TRUE(capture.messages[0].text.contains("password"))
            << capture.messages[0].text.toStdString();
    }
    QFile pgpass(home + ".pgpass");
    ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
    pgpass.write(
        ("*:*:init_pgpass:" + PgCluster::PasswordUser() + ":" + PgCluster::Password() + "\n")
            .toUtf8());
    pgpass.close();
    // libpq ignores a .pgpass that group or others can read, so the file is restricted to the
    // owner.
    pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DataBase db;
    // On failure, the last captured message shows why.
    EXPECT_EQ(db.InitDataBase(dir), InitDataBaseOk) << capture.messages.back().text.toStdString();
    EXPECT_EQ(db.WorkView().RecordCount(), 0);
}

TEST(ServerDataBaseTest, FailuresGiveTheProgramsTextsWithTheServersReason) {
    PgCluster& cluster = PgCluster::Shared();
    const ServerSettings missingTable = cluster.CreateDatabase("init_no_work");
    {
        DataBase db;
        // One successful start makes the tables. Dropping work afterwards leaves a database that
        // connects but lacks a table.
        ASSERT_EQ(db.InitDataBase(ProgramFolderFor(missingTable)), InitDataBaseOk);
    }
    ASSERT_TRUE(cluster.Exec("init_no_work", "DROP TABLE work"));
    ServerSettings unreachable = cluster.Settings("postgres");
    // A host starting with '/' is a socket folder for libpq. An empty scratch folder has no
    // socket, hence "No such file".
    unreachable.host = testsupport::MakeScratchDir("no-server"); // no socket there
    ServerSettings noDatabase = cluster.Settings("no_such_database");

    const struct {
        const char* name;
        ServerSettings server;
        int result;
        QString text;
        QString reason;
    } cases[] = {
        {"unreachable", unreachable, InitDataBaseNoConnection,
         QStringLiteral("Не могу подключиться к базе данных: \r\n"), "No such file"},
        {"no database", noDatabase, InitDataBaseNoConnection,
         QStringLiteral("Не могу подключиться к базе данных: \r\n"), "no_such_database"},
        {"missing table", missingTable, InitDataBaseNoTables,
         QStringLiteral("Не могу подключиться к таблицам базы данных.\r\n"), "work"},
    };
    // Each case has its own capture and folder, so exactly one message is expected. It must carry
    // the program's title, error icon, fixed opening text and the server's reason.
    for (const auto& k : cases) {
        MessageCapture capture;
        DataBase db;
        EXPECT_EQ(db.InitDataBase(ProgramFolderFor(k.server)), k.result) << k.name;
        ASSERT_EQ(capture.messages.size(), 1u) << k.name;
        EXPECT_EQ(capture.messages[0].title, QStringLiteral("Критическая ошибка")) << k.name;
        EXPECT_EQ(capture.messages[0].icon, MessageIcon::Error) << k.name;
        EXPECT_TRUE(capture.messages[0].text.startsWith(k.text)) << k.name;
        EXPECT_TRUE(capture.messages[0].text.contains(k.reason))
            << k.name << ": " << capture.messages[0].text.toStdString();
    }
}

} // namespace
