/*
 * Opens the database file at path, opens table "data" through a view built from DataTableSchema,
 * and hands that view to ReadCatalogRows. A failure at either step returns early, leaves rows
 * unchanged and puts the path and the engine's message into error.
 */
#include "CatalogFile.h"

#include "data/CatalogReader.h"
#include "data/DataConnection.h"
#include "data/Schema.h"
#include "data/TableView.h"

bool LoadCatalogRowsFromFile(const QString& path, std::vector<CatalogRow>& rows, QString& error) {
    DataConnection connection;
    if (!connection.Open(path)) {
        error =
            QStringLiteral("cannot open the database \"%1\": %2").arg(path, connection.ErrorText());
        return false;
    }
    TableView view(connection.Database(), DataTableSchema());
    if (!view.Open()) {
        error =
            QStringLiteral("cannot read table \"data\" of \"%1\": %2").arg(path, view.ErrorText());
        return false;
    }
    rows = ReadCatalogRows(view);
    return true;
}
