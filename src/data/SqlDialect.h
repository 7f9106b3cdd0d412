// What differs between the two database engines the program works with: SQLite, the file
// beside the program, and a PostgreSQL server shared by a workshop. The rest of the data
// layer keeps values as SQLite stores them (currency as the integer × 10 000, date-times as
// ISO text); the dialect says how the server's columns are declared, read into that form
// and written from it.
#pragma once

#include "Schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

enum class SqlEngine { Sqlite, Postgres };

class SqlDialect {
public:
    explicit SqlDialect(SqlEngine engine) : FEngine(engine) {}
    // The engine of an open or configured connection, by its Qt driver.
    explicit SqlDialect(const QSqlDatabase& db);

    SqlEngine Engine() const { return FEngine; }
    bool IsServer() const { return FEngine == SqlEngine::Postgres; }

    // The column's declaration in CREATE TABLE, after its name.
    QString ColumnDeclaration(const ColumnSchema& column) const;
    // What follows the column list of CREATE TABLE: the server keeps the long design
    // records of a table out of its rows (compressed), so that reading the other columns of
    // every row, as a grid does, never walks them.
    QString TableOptions(const TableSchema& table) const;
    // The select-list entry that reads a column, named as the column: in the stored form
    // from SQLite; as the server's own text for its currency and date-time columns, which
    // it sends at least cost (StoredValue turns that into the stored form).
    QString ReadExpression(const ColumnSchema& column) const;
    // A value read by ReadExpression in the program's stored form.
    QVariant StoredValue(ColumnType type, const QVariant& read) const;
    // One ORDER BY term on a column of table in the order SQLite gives: empty values first
    // when ascending, texts by code point. The table's key, never empty, goes without a
    // rule for empty values, so that the server reads the rows in the order of its index.
    QString OrderTerm(const TableSchema& table, const ColumnSchema& column, bool descending) const;
    // The condition that lets through the rows after one row in the order of OrderTerm on
    // sorted (nullptr: the key's order alone) then the key ascending: that row's value of
    // sorted (stored form) and its key. Its values go to the end of values. Rows compare
    // as that order compares them: empty values, texts by code point, and in SQLite values
    // of another kind than their column's by kind, as ORDER BY does.
    QString RowsAfter(const TableSchema& table, const ColumnSchema* sorted, bool descending,
                      const QVariant& sortValue, const QVariant& key, QVariantList& values) const;
    // The operator of a letter-case-blind pattern match (SQLite's LIKE is made so by the
    // program's own function; the server's ILIKE folds every alphabet of a UTF-8 database).
    QString LikeOperator() const;
    // The select-list entries that read the first bytes of a long binary column (a design
    // record) and its whole size in bytes, without sending the rest of it.
    QString BlobHeadExpression(const ColumnSchema& column, int bytes) const;
    QString BlobSizeExpression(const ColumnSchema& column) const;
    // The value to bind for a value in the stored form of a column of that type.
    QVariant BindValue(ColumnType type, const QVariant& stored) const;

private:
    SqlEngine FEngine;
};

// The exact decimal text of a stored currency integer (value × 10 000): "-12.3457".
QString CurrencyDecimalText(qint64 stored);
// The stored currency integer of the server's decimal text ("-12.3457" → -123457).
qint64 StoredCurrency(QStringView text);
// The stored form "YYYY-MM-DD HH:MM:SS.zzz" of the server's text of a timestamp(3).
QString StoredDateTimeText(const QString& text);
