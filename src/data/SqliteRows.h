// Reading a query's rows straight from the SQLite connection under a Qt database: texts
// taken as UTF-8 and values made once, without the driver's cached result set and its
// UTF-16 conversion in between (a grid reads tens of thousands of rows at a time).
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct sqlite3;

// The SQLite connection of an open QSQLITE database, nullptr for any other.
sqlite3* SqliteHandle(const QSqlDatabase& db);

// Runs sql with values bound to its '?' in order and appends every cell of every row to
// cells, row after row, as the Qt driver gives them (integer, real, text, binary; an empty
// value as a null text). False with the engine's message in error; cells and rows are then
// left as they were.
bool ReadSqliteRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                    QList<QVariant>& cells, int& rows, QString& error);
