// Takes the catalog snapshot from a view on table "data": every row, in view order.
#pragma once

#include "model/Catalog.h"

#include <vector>

class TableView;

std::vector<CatalogRow> ReadCatalogRows(TableView& view);
