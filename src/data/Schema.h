// The four tables of the database with their columns in stored order, and the SQL
// that creates them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class SqlDialect;

enum class ColumnType { Autonumber, Text, Integer, Currency, DateTime, Blob };

struct ColumnSchema {
    QString name;
    ColumnType type;
};

struct TableSchema {
    QString name;
    std::vector<ColumnSchema> columns;

    const QString& PrimaryKey() const { return columns.front().name; }
    const ColumnSchema* Column(const QString& columnName) const; // without letter case
    QString CreateStatement() const;                             // for SQLite
    QString CreateStatement(const SqlDialect& dialect) const;
};

constexpr int MaxTextLength = 255;

const TableSchema& DataTableSchema();
const TableSchema& ArchiveTableSchema();
const TableSchema& WorkTableSchema();
const TableSchema& CostumersTableSchema();

// For a table holding stored design records: the index that holds every other column, so
// that a grid reads its rows from the index without touching the long records (SQLite
// keeps part of a long value in the row's own page); empty for the other tables.
QString GridIndexStatement(const TableSchema& table);

// The four tables, in the order they are created.
const std::vector<const TableSchema*>& AllTableSchemas();
// The schema of a table by name (letter case ignored), nullptr for an unknown table.
const TableSchema* FindTableSchema(const QString& tableName);

// SQL text helpers: identifiers in double quotes, literals in single quotes, both with
// their quote characters doubled (NUL characters dropped), so no text can end them.
QString QuoteIdentifier(const QString& name);
QString QuoteLiteral(const QString& text);
