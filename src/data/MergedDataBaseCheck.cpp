/*
 * Decides whether a candidate SQLite file may replace the working database. Three checks run in
 * order, and the first problem text is returned: SQLite's integrity check, the presence of every
 * table and column in AllTableSchemas, and row counts for archive and costumers that do not drop
 * below the old file's. Each helper returns an empty string when its check passes, so Problem
 * stops at the first non-empty one. Messages are written in the program's own language.
 */
#include "MergedDataBaseCheck.h"

#include "DataConnection.h"
#include "Schema.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString IntegrityProblem(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        return QStringLiteral("проверка целостности не выполнена (") + q.lastError().text() +
               QStringLiteral(")");
    if (!q.next())
        return QStringLiteral("проверка целостности не дала ответа");
    const QString first = q.value(0).toString();
    if (first == QLatin1String("ok"))
        return QString();
    return QStringLiteral("файл повреждён (") + first + QStringLiteral(")");
}

QSet<QString> ColumnsOf(const QSqlDatabase& db, const QString& table) {
    QSet<QString> columns;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table) +
                QStringLiteral(")")))
        return columns;
    while (q.next())
        columns.insert(q.value(1).toString().toLower());
    return columns;
}

QString TablesProblem(const QSqlDatabase& db) {
    for (const TableSchema* table : AllTableSchemas()) {
        const QSet<QString> columns = ColumnsOf(db, table->name);
        // An empty set is taken as a missing table, because every schema table has columns.
        if (columns.isEmpty())
            return QStringLiteral("нет таблицы \"") + table->name + QStringLiteral("\"");
        for (const ColumnSchema& column : table->columns)
            if (!columns.contains(column.name.toLower()))
                return QStringLiteral("в таблице \"") + table->name +
                       QStringLiteral("\" нет поля \"") + column.name + QStringLiteral("\"");
    }
    return QString();
}

// The rows of a table, or -1 when it cannot be counted.
qint64 RowCount(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM ") + QuoteIdentifier(table)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

struct KeptTable {
    const char* table;
    const char* rowsText; // "записей архива"
};

// A missing or unopenable old file passes this check. A count that fails gives -1: an old -1 skips
// the table, while a candidate -1 against a positive old count fails it. Example: an old archive
// with 120 rows and a candidate with 118 gives "118 записей архива вместо 120, что были в старой
// базе".
QString RowsProblem(const QSqlDatabase& candidate, const QString& oldPath) {
    DataConnection old;
    if (oldPath.isEmpty() || !old.Open(oldPath))
        return QString(); // nothing to keep, or the update stopped at its connection already
    for (const KeptTable& kept :
         {KeptTable{"archive", "записей архива"}, KeptTable{"costumers", "заказчиков"}}) {
        const QString table = QString::fromLatin1(kept.table);
        const qint64 had = RowCount(old.Database(), table);
        const qint64 has = RowCount(candidate, table);
        if (had > 0 && has < had)
            return QStringLiteral("%1 %2 вместо %3, что были в старой базе")
                .arg(has)
                .arg(QString::fromUtf8(kept.rowsText))
                .arg(had);
    }
    return QString();
}

} // namespace

// The candidate is opened first, so a file that cannot be opened is reported before any check
// runs.
QString MergedDataBaseCheck::Problem(const QString& candidatePath, const QString& oldPath) {
    DataConnection candidate;
    if (!candidate.Open(candidatePath))
        return QStringLiteral("файл не открывается (") + candidate.ErrorText() +
               QStringLiteral(")");
    const QSqlDatabase db = candidate.Database();
    QString problem = IntegrityProblem(db);
    if (problem.isEmpty())
        problem = TablesProblem(db);
    if (problem.isEmpty())
        problem = RowsProblem(db, oldPath);
    return problem;
}
