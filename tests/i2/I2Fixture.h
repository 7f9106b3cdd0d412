// A design object of the family wired to the shipped catalog, a results list and a box
// manager, in a scratch program folder without Properties.ini.
#pragma once

#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "families/i2/TBoxDataI2.h"
#include "model/BlockList.h"
#include "model/Catalog.h"
#include "model/TResultsList.h"

#include <QStringList>
#include <memory>

namespace i2test {

// The design object of the family's type BID.
inline std::unique_ptr<TBoxDataI2> CreateI2(const QString& BID, BoxContext& ctx) {
    BoxKind kind = CreateBoxKind(ctx, BID);
    return std::unique_ptr<TBoxDataI2>(dynamic_cast<TBoxDataI2*>(kind.box.release()));
}

struct BoxRig {
    Catalog catalog;
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    std::unique_ptr<TBoxDataI2> box;

    explicit BoxRig(const QString& BID, std::vector<CatalogRow> rows = DefaultCatalogRows())
        : catalog(std::move(rows)) {
        ctx.AppPath = testsupport::MakeScratchDir(QStringLiteral("i2"));
        ctx.catalog = &catalog;
        ctx.results = &results;
        ctx.blocks = &blocks;
        box = CreateI2(BID, ctx);
        box->Init();
    }

    I2::TMinBoxData& D() { return box->Data(); }

    // The design with every option off: sheets and cleats only.
    void Bare() {
        D().AddBelts = false;
        D().AddLoader = false;
        D().AddHandls = false;
        D().AddTape = false;
        D().AddGlassine = false;
        D().AddColor = false;
        D().AddLock = false;
        D().AddHinge = false;
        D().AddLogements = false;
    }

    // The 1200 x 810 x 210 design on 25 x 45 cleats.
    void Sized(long double L = 1.2L, long double W = 0.81L, long double H = 0.21L) {
        D().BoxL = L;
        D().BoxW = W;
        D().BoxH = H;
        D().BoardL = 0.025L;
        D().BoardW = 0.045L;
    }

    // Reads the design as the page would, then calculates; the Calc result.
    int Calculate() {
        if (!box->PrepareForCalculation())
            return -100 + box->LastCBDCode();
        return box->Calc();
    }

    int RowOf(const QString& name, int from = 0) const {
        for (int r = from; r < results.RowCount(); ++r)
            if (results.Cell(r, 0) == name)
                return r;
        return -1;
    }
    QStringList RowNamed(const QString& name) const {
        const int r = RowOf(name);
        return r < 0 ? QStringList() : results.Row(r);
    }
    QStringList Names() const {
        QStringList names;
        for (int r = 0; r < results.RowCount(); ++r)
            names << results.Cell(r, 0);
        return names;
    }
};

// Catalog rows of the shipped catalog without the row DID.
inline std::vector<CatalogRow> CatalogWithout(int32_t DID) {
    std::vector<CatalogRow> rows = DefaultCatalogRows();
    std::erase_if(rows, [DID](const CatalogRow& r) { return r.DID == DID; });
    return rows;
}

} // namespace i2test
