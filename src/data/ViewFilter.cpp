/*
 * Builds a table-view row filter as a list of terms, each a column, a kind of test and the values
 * it binds. The static makers each create a one-term filter, and And concatenates term lists. Sql
 * renders the terms as a WHERE condition with one '?' per bound value. Values flattens the bound
 * values in the same term order, so the two must be read from the same filter. Date-times are
 * compared as text in one fixed stored format, which DateTimeToStored and DateTimeFromStored
 * convert.
 */
#include "ViewFilter.h"

#include "Schema.h"
#include "SqlDialect.h"

namespace {

// Every field is fixed-width and zero-padded, largest unit first, so comparing the text compares
// the moments; Between relies on this.
const QString StoredDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Puts a backslash before each LIKE wildcard and before the backslash itself, so "50%_a" becomes
// "50\%\_a"; this matches the ESCAPE '\' that TermSql writes for Contains.
QString EscapeLikeText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

ViewFilter ViewFilter::Equals(const QString& column, qint64 value) {
    ViewFilter f;
    f.FTerms.push_back({Kind::Equals, column, {value}});
    return f;
}

// The values keep their order, and each becomes one bound value for one "= ?" in TermSql.
ViewFilter ViewFilter::AnyOf(const QString& column, const QList<qint64>& values) {
    ViewFilter f;
    QVariantList bound;
    for (qint64 v : values)
        bound << v;
    f.FTerms.push_back({Kind::AnyOf, column, bound});
    return f;
}

ViewFilter ViewFilter::Contains(const QString& column, const QString& text) {
    ViewFilter f;
    // The escaped text is wrapped in '%' on both sides, so "ab" binds as "%ab%" and matches
    // anywhere in the column.
    f.FTerms.push_back({Kind::Contains, column, {'%' + EscapeLikeText(text) + '%'}});
    return f;
}

ViewFilter ViewFilter::Between(const QString& column, const QDateTime& from, const QDateTime& to) {
    ViewFilter f;
    // Both bounds are bound as stored text, so the >= and <= in TermSql compare strings in the
    // stored format.
    f.FTerms.push_back({Kind::Between, column, {DateTimeToStored(from), DateTimeToStored(to)}});
    return f;
}

// Appends the other filter's terms after this one's. Duplicates are kept, and an empty filter on
// either side leaves the other unchanged.
ViewFilter ViewFilter::And(const ViewFilter& other) const {
    ViewFilter f = *this;
    f.FTerms.insert(f.FTerms.end(), other.FTerms.begin(), other.FTerms.end());
    return f;
}

// The column goes through QuoteIdentifier, and every value becomes a '?', so no column or value
// text is written into the condition as-is.
QString ViewFilter::TermSql(const Term& t, SqlEngine engine) const {
    const QString c = QuoteIdentifier(t.column);
    switch (t.kind) {
    case Kind::Equals:
        return c + QStringLiteral(" = ?");
    case Kind::AnyOf: {
        // An empty list yields a condition that is always false and binds no value, so Values
        // still lines up with the '?' marks.
        if (t.values.isEmpty())
            return QStringLiteral("1 = 0");
        QStringList terms;
        for (qsizetype i = 0; i < t.values.size(); ++i)
            terms << c + QStringLiteral(" = ?");
        return '(' + terms.join(QStringLiteral(" OR ")) + ')';
    }
    case Kind::Contains:
        return c + ' ' + SqlDialect(engine).LikeOperator() + QStringLiteral(" ? ESCAPE '\\'");
    case Kind::Between:
        return '(' + c + QStringLiteral(" >= ? AND ") + c + QStringLiteral(" <= ?)");
    }
    return QString();
}

QString ViewFilter::Sql() const {
    return Sql(SqlEngine::Sqlite);
}

QString ViewFilter::Sql(SqlEngine engine) const {
    // A single term is returned without parentheses. With no terms the loop adds nothing and the
    // join gives an empty string. With several terms each is parenthesised, e.g. "(A) AND (B)".
    if (FTerms.size() == 1)
        return TermSql(FTerms.front(), engine);
    QStringList terms;
    for (const Term& t : FTerms)
        terms << '(' + TermSql(t, engine) + ')';
    return terms.join(QStringLiteral(" AND "));
}

// Concatenates each term's values in term order, the same order Sql writes their '?' marks.
QVariantList ViewFilter::Values() const {
    QVariantList values;
    for (const Term& t : FTerms)
        values << t.values;
    return values;
}

// Gives one entry per term, so a column tested twice appears twice.
QStringList ViewFilter::Columns() const {
    QStringList columns;
    for (const Term& t : FTerms)
        columns << t.column;
    return columns;
}

// Terms are compared in order, so a.And(b) and b.And(a) are unequal even though they select the
// same rows.
bool ViewFilter::operator==(const ViewFilter& other) const {
    return FTerms == other.FTerms;
}

QString DateTimeToStored(const QDateTime& value) {
    return value.toString(StoredDateTimeFormat);
}

// Text that does not match the stored format is tried again as ISO 8601 with milliseconds. If both
// fail, the result is an invalid QDateTime.
QDateTime DateTimeFromStored(const QString& text) {
    QDateTime t = QDateTime::fromString(text, StoredDateTimeFormat);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODateWithMs);
    return t;
}
