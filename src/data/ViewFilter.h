// A row filter for a table view, built only from column names and values so that no
// text a user typed ever becomes SQL: every value goes in as a quoted literal.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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

    bool IsEmpty() const { return FSql.isEmpty(); }
    // The WHERE condition, empty for no filter.
    const QString& Sql() const { return FSql; }
    // The columns the condition names (a view refuses a filter on a column it lacks).
    const QStringList& Columns() const { return FColumns; }

private:
    ViewFilter(QString sql, QStringList columns)
        : FSql(std::move(sql)), FColumns(std::move(columns)) {}
    QString FSql;
    QStringList FColumns;
};

// How date-time values are stored: ISO text that orders the same as the moments.
QString DateTimeToStored(const QDateTime& value);
QDateTime DateTimeFromStored(const QString& text);
