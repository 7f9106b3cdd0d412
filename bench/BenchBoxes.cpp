/*
 * Builds one design object per box type on first request and caches it. All of them share a single
 * context that points at the shipped catalog and the one results list and block list. Price lays a
 * record into the cached object and calculates it there, so each call replaces the state left by
 * the one before.
 */
#include "BenchBoxes.h"

#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"

BenchBoxes::BenchBoxes() : FCatalog(DefaultCatalogRows()) {
    FCtx.AppPath = QStringLiteral("/nonexistent/"); // built-in defaults only
    FCtx.catalog = &FCatalog;
    FCtx.blocks = &FBlocks;
    FCtx.results = &FResults;
    FCtx.setCurrentBID = [](const QString&) {};
}

BenchBoxes::Kind* BenchBoxes::Find(const QString& bid) {
    auto it = FKinds.find(bid);
    if (it != FKinds.end())
        return &it->second;
    // A type is created and initialised only once, then kept in FKinds; an unknown BID is not
    // cached, so every later request for it tries again.
    BoxKind made = CreateBoxKind(FCtx, bid);
    if (!made.box)
        return nullptr;
    made.box->Init();
    Kind& kind = FKinds[bid];
    kind.box = std::move(made.box);
    kind.fields = made.fields;
    return &kind;
}

TBoxData* BenchBoxes::Box(const QString& bid) {
    Kind* kind = Find(bid);
    return kind ? kind->box.get() : nullptr;
}

const FieldTable* BenchBoxes::Fields(const QString& bid) {
    Kind* kind = Find(bid);
    return kind ? kind->fields : nullptr;
}

bool BenchBoxes::Price(const QString& bid, const QByteArray& record) {
    TBoxData* box = Box(bid);
    if (!box)
        return false;
    box->SetRecordBytes(record);
    // Calc runs only when PrepareForCalculation accepts the record, and a zero from Calc counts as
    // priced.
    return box->PrepareForCalculation() && box->Calc() == 0;
}
