// A row filter for a table view, built only from column names and values so that no
// text a user typed ever becomes SQL: the condition has a '?' for every value, which the
// view binds when it reads its rows.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

enum class SqlEngine;

class ViewFilter {
public:
    ViewFilter() = default; // no filter: every row

    // column = value
    static ViewFilter Equals(const QString& column, qint64 value);
    // column = v1 or column = v2 …; an empty list lets no row through.
    static ViewFilter AnyOf(const QString& column, const QList<qint64>& values);
    // The column's text contains text, ignoring letter case (Cyrillic included);
    // '%', '_' and '\' in text are plain characters.
    static ViewFilter Contains(const QString& column, const QString& text);
    // from <= column <= to, for date-time columns.
    static ViewFilter Between(const QString& column, const QDateTime& from, const QDateTime& to);

    // Both filters at once.
    ViewFilter And(const ViewFilter& other) const;

    bool IsEmpty() const { return FTerms.empty(); }
    // The WHERE condition for SQLite, empty for no filter.
    QString Sql() const;
    // The WHERE condition for the engine.
    QString Sql(SqlEngine engine) const;
    // The values of the condition's '?' in order.
    QVariantList Values() const;
    // The columns the condition names (a view refuses a filter on a column it lacks).
    QStringList Columns() const;

    bool operator==(const ViewFilter& other) const;

private:
    enum class Kind { Equals, AnyOf, Contains, Between };
    struct Term {
        Kind kind;
        QString column;
        QVariantList values;
        bool operator==(const Term& other) const = default;
    };
    QString TermSql(const Term& term, SqlEngine engine) const;

    std::vector<Term> FTerms;
};

// How date-time values are stored: ISO text that orders the same as the moments.
QString DateTimeToStored(const QDateTime& value);
QDateTime DateTimeFromStored(const QString& text);
