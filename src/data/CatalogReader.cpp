/*
 * Walks a TableView from its first record, copying eight columns of each record into a CatalogRow,
 * and puts the cursor back on the first record afterwards.
 */
#include "CatalogReader.h"

#include "TableView.h"

std::vector<CatalogRow> ReadCatalogRows(TableView& view) {
    std::vector<CatalogRow> rows;
    const int count = view.RecordCount();
    rows.reserve(static_cast<size_t>(count));
    view.First();
    // Stops at RecordCount rows or at Eof, whichever comes first, so a view holding fewer rows
    // than counted gives a shorter vector.
    for (int i = 0; i < count && !view.Eof(); ++i, view.Next()) {
        CatalogRow r;
        r.DID = view.AsInteger(QStringLiteral("DID"));
        r.Item = view.AsString(QStringLiteral("Item"));
        r.Comments = view.AsString(QStringLiteral("Comments"));
        r.Unit = view.AsString(QStringLiteral("Unit"));
        r.Cost = view.AsCurrency(QStringLiteral("Cost"));
        r.TID = view.AsInteger(QStringLiteral("TID"));
        r.WID = view.AsInteger(QStringLiteral("WID"));
        r.Data = view.AsCurrency(QStringLiteral("Data"));
        rows.push_back(std::move(r));
    }
    view.First();
    return rows;
}
