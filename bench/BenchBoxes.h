// The calculation setting of the benchmarks: one catalog snapshot (the shipped catalog),
// one results list, one block list and one design object per box type, built once.
#pragma once

#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/FieldTable.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <QString>
#include <map>
#include <memory>

class BenchBoxes {
public:
    BenchBoxes();

    // The design object of a box type, its default loaded; null for an unknown BID.
    TBoxData* Box(const QString& bid);
    const FieldTable* Fields(const QString& bid);
    // Lays a record into the type's object and calculates it: true when it priced.
    bool Price(const QString& bid, const QByteArray& record);

    TResultsList& Results() { return FResults; }
    BlockList& Blocks() { return *FCtx.blocks; }
    // Makes the calculations emit their blocks into another list (a box manager's).
    void EmitInto(BlockList& blocks) { FCtx.blocks = &blocks; }

private:
    struct Kind {
        std::unique_ptr<TBoxData> box;
        const FieldTable* fields = nullptr;
    };
    Kind* Find(const QString& bid);

    Catalog FCatalog;
    TResultsList FResults;
    BlockList FBlocks;
    BoxContext FCtx;
    std::map<QString, Kind> FKinds;
};
