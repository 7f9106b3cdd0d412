/*
 * Copies rows of one table into another across two connections, column by column by name.
 * MergeTablesByKey overwrites each new row with the old row sharing its key, and AppendTableRows
 * adds every old row as a new row. Both run the same steps: OpenTables reads both column lists and
 * takes one progress step. For each row, TakeOldValues keeps the kind's columns both tables have,
 * WriteRow writes them, and CountRow reports progress. CloseTables takes the closing step. A
 * failure that ends a table goes through FailRow, which logs it, shows it and marks progress as
 * failed. A failure in one column is only logged.
 */
#include "TableMerger.h"

#include "Schema.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

// db.record gives an empty record for a table that does not exist, so an empty list here means the
// table is missing.
QStringList ColumnNames(const QSqlDatabase& db, const QString& table) {
    QStringList names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// Matches regardless of letter case, so a column "item" counts as "Item".
bool HasColumn(const QStringList& columns, const QString& name) {
    return columns.contains(name, Qt::CaseInsensitive);
}

QString ErrorText(const QSqlQuery& q) {
    const QString text = q.lastError().text().trimmed();
    // A driver error with no text gets a fixed message, so no logged reason is empty.
    return text.isEmpty() ? QStringLiteral("неизвестная ошибка") : text;
}

QString MissingColumnText(const QString& table) {
    return QStringLiteral("Поле не найдено в таблице ") + table;
}

// "SELECT rowid, <columns> FROM table" with the columns the table has.
QString SelectOld(const QString& table, const QStringList& columns, const QString& where) {
    // rowid comes first, so each row's id is at index 0 and the columns follow in the given order;
    // where is inserted before ORDER BY rowid.
    QStringList list{QStringLiteral("rowid")};
    for (const QString& c : columns)
        list << QuoteIdentifier(c);
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
        .arg(list.join(QStringLiteral(", ")), QuoteIdentifier(table), where);
}

} // namespace

// Column-value pairs in MergeColumns order, holding only the non-null old values both tables have.
struct TableMerger::RowValues {
    std::vector<std::pair<QString, QVariant>> columns;
};

// An unknown kind gives the empty list, so no column is copied and an appended row gets only
// defaults.
const QStringList& MergeColumns(int kind) {
    static const QStringList catalog{"Item", "Unit", "Cost", "Comments", "TID", "Data", "WID"};
    static const QStringList costumers{"Item", "Comment"};
    static const QStringList archive{"Costumer", "L",    "W",       "H", "CreateDate",
                                     "Cost",     "Data", "BoxType", "M3"};
    static const QStringList none;
    switch (kind) {
    case MergeCatalog:
        return catalog;
    case MergeCostumers:
        return costumers;
    case MergeArchive:
        return archive;
    default:
        return none;
    }
}

TableMerger::TableMerger(QSqlDatabase newDb, QSqlDatabase oldDb, UpdateProgress& progress,
                         LogFunction addLog)
    : FNew(std::move(newDb)), FOld(std::move(oldDb)), FProgress(progress),
      FAddLog(std::move(addLog)) {}

// A table whose column list is empty, because it is missing, fails the merge. The new table is
// checked before the old one.
bool TableMerger::OpenTables(const QString& newTable, const QString& oldTable, Tables& tables) {
    tables.newColumns = ColumnNames(FNew, newTable);
    bool ok = !tables.newColumns.isEmpty();
    if (ok) {
        FAddLog(QStringLiteral("DBN открыта"));
        tables.oldColumns = ColumnNames(FOld, oldTable);
        ok = !tables.oldColumns.isEmpty();
    }
    if (ok) {
        FAddLog(QStringLiteral("DBO открыта"));
        FProgress.IncProgr();
        return true;
    }
    FAddLog(QStringLiteral("Не получилось открыть таблицы для слияния"));
    FProgress.ErrProgr();
    return false;
}

void TableMerger::CloseTables() {
    FAddLog(QStringLiteral("DBN закрыта"));
    FAddLog(QStringLiteral("DBO закрыта"));
    FProgress.IncProgr();
}

