// What a design object calculates into when no window is there: the shipped catalog, a block
// list and a results list of its own, and a program folder. The fuzz checks make one per
// design object they keep; the context points into the object, so it is never copied.
#pragma once

#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/TResultsList.h"

#include <QString>

class Catalog;

class HeadlessBoxContext {
public:
    explicit HeadlessBoxContext(const QString& appPath);
    HeadlessBoxContext(const HeadlessBoxContext&) = delete;
    HeadlessBoxContext& operator=(const HeadlessBoxContext&) = delete;

    // The catalog the program ships, made once per process.
    static const Catalog& ShippedCatalog();

    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
};
