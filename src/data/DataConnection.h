// One connection to a database under a name of its own, so that several can live in one
// process (the working database and, during an update, the new one): an existing SQLite
// file, or the workshop's PostgreSQL server.
#pragma once

#include "ServerSettings.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QString>

class DataConnection {
public:
    DataConnection();
    ~DataConnection();
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;

    // Opens the file read-write without creating it and checks that it is a database;
    // on failure returns false and leaves the engine's message in ErrorText().
    bool Open(const QString& path);
    // Opens the file, creating an empty database when it does not exist.
    bool Create(const QString& path);
    // Connects to the server (the password from ~/.pgpass or the service file) and checks
    // that its database holds UTF-8, so that letter case folds in every alphabet.
    bool OpenServer(const ServerSettings& settings);
    void Close();
    bool IsOpen() const;

    const QString& ConnectionName() const { return FName; }
    QSqlDatabase Database() const;
    SqlDialect Dialect() const { return SqlDialect(FEngine); }
    bool IsServer() const { return FEngine == SqlEngine::Postgres; }
    const QString& Path() const { return FPath; }
    const QString& ErrorText() const { return FError; }

private:
    bool OpenWithMode(const QString& path, const QString& mode);

    QString FName;
    QString FPath;
    QString FError;
    SqlEngine FEngine = SqlEngine::Sqlite;
};
