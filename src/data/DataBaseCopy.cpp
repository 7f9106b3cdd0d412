/*
 * Copies every table in AllTableSchemas from one connection to another inside a single transaction
 * on the target. Run checks the source tables first, then makes sure the schema exists when the
 * target is a server. PrepareTarget creates missing SQLite tables and refuses tables that hold
 * rows. Each table then goes through CopyTable in key-ordered batches, followed by CopyHighestKey.
 * The first failing step records its text through Fail and rolls the transaction back; FRows
 * counts copied rows across all tables.
 */
#include "DataBaseCopy.h"

#include "QueryRows.h"
#include "Schema.h"
#include "ServerSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Rows read at a time: a batch of the largest stored records stays near 10 MB.
constexpr int BatchRows = 128;

// Applies f to the columns in schema order, so the SELECT list, the INSERT list and the bound
// cells line up.
QString ColumnList(const TableSchema& table, const std::function<QString(const ColumnSchema&)>& f) {
    QStringList list;
    for (const ColumnSchema& c : table.columns)
        list << f(c);
    return list.join(QStringLiteral(", "));
}

// Looks in the server's current schema or in sqlite_master; a query that fails counts as the table
// being absent.
bool TableExists(const DataConnection& connection, const QString& name) {
    QSqlQuery q(connection.Database());
    if (connection.IsServer()) {
        q.prepare(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                 "current_schema() AND table_name = ?"));
    } else {
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    }
    q.addBindValue(name);
    return q.exec() && q.next();
}

// ok is false when prepare, exec or the first row fails, and the result is 0 then. A NULL value,
// such as max over an empty table, also gives 0 but leaves ok true.
qint64 ScalarInteger(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                     bool* ok) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    *ok = q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    *ok = *ok && q.exec() && q.next();
    return *ok && !q.value(0).isNull() ? q.value(0).toLongLong() : 0;
}

} // namespace

qint64 HighestKeyEverGiven(const DataConnection& connection, const TableSchema& table) {
    const QSqlDatabase db = connection.Database();
    bool ok = false;
    const qint64 present =
        ScalarInteger(db,
                      QStringLiteral("SELECT max(%1) FROM %2")
                          .arg(QuoteIdentifier(table.PrimaryKey()), QuoteIdentifier(table.name)),
                      {}, &ok);
    // Only the max query can make this fail. A failed counter read, for example a SQLite table
    // with no row in sqlite_sequence, leaves the counter at 0, so the highest present key is
    // returned.
    if (!ok)
        return -1;
    qint64 counter = 0;
    if (connection.IsServer()) {
        // The table name goes in quoted and the column name bare. A sequence that has never been
        // used gives NULL here, which is read as 0.
        counter = ScalarInteger(db,
                                QStringLiteral("SELECT pg_sequence_last_value(CAST("
                                               "pg_get_serial_sequence(?, ?) AS regclass))"),
                                {QuoteIdentifier(table.name), table.PrimaryKey()}, &ok);
    } else {
        counter =
            ScalarInteger(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                          {table.name}, &ok);
    }
    return std::max(present, counter);
}

bool SetHighestKeyEverGiven(const DataConnection& connection, const TableSchema& table,
                            qint64 highest, QString& error) {
    QSqlQuery q(connection.Database());
    if (connection.IsServer()) {
        // A fresh sequence gives 1 first; only a used one is set.
        if (highest < 1)
            return true;
        // With is_called true, the next value the sequence gives is highest + 1.
        q.prepare(QStringLiteral("SELECT setval(CAST(pg_get_serial_sequence(?, ?) AS regclass), "
                                 "?, true)"));
        q.addBindValue(QuoteIdentifier(table.name));
        q.addBindValue(table.PrimaryKey());
        q.addBindValue(highest);
    } else {
        // Rows inserted with their keys have raised the counter to the highest present;
        // a counter beyond them is written here.
        if (!q.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?")))
            return error = q.lastError().text(), false;
        q.addBindValue(table.name);
        if (!q.exec())
            return error = q.lastError().text(), false;
        // With highest below 1, the row stays deleted and the counter starts afresh.
        if (highest < 1)
            return true;
        q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
        q.addBindValue(table.name);
        q.addBindValue(highest);
    }
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}

DataBaseCopy::DataBaseCopy(DataConnection& from, DataConnection& to) : FFrom(from), FTo(to) {}

bool DataBaseCopy::Fail(const QString& text) {
    FError = text;
    return false;
}

// Runs inside Run's transaction, so the tables created here are rolled back with everything else
// on failure. A server target missing a table is refused rather than created.
bool DataBaseCopy::PrepareTarget() {
    QSqlQuery q(FTo.Database());
    for (const TableSchema* table : AllTableSchemas()) {
        if (!TableExists(FTo, table->name)) {
            if (FTo.IsServer())
                return Fail(
                    QStringLiteral("В базе назначения нет таблицы \"%1\"").arg(table->name));
            if (!q.exec(table->CreateStatement()))
                return Fail(q.lastError().text());
            continue;
        }
        bool ok = false;
        const qint64 rows = ScalarInteger(
            FTo.Database(),
            QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table->name)), {}, &ok);
        if (!ok)
            return Fail(QStringLiteral("Не могу прочитать таблицу \"%1\" базы назначения")
                            .arg(table->name));
        // A single row in any table refuses the whole copy; a target data table with 3 rows stops
        // it here with the count in the message.
        if (rows > 0)
            return Fail(QStringLiteral("Таблица \"%1\" базы назначения не пуста (%2 строк)")
                            .arg(table->name)
                            .arg(rows));
    }
    return true;
}

