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
    // The select-list entry that reads a column in the program's stored form, named as
    // the column.
    QString ReadExpression(const ColumnSchema& column) const;
    // One ORDER BY term on a column in the order SQLite gives: empty values first when
    // ascending, texts by code point.
    QString OrderTerm(const ColumnSchema& column, bool descending) const;
    // The operator of a letter-case-blind pattern match (SQLite's LIKE is made so by the
    // program's own function; the server's ILIKE folds every alphabet of a UTF-8 database).
    QString LikeOperator() const;
    // The value to bind for a value in the stored form of a column of that type.
    QVariant BindValue(ColumnType type, const QVariant& stored) const;

private:
    SqlEngine FEngine;
};

// The exact decimal text of a stored currency integer (value × 10 000): "-12.3457".
QString CurrencyDecimalText(qint64 stored);
