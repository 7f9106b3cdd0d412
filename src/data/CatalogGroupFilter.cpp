/*
 * Keeps one ordered table of group captions, each paired with the TID values it shows. The caption
 * list, the view filter and the TID lookup all read that same table, so the combo items and the
 * filtering stay in step.
 */
#include "CatalogGroupFilter.h"

#include <utility>
#include <vector>

namespace {

// Built once on first use; the first item's empty TID list stands for no filtering.
const std::vector<std::pair<QString, QList<qint64>>>& Groups() {
    static const std::vector<std::pair<QString, QList<qint64>>> groups{
        {QStringLiteral("Нет"), {}},
        {QStringLiteral("Дерево"), {5}},
        {QStringLiteral("Покрытие"), {3}},
        {QStringLiteral("Гвозди"), {1}},
        {QStringLiteral("Скобы"), {23}},
        {QStringLiteral("Ручки"), {9}},
        {QStringLiteral("Шпилька"), {25, 26, 27}},
    };
    return groups;
}

} // namespace

QStringList CatalogGroupFilterItems() {
    QStringList items;
    for (const auto& g : Groups())
        items << g.first;
    return items;
}

std::optional<ViewFilter> CatalogGroupFilter(const QString& item) {
    for (const auto& g : Groups())
        if (g.first == item && !g.second.isEmpty())
            return ViewFilter::AnyOf(QStringLiteral("TID"), g.second);
    return std::nullopt;
}

// Unlike CatalogGroupFilter, this gives the same empty list for "Нет" and for an unknown caption.
QList<qint64> CatalogGroupFilterTIDs(const QString& item) {
    for (const auto& g : Groups())
        if (g.first == item)
            return g.second;
    return {};
}
