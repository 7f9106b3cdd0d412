// The program's tables on a PostgreSQL server: the four tables of the database, made on
// the first connection to an empty database, and the row that records which release's
// database update the server has had (so that it runs once per release, whichever
// workstation starts the release first).
#pragma once

#include <QSqlDatabase>
#include <QString>

// The table holding the one release row.
extern const QString ReleaseTableName;

// Creates the four tables and the release table when the database holds none of the four
// tables; a database holding some of them is left alone (opening the views then names the
// one missing). Safe when several workstations connect at once. False with the server's
// reason in error.
bool EnsureServerSchema(const QSqlDatabase& db, QString& error);

// The release recorded by the last update, empty when none was.
QString ServerRelease(const QSqlDatabase& db);
// Records release as the server's (inside the caller's transaction, when there is one).
bool SetServerRelease(const QSqlDatabase& db, const QString& release, QString& error);
