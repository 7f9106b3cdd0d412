// A board panel box object wired to the default catalog, a results list and a box manager,
// in a scratch program folder.
#pragma once

#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/i1/TBoxDataI1.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/TResultsList.h"

#include <QStringList>
#include <memory>

struct I1Bench {
    explicit I1Bench(I1::TBoxType type, std::vector<CatalogRow> rows = DefaultCatalogRows())
        : catalog(std::move(rows)) {
        ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("i1"));
        ctx.catalog = &catalog;
        ctx.blocks = &blocks;
        ctx.results = &results;
        ctx.setCurrentBID = [this](const QString& bid) { currentBID = bid; };
        box = std::make_unique<TBoxDataI1>(ctx, type);
        box->Init();
    }

    I1::TMinBoxData& D() { return box->Data(); }

    // Reads the design as the page would, then calculates; the result of Calc.
    int PrepareAndCalc() {
        if (!box->PrepareForCalculation())
            return -2;
        return box->Calc();
    }

    // The first row whose name is name, or -1.
    int RowOf(const QString& name) const {
        for (int r = 0; r < results.RowCount(); ++r)
            if (results.Cell(r, 0) == name)
                return r;
        return -1;
    }
    QStringList Names() const {
        QStringList names;
        for (int r = 0; r < results.RowCount(); ++r)
            names << results.Cell(r, 0);
        return names;
    }

    Catalog catalog;
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    QString currentBID;
    std::unique_ptr<TBoxDataI1> box;
};

// Catalog rows without the row of DID did.
inline std::vector<CatalogRow> RowsWithout(int32_t did) {
    std::vector<CatalogRow> rows = DefaultCatalogRows();
    std::erase_if(rows, [did](const CatalogRow& r) { return r.DID == did; });
    return rows;
}
