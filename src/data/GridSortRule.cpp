#include "GridSortRule.h"

#include <QStringList>

namespace {

// The field a sort text names: its first word ("WID" of "WID ASC").
QString SortField(const QString& sortText) {
    const QStringList words = sortText.simplified().split(' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

} // namespace

QString NextSortText(const QString& currentSort, const QString& field) {
    // The whole field name is compared: after "WID ASC" a click on "W" starts ascending.
    if (SortField(currentSort).compare(field, Qt::CaseInsensitive) != 0 ||
        currentSort.contains(QStringLiteral(" DESC")))
        return field + QStringLiteral(" ASC");
    return field + QStringLiteral(" DESC");
}