void TableMerger::LogFieldError(const QString& newTable, const QString& oldTable,
                                const QString& column, const QString& message) {
    FAddLog(QStringLiteral("Ошибка слияния поля. Таблицы: ") + newTable + QStringLiteral("<->") +
            oldTable + QStringLiteral(". Поле: ") + column + QStringLiteral(". #") + message);
}

TableMerger::RowValues TableMerger::TakeOldValues(const QString& newTable, const QString& oldTable,
                                                  const Tables& tables, const QSqlQuery& oldRow,
                                                  int kind) {
    RowValues values;
    // A column missing from either table is logged and skipped, not fatal. A null old value is
    // skipped, so an updated row keeps its own value and an inserted row gets the default.
    for (const QString& column : MergeColumns(kind)) {
        if (!HasColumn(tables.oldColumns, column)) {
            LogFieldError(newTable, oldTable, column, MissingColumnText(oldTable));
            continue;
        }
        if (!HasColumn(tables.newColumns, column)) {
            LogFieldError(newTable, oldTable, column, MissingColumnText(newTable));
            continue;
        }
        const QVariant value = oldRow.value(column);
        if (!value.isNull())
            values.columns.emplace_back(column, value);
    }
    return values;
}

// Writes the values into the new row newRowId, or into a new row when newRowId < 0. When
// the row as a whole is refused, the columns are written one by one and those refused are
// logged; only a row that cannot be added at all fails.
bool TableMerger::WriteRow(const QString& newTable, const QString& oldTable,
                           const RowValues& values, qint64 newRowId) {
    const QString table = QuoteIdentifier(newTable);
    QStringList names, marks, sets;
    for (const auto& [column, value] : values.columns) {
        names << QuoteIdentifier(column);
        marks << QStringLiteral("?");
        sets << QuoteIdentifier(column) + QStringLiteral(" = ?");
    }
    QSqlQuery q(FNew);
    // Inserting a row with no values uses DEFAULT VALUES, so it still adds a row.
    if (newRowId < 0) {
        q.prepare(values.columns.empty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", "))));
    } else {
        // An update with nothing to write succeeds without running a query.
        if (values.columns.empty())
            return true;
        q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(table, sets.join(QStringLiteral(", "))));
    }
    for (const auto& entry : values.columns)
        q.addBindValue(entry.second);
    // The row id is bound last, matching the final ? of WHERE rowid = ?.
    if (newRowId >= 0)
        q.addBindValue(newRowId);
    if (q.exec())
        return true;
    // The fallback below needs columns to try one by one; with none, the refused row is fatal.
    if (values.columns.empty())
        return FailRow(ErrorText(q));

    // For an insert, an empty row is added first and its lastInsertId is taken, so each per-column
    // UPDATE below targets that row. A column the engine refuses stays at its default and is only
    // logged.
    qint64 rowId = newRowId;
    if (rowId < 0) {
        QSqlQuery insert(FNew);
        if (!insert.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)))
            return FailRow(ErrorText(insert));
        rowId = insert.lastInsertId().toLongLong();
    }
    for (const auto& [column, value] : values.columns) {
        QSqlQuery one(FNew);
        one.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                        .arg(table, QuoteIdentifier(column)));
        one.addBindValue(value);
        one.addBindValue(rowId);
        if (!one.exec())
            LogFieldError(newTable, oldTable, column, ErrorText(one));
    }
    return true;
}

bool TableMerger::FailRow(const QString& message) {
    FAddLog(message);
    FProgress.ShowCritical(message);
    FProgress.ErrProgr();
    return false;
}

// The running count is given to AtPoint, and the row's position within this table is given to
// RowProgress.
void TableMerger::CountRow(qint64 done, qint64 total) {
    ++FRowsMerged;
    FProgress.RowProgress(done, total);
    FProgress.AtPoint(UpdatePoint::MergeRow, FRowsMerged);
}

