/*
 * Reads query results into one flat, row-major list of cells. SQLite connections go to
 * ReadSqliteRows; any other engine goes through QSqlQuery in ReadDriverRows. On the driver path
 * each cell is normalised by CellValue. When column types are given, each cell is also turned into
 * its stored form through SqlDialect::StoredValue, so both paths give the same forms. Results
 * collect in a local list and are added only on success, so callers can gather several queries
 * into the same cells and rows.
 */
#include "QueryRows.h"

#include "SqliteRows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Null becomes a null QString variant, the form the SQLite path gives for an empty value. All
// integer-like and boolean types widen to qlonglong, so a 1 from an int column and a 1 from a
// bigint column come out alike. Other types pass through unchanged.
QVariant CellValue(const QVariant& v) {
    if (v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        return QVariant::fromValue<qlonglong>(v.toLongLong());
    default:
        return v;
    }
}

// types: one per column to turn into its stored form, or none.
bool ReadDriverRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                    const QList<ColumnType>& types, QList<QVariant>& cells, int& rows,
                    QString& error) {
    QSqlQuery q(db);
    // Forward-only means the driver need not keep rows for scrolling back, which this single pass
    // never does.
    q.setForwardOnly(true);
    // Without values the query goes as it is: a prepared statement costs the server two
    // more round trips (prepare, then deallocate) for one run.
    if (values.isEmpty()) {
        if (!q.exec(sql)) {
            error = q.lastError().text();
            return false;
        }
    } else {
        if (!q.prepare(sql)) {
            error = q.lastError().text();
            return false;
        }
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
    }
    const int width = q.record().count();
    // A type list of the wrong width is refused before any row is read; otherwise cells would be
    // converted with another column's type.
    if (!types.isEmpty() && types.size() != width) {
        error = QStringLiteral("Запрос дал %1 столбцов вместо %2").arg(width).arg(types.size());
        return false;
    }
    const SqlDialect dialect(db);
    QList<QVariant> read;
    int count = 0;
    while (q.next()) {
        // Cells are added row by row, so cell (r, i) sits at r * width + i.
        for (int i = 0; i < width; ++i) {
            QVariant cell = CellValue(q.value(i));
            read.append(types.isEmpty() ? std::move(cell) : dialect.StoredValue(types.at(i), cell));
        }
        ++count;
    }
    // next() returning false can mean an error as well as the end of the rows; lastError tells the
    // two apart.
    if (q.lastError().isValid()) {
        error = q.lastError().text();
        return false;
    }
    // On failure the function has already returned, so cells and rows change only when the whole
    // query succeeded.
    if (cells.isEmpty())
        cells = std::move(read); // no second copy of a whole table's cells
    else
        cells.append(std::move(read));
    rows += count;
    return true;
}

} // namespace

bool ReadQueryRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                   QList<QVariant>& cells, int& rows, QString& error) {
    // A non-null SqliteHandle selects the direct path. The type list is not passed there.
    if (SqliteHandle(db))
        return ReadSqliteRows(db, sql, values, cells, rows, error);
    return ReadDriverRows(db, sql, values, {}, cells, rows, error);
}

bool ReadColumnRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                    const QList<ColumnType>& types, QList<QVariant>& cells, int& rows,
                    QString& error) {
    // SQLite gives the stored forms as they are.
    if (SqliteHandle(db))
        return ReadSqliteRows(db, sql, values, cells, rows, error);
    return ReadDriverRows(db, sql, values, types, cells, rows, error);
}
