// Reads the catalog snapshot of a database file for the command-line calculator.
#pragma once

#include "model/Catalog.h"

#include <QString>
#include <vector>

// Rows of table "data" in table order; false with the engine's message on failure.
bool LoadCatalogRowsFromFile(const QString& path, std::vector<CatalogRow>& rows, QString& error);
