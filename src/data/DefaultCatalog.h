// The catalog the program ships with: the rows of table "data" in a new database.
#pragma once

#include "model/Catalog.h"

#include <QString>
#include <optional>
#include <vector>

// One row as stored; an absent optional is an empty (NULL) column.
struct DefaultCatalogEntry {
    int32_t DID = 0;
    QString Item;
    QString Comments;
    QString Unit;
    std::optional<long double> Cost;
    std::optional<int32_t> TID;
    std::optional<int32_t> WID;
    std::optional<long double> Data;
};

// In DID order.
const std::vector<DefaultCatalogEntry>& DefaultCatalogEntries();

// The same rows as the catalog snapshot reads them back from the database
// (empty values as 0, money rounded to four decimals).
std::vector<CatalogRow> DefaultCatalogRows();
