// A program folder whose working database, of either engine, starts empty: no Data.db beside
// the program, or a new empty database on the test server that the folder's config.ini names.
// The start-up and update tests run one table of cases on both engines through it.
#pragma once

#include "UpdateFixture.h"
#include "data/DataBaseUpdate.h"
#include "data/DataConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class EngineStore {
public:
    explicit EngineStore(SqlEngine engine);
    ~EngineStore();
    EngineStore(const EngineStore&) = delete;
    EngineStore& operator=(const EngineStore&) = delete;

    bool OnServer() const { return FEngine == SqlEngine::Postgres; }
    // The program folder, with a trailing '/'.
    const QString& Dir() const { return FDir; }
    const ServerSettings& Server() const { return FServer; }

    // Empties the store and fills it with the default database changed by statements (SQLite
    // statements, run on a file that is then copied to the server as a workshop moves there).
    void Fill(const QStringList& statements = {});
    // Runs statements on the working database; names in double quotes suit both engines.
    void Exec(const QStringList& statements);
    // The first column of a query on the working database, row by row.
    std::vector<QVariant> Column(const QString& sql);
    // A column as the program reads it (currency × 10 000, dates as ISO text), an expression
    // for a query.
    QString Read(const QString& table, const QString& column) const;

    // The store can no longer be reached (Data.db is a folder; no server listens on the
    // port); returns a word the engine's reason holds.
    QString MakeUnreachable();
    // The store names no database (Data.db is a text file; the server has no database of that
    // name); returns a word the engine's reason holds.
    QString MakeNotADatabase();

    // Runs the update of release 3.0.0 from the New.db of the program folder.
    UpdateOutcome Update(updatefixture::RecordingProgress& progress);
    // The first column of a query on the old data the last update set aside (Data.db_old_1 or
    // the backup schema); table is the table's name in the query, written as %1.
    std::vector<QVariant> KeptColumn(const QString& sql, const QString& table);

private:
    void WriteConfig(const ServerSettings& settings);
    bool OpenWorking(DataConnection& c);

    SqlEngine FEngine;
    QString FDir;
    ServerSettings FServer;
    QString FBackupSchema;
};
