/*
 * Gives start-up and update tests one program folder whose working database is either Data.db or a
 * PostgreSQL database named after the test. On the server, FServer and config.ini name that
 * database. Fill rebuilds it, and Exec and Column open a new connection on each call.
 * MakeUnreachable and MakeNotADatabase break the store in an engine-specific way. Update runs the
 * matching update and records the backup schema, which KeptColumn on the server needs, so Update
 * must come first there.
 */
#include "EngineStore.h"

#include "EngineFixture.h"
#include "PgCluster.h"
#include "TestSupport.h"

#include "data/DataBaseCopy.h"
#include "data/Schema.h"
#include "data/ServerDataBaseUpdate.h"
#include "model/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace updatefixture;

EngineStore::EngineStore(SqlEngine engine)
    : FEngine(engine), FDir(testsupport::MakeScratchDir(QStringLiteral("store"))) {
    // The server database and config.ini exist from construction. The SQLite folder starts with no
    // Data.db.
    if (OnServer()) {
        FServer = MakeTestServerDatabase();
        WriteConfig(FServer);
    }
}

EngineStore::~EngineStore() {
    QDir(FDir).removeRecursively();
}

void EngineStore::WriteConfig(const ServerSettings& settings) {
    QFile::remove(FDir + QStringLiteral("config.ini"));
    WriteServerConfig(FDir, settings);
}

bool EngineStore::OpenWorking(DataConnection& c) {
    // Returns the result rather than asserting, because gtest's ASSERT cannot be used in a
    // function returning bool. Callers return early on false.
    const bool open = OnServer() ? c.OpenServer(FServer) : c.Open(DataBasePath(FDir));
    EXPECT_TRUE(open) << c.ErrorText().toStdString();
    return open;
}

void EngineStore::Fill(const QStringList& statements) {
    if (!OnServer()) {
        // After MakeUnreachable, Data.db is a folder, so both shapes are removed before writing.
        QDir(DataBasePath(FDir)).removeRecursively(); // a folder left by MakeUnreachable
        QFile::remove(DataBasePath(FDir));
        WriteDataBase(DataBasePath(FDir), statements);
        return;
    }
    const QString seed = testsupport::MakeScratchDir(QStringLiteral("store-seed")) + "Seed.db";
    WriteDataBase(seed, statements);
    // The database is asked for again under the same name, so FServer and the rewritten config.ini
    // keep naming it.
    FServer = testsupport::PgCluster::Shared().CreateDatabase(FServer.database);
    WriteConfig(FServer);
    DataConnection file;
    DataConnection server;
    ASSERT_TRUE(file.Open(seed)) << file.ErrorText().toStdString();
    ASSERT_TRUE(server.OpenServer(FServer)) << server.ErrorText().toStdString();
    DataBaseCopy copy(file, server);
    ASSERT_TRUE(copy.Run()) << copy.ErrorText().toStdString();
    // The seed file is closed before its folder is removed.
    file.Close();
    QDir(QFileInfo(seed).path()).removeRecursively();
}

void EngineStore::Exec(const QStringList& statements) {
    DataConnection c;
    if (!OpenWorking(c))
        return;
    QSqlQuery q(c.Database());
    for (const QString& sql : statements)
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

std::vector<QVariant> EngineStore::Column(const QString& sql) {
    std::vector<QVariant> values;
    DataConnection c;
    if (!OpenWorking(c))
        return values;
    QSqlQuery q(c.Database());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next())
        values.push_back(q.value(0));
    return values;
}

QString EngineStore::Read(const QString& table, const QString& column) const {
    for (const TableSchema* t : AllTableSchemas())
        if (t->name == table)
            if (const ColumnSchema* c = t->Column(column)) {
                // Written out here rather than taken from the program's reading.
                const QString name = QuoteIdentifier(c->name);
                // The server keeps Currency as a decimal. Scaling by 10000 matches the SQLite
                // integer: 77777.0000 becomes 777770000.
                if (OnServer() && c->type == ColumnType::Currency)
                    return QStringLiteral("(%1 * 10000)::bigint").arg(name);
                if (OnServer() && c->type == ColumnType::DateTime)
                    return QStringLiteral("to_char(%1, 'YYYY-MM-DD HH24:MI:SS.MS')").arg(name);
                return name;
            }
    // The bare name is returned so the query still runs and fails where the test can see it.
    ADD_FAILURE() << "no column " << column.toStdString() << " in " << table.toStdString();
    return column;
}

QString EngineStore::MakeUnreachable() {
    if (OnServer()) {
        ServerSettings nowhere = FServer;
        // The settings differ only in port, so the reason is a refused connection.
        nowhere.port = testsupport::PgCluster::FreePort(); // nothing listens there
        WriteConfig(nowhere);
        return QStringLiteral("refused");
    }
    QFile::remove(DataBasePath(FDir));
    // A folder named Data.db cannot be opened as a file.
    QDir().mkpath(DataBasePath(FDir));
    return QStringLiteral("unable to open");
}

QString EngineStore::MakeNotADatabase() {
    if (OnServer()) {
        ServerSettings missing = FServer;
        missing.database = QStringLiteral("no_such_database");
        WriteConfig(missing);
        // The server's reason names the missing database, so the name itself is returned.
        return missing.database;
    }
    QFile file(DataBasePath(FDir));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 'x' bytes do not form an SQLite header, so SQLite reports "not a database".
    file.write(QByteArray(4096, 'x'));
    return QStringLiteral("not a database");
}

UpdateOutcome EngineStore::Update(RecordingProgress& progress) {
    if (!OnServer())
        return DataBaseUpdate(FDir, progress).UpdateApp();
    // The settings are read back from config.ini, so a config rewritten by MakeUnreachable or
    // MakeNotADatabase governs this update.
    ServerDataBaseUpdate update(FDir, ReadServerSettings(ConfigPath(FDir)), QStringLiteral("3.0.0"),
                                progress);
    const UpdateOutcome outcome = update.UpdateApp();
    FBackupSchema = update.BackupSchema();
    return outcome;
}

std::vector<QVariant> EngineStore::KeptColumn(const QString& sql, const QString& table) {
    if (!OnServer())
        return updatefixture::Column(DataBasePath(FDir) + QStringLiteral("_old_1"), sql.arg(table));
    EXPECT_FALSE(FBackupSchema.isEmpty()) << "no backup made";
    return Column(sql.arg(QuoteIdentifier(FBackupSchema) + '.' + table));
}