// Counters are reset on each call, so RowsCopied reflects only the latest run.
bool DataBaseCopy::Run() {
    FRows = 0;
    FError.clear();
    for (const TableSchema* table : AllTableSchemas())
        if (!TableExists(FFrom, table->name))
            return Fail(QStringLiteral("В исходной базе нет таблицы \"%1\"").arg(table->name));
    QString error;
    if (FTo.IsServer() && !EnsureServerSchema(FTo.Database(), error))
        return Fail(error);
    QSqlDatabase target = FTo.Database();
    if (!target.transaction())
        return Fail(target.lastError().text());
    // The && chain stops at the first failing step and skips the tables after it; PrepareTarget
    // runs after the transaction has begun.
    bool done = PrepareTarget();
    for (const TableSchema* table : AllTableSchemas())
        done = done && CopyTable(*table) && CopyHighestKey(*table);
    if (!done) {
        target.rollback();
        return false;
    }
    if (!target.commit())
        return Fail(target.lastError().text());
    return true;
}

bool DataBaseCopy::CopyTable(const TableSchema& table) {
    const SqlDialect from = FFrom.Dialect();
    const SqlDialect to = FTo.Dialect();
    const QString key = QuoteIdentifier(table.PrimaryKey());
    // Pages through the table by key: each batch takes up to BatchRows rows with a key above the
    // last one copied. With keys 1 to 300, the batches hold 128, 128 and 44 rows, and the short
    // third batch ends the loop. With exactly 256 rows, a fourth, empty batch ends it.
    const QString select =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 > CAST(? AS bigint) ORDER BY %3 LIMIT %4")
            .arg(ColumnList(table, [&](const ColumnSchema& c) { return from.ReadExpression(c); }),
                 QuoteIdentifier(table.name), key)
            .arg(BatchRows);
    QStringList marks;
    for (size_t i = 0; i < table.columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(FTo.Database());
    if (!insert.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table.name),
                     ColumnList(table,
                                [](const ColumnSchema& c) { return QuoteIdentifier(c.name); }),
                     marks.join(QStringLiteral(", ")))))
        return Fail(insert.lastError().text());
    const int width = static_cast<int>(table.columns.size());
    QList<ColumnType> types;
    for (const ColumnSchema& c : table.columns)
        types << c.type;
    // Starting at the lowest qint64 value lets the first batch begin at any key, including
    // negative ones.
    qint64 last = std::numeric_limits<qint64>::min();
    qint64 copied = 0;
    for (;;) {
        QList<QVariant> cells;
        int rows = 0;
        QString error;
        if (!ReadColumnRows(FFrom.Database(), select, {last}, types, cells, rows, error))
            return Fail(QStringLiteral("Таблица \"%1\": %2").arg(table.name, error));
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < width; ++i) {
                const QVariant& cell = cells.at(r * width + i);
                // NULL cells are bound as a null QVariant; every other cell is converted by the
                // target dialect for its column type.
                insert.addBindValue(cell.isNull() ? QVariant()
                                                  : to.BindValue(table.columns[i].type, cell));
            }
            if (!insert.exec())
                return Fail(QStringLiteral("Таблица \"%1\", ключ %2: %3")
                                .arg(table.name)
                                .arg(cells.at(r * width).toLongLong())
                                .arg(insert.lastError().text()));
            // The first column read is taken as the key for resuming the next batch.
            last = cells.at(r * width).toLongLong();
        }
        copied += rows;
        FRows += rows;
        // Progress is reported only after non-empty batches, with the running count for this table
        // alone.
        if (FProgress && rows > 0)
            FProgress(table.name, copied);
        if (rows < BatchRows)
            return true;
    }
}

// Runs after CopyTable, so on SQLite it overwrites the counter that the keyed inserts have raised.
bool DataBaseCopy::CopyHighestKey(const TableSchema& table) {
    const qint64 highest = HighestKeyEverGiven(FFrom, table);
    if (highest < 0)
        return Fail(
            QStringLiteral("Не могу прочитать счётчик ключей таблицы \"%1\"").arg(table.name));
    QString error;
    if (!SetHighestKeyEverGiven(FTo, table, highest, error))
        return Fail(QStringLiteral("Таблица \"%1\": %2").arg(table.name, error));
    return true;
}
