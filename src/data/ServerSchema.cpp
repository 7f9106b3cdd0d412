/*
 * Makes the program's four tables and the release table on a PostgreSQL database that holds none
 * of the four, and reads and replaces the one release row. EnsureServerSchema first counts the
 * tables without a lock. Only when none are found does it open a transaction, take a
 * transaction-scoped advisory lock, count again and create. Of several workstations starting at
 * once, one creates the tables and the rest find them once its commit frees the lock.
 * SetServerRelease empties the release table before inserting, so the first row ServerRelease
 * reads is the only one.
 */
#include "ServerSchema.h"

#include "Schema.h"
#include "SqlDialect.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

const QString ReleaseTableName = QStringLiteral("dbversion");

namespace {

// One lock for every workstation that might make the tables at the same moment.
constexpr qint64 SchemaLockKey = 0x44726576; // "Drev"

// Returns how many of the four table names exist in the current schema, 0 to 4, or -1 when the
// query fails.
int ProgramTablesPresent(QSqlQuery& q) {
    if (!q.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema "
                               "= current_schema() AND table_name IN ('data', 'archive', 'work', "
                               "'costumers')")) ||
        !q.next())
        return -1;
    return q.value(0).toInt();
}

// Updated is filled with the local time to the millisecond when a row is inserted, so only Version
// is ever written.
QString ReleaseTableStatement() {
    return QStringLiteral("CREATE TABLE %1 (\"Version\" varchar(64) NOT NULL, "
                          "\"Updated\" timestamp(3) NOT NULL DEFAULT localtimestamp)")
        .arg(QuoteIdentifier(ReleaseTableName));
}

// On failure the driver's message replaces error; on success q holds the result for the caller to
// read.
bool Exec(QSqlQuery& q, const QString& sql, QString& error) {
    if (q.exec(sql))
        return true;
    error = q.lastError().text();
    return false;
}

// Stops at the first statement that fails; the caller's rollback then removes any table already
// made, since PostgreSQL undoes CREATE TABLE with the transaction.
bool CreateTables(QSqlQuery& q, QString& error) {
    const SqlDialect dialect(SqlEngine::Postgres);
    for (const TableSchema* t : AllTableSchemas())
        if (!Exec(q, t->CreateStatement(dialect), error))
            return false;
    return Exec(q, ReleaseTableStatement(), error);
}

} // namespace

bool EnsureServerSchema(const QSqlDatabase& db, QString& error) {
    QSqlDatabase connection = db;
    QSqlQuery q(connection);
    // Any count other than 0 returns true at once, including a partial set and the -1 of a failed
    // count.
    if (ProgramTablesPresent(q) != 0)
        return true;
    if (!connection.transaction()) {
        error = connection.lastError().text();
        return false;
    }
    // The second count is needed because another workstation may have created the tables while
    // this one waited for the lock, which is held until commit or rollback.
    const bool made =
        Exec(q, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLockKey), error) &&
        (ProgramTablesPresent(q) != 0 || CreateTables(q, error));
    if (!made) {
        connection.rollback();
        return false;
    }
    if (!connection.commit()) {
        error = connection.lastError().text();
        return false;
    }
    return true;
}

QString ServerRelease(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT \"Version\" FROM %1 LIMIT 1")
                    .arg(QuoteIdentifier(ReleaseTableName))) ||
        !q.next())
        return QString();
    return q.value(0).toString();
}

bool SetServerRelease(const QSqlDatabase& db, const QString& release, QString& error) {
    QSqlQuery q(db);
    const QString table = QuoteIdentifier(ReleaseTableName);
    // A database whose tables were made by hand may lack the release table.
    if (!Exec(q, QStringLiteral("SELECT to_regclass(%1)").arg(QuoteLiteral(table)), error))
        return false;
    // to_regclass yields null when no such table exists.
    const bool present = q.next() && !q.value(0).isNull();
    // DELETE followed by one INSERT leaves exactly one release row whenever both succeed.
    if ((!present && !Exec(q, ReleaseTableStatement(), error)) ||
        !Exec(q, QStringLiteral("DELETE FROM %1").arg(table), error))
        return false;
    q.prepare(QStringLiteral("INSERT INTO %1 (\"Version\") VALUES (?)").arg(table));
    q.addBindValue(release);
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}
