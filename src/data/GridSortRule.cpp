#include "GridSortRule.h"

QString NextSortText(const QString& currentSort, const QString& field) {
    if (!currentSort.startsWith(field) || currentSort.contains(QStringLiteral(" DESC")))
        return field + QStringLiteral(" ASC");
    return field + QStringLiteral(" DESC");
}
