#include "ViewFilter.h"

#include "Schema.h"

namespace {

const QString StoredDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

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
    return ViewFilter(QuoteIdentifier(column) + QStringLiteral(" = ") + QString::number(value),
                      {column});
}

ViewFilter ViewFilter::AnyOf(const QString& column, const QList<qint64>& values) {
    if (values.isEmpty())
        return ViewFilter(QStringLiteral("0"), {column});
    QStringList terms;
    for (qint64 v : values)
        terms << QuoteIdentifier(column) + QStringLiteral(" = ") + QString::number(v);
    return ViewFilter('(' + terms.join(QStringLiteral(" OR ")) + ')', {column});
}

ViewFilter ViewFilter::Contains(const QString& column, const QString& text) {
    return ViewFilter(QuoteIdentifier(column) + QStringLiteral(" LIKE ") +
                          QuoteLiteral('%' + EscapeLikeText(text) + '%') +
                          QStringLiteral(" ESCAPE '\\'"),
                      {column});
}

ViewFilter ViewFilter::Between(const QString& column, const QDateTime& from, const QDateTime& to) {
    const QString c = QuoteIdentifier(column);
    return ViewFilter('(' + c + QStringLiteral(" >= ") + QuoteLiteral(DateTimeToStored(from)) +
                          QStringLiteral(" AND ") + c + QStringLiteral(" <= ") +
                          QuoteLiteral(DateTimeToStored(to)) + ')',
                      {column});
}

ViewFilter ViewFilter::And(const ViewFilter& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return ViewFilter('(' + FSql + QStringLiteral(") AND (") + other.FSql + ')',
                      FColumns + other.FColumns);
}

QString DateTimeToStored(const QDateTime& value) {
    return value.toString(StoredDateTimeFormat);
}

QDateTime DateTimeFromStored(const QString& text) {
    QDateTime t = QDateTime::fromString(text, StoredDateTimeFormat);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODateWithMs);
    return t;
}