bool TableMerger::MergeTablesByKey(const QString& newTable, const QString& oldTable,
                                   const QString& keyColumn, int kind) {
    FAddLog(QStringLiteral("Слияние таблиц ") + newTable + QStringLiteral(" и ") + oldTable +
            QStringLiteral(" по ID ") + keyColumn);
    Tables tables;
    if (!OpenTables(newTable, oldTable, tables))
        return false;

    // The new rows' keys first: the loop writes into the table it walks.
    std::vector<std::pair<qint64, qint32>> newRows;
    {
        // The key column is read as int, and the same int is bound to the old table's WHERE.
        QSqlQuery keys(FNew);
        keys.setForwardOnly(true);
        if (!keys.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                           .arg(QuoteIdentifier(keyColumn), QuoteIdentifier(newTable))))
            return FailRow(ErrorText(keys));
        while (keys.next())
            newRows.emplace_back(keys.value(0).toLongLong(), keys.value(1).toInt());
    }

    // Only columns the old table has are selected, so a missing one cannot make the prepare fail;
    // TakeOldValues logs it.
    QStringList oldSelected;
    for (const QString& c : MergeColumns(kind))
        if (HasColumn(tables.oldColumns, c))
            oldSelected << c;
    QSqlQuery find(FOld);
    find.setForwardOnly(true);
    // One prepared statement is bound again for each key instead of building a query per row.
    if (!find.prepare(SelectOld(oldTable, oldSelected,
                                QStringLiteral(" WHERE ") + QuoteIdentifier(keyColumn) +
                                    QStringLiteral(" = ?"))))
        return FailRow(ErrorText(find));

    const qint64 total = static_cast<qint64>(newRows.size());
    for (qint64 i = 0; i < total; ++i) {
        FProgress.LetMessagesThrough();
        const auto [rowId, key] = newRows[static_cast<size_t>(i)];
        find.bindValue(0, key);
        if (!find.exec())
            return FailRow(ErrorText(find));
        // Only the first old row with the key is used; any later one with the same key is ignored.
        if (find.next()) {
            FAddLog(QStringLiteral("Слияние записи с ") + keyColumn + QStringLiteral("=") +
                    QString::number(key));
            const RowValues values = TakeOldValues(newTable, oldTable, tables, find, kind);
            if (!WriteRow(newTable, oldTable, values, rowId))
                return false;
        } else {
            // A new row without an old counterpart keeps its shipped values and is still counted.
            FAddLog(QStringLiteral("Не нашёл в старой таблице запись под ID ") +
                    QString::number(key));
        }
        // Frees the result before the next exec rebinds the statement.
        find.finish();
        CountRow(i + 1, total);
    }
    CloseTables();
    return true;
}

bool TableMerger::AppendTableRows(const QString& newTable, const QString& oldTable, int kind) {
    FAddLog(QStringLiteral("Слияние таблиц ") + oldTable + QStringLiteral(" и ") + newTable);
    Tables tables;
    if (!OpenTables(newTable, oldTable, tables))
        return false;

    qint64 total = 0;
    {
        // The count only sizes the progress; the loop stops at the rows the query returns.
        QSqlQuery count(FOld);
        if (!count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(oldTable))) ||
            !count.next())
            return FailRow(ErrorText(count));
        total = count.value(0).toLongLong();
    }
    QStringList oldSelected;
    for (const QString& c : MergeColumns(kind))
        if (HasColumn(tables.oldColumns, c))
            oldSelected << c;
    QSqlQuery rows(FOld);
    rows.setForwardOnly(true);
    // Old rows are added in rowid order, and rowid itself is not copied, so each copy gets a new
    // key in the new table.
    if (!rows.exec(SelectOld(oldTable, oldSelected, QString())))
        return FailRow(ErrorText(rows));
    qint64 done = 0;
    while (rows.next()) {
        FProgress.LetMessagesThrough();
        const RowValues values = TakeOldValues(newTable, oldTable, tables, rows, kind);
        if (!WriteRow(newTable, oldTable, values, -1))
            return false;
        FAddLog(QStringLiteral("Добавлена запись в новую базу"));
        CountRow(++done, total);
    }
    // next() returns false on an error as well as at the end, so the error is checked before the
    // table counts as done.
    if (rows.lastError().isValid())
        return FailRow(ErrorText(rows));
    CloseTables();
    return true;
}
