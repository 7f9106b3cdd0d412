// The group filter of the catalog grid: its items, and the rows each one lets through.
#pragma once

#include "ViewFilter.h"

#include <QStringList>
#include <optional>

// "Нет", "Дерево", "Покрытие", "Гвозди", "Скобы", "Ручки", "Шпилька".
QStringList CatalogGroupFilterItems();
// The filter for an item; no value for "Нет" (filtering off) or an unknown item.
std::optional<ViewFilter> CatalogGroupFilter(const QString& item);
// The groups (TID) an item shows, empty for "Нет".
QList<qint64> CatalogGroupFilterTIDs(const QString& item);
