/*
 * Builds a working database with the default catalog for a test on either engine. For SQLite, the
 * restored scratch Data.db is opened directly. For PostgreSQL, a server database is created and
 * named after the running test, config.ini points at it, and the restored file is copied in with
 * DataBaseCopy. EngineName and PrintTo give the engine a readable name in parameterised test
 * listings.
 */
#include "EngineFixture.h"

#include "PgCluster.h"
#include "TestSupport.h"

#include "data/DataBaseCopy.h"
#include "data/DefaultDataBase.h"
#include <QFile>
#include <QRegularExpression>

ServerSettings MakeTestServerDatabase() {
    testsupport::PgCluster& cluster = testsupport::PgCluster::Shared();
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(cluster.Running()) << cluster.ErrorText().toStdString();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("%1_%2").arg(test->test_suite_name(), test->name()).toLower();
    // A suite "Engines/Store" with test "Opens/PostgreSQL" becomes
    // "engines_store_opens_postgresql".
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    // The last 60 characters are kept, where the test and engine part differs, which stays under
    // PostgreSQL's 63-byte identifier limit.
    return cluster.CreateDatabase(name.right(60));
}

void WriteServerConfig(const QString& dir, const ServerSettings& s) {
    QFile ini(dir + "config.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        QStringLiteral("[Info]\nFirstRun=0\n[PostgreSQL]\nHost=%1\nPort=%2\nDatabase=%3\nUser=%4\n")
            .arg(s.host, QString::number(s.port), s.database, s.user)
            .toUtf8());
}

void OpenDefaultDataBase(SqlEngine engine, DataConnection& connection, QString& dir) {
    dir = testsupport::MakeScratchDir(QStringLiteral("engine"));
    ASSERT_TRUE(RestoreDefaultDataBase(dir + "Data.db"));
    if (engine == SqlEngine::Sqlite) {
        ASSERT_TRUE(connection.Open(dir + "Data.db")) << connection.ErrorText().toStdString();
        // SQLite uses the restored file itself; no copy is needed.
        return;
    }
    const ServerSettings server = MakeTestServerDatabase();
    WriteServerConfig(dir, server);
    ASSERT_TRUE(connection.OpenServer(server)) << connection.ErrorText().toStdString();
    DataConnection file;
    // The same scratch Data.db serves as the source of the copy, so dir keeps the file as well as
    // config.ini.
    ASSERT_TRUE(file.Open(dir + "Data.db"));
    DataBaseCopy copy(file, connection);
    ASSERT_TRUE(copy.Run()) << copy.ErrorText().toStdString();
}

std::string EngineName(const ::testing::TestParamInfo<SqlEngine>& info) {
    return info.param == SqlEngine::Postgres ? "PostgreSQL" : "SQLite";
}

void PrintTo(SqlEngine engine, std::ostream* out) {
    *out << (engine == SqlEngine::Postgres ? "PostgreSQL" : "SQLite");
}
