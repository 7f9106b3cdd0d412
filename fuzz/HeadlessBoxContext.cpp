/*
 * Points the context at the catalog built once from the default rows, at this object's own block
 * and results lists, and at a BID setter that does nothing.
 */
#include "HeadlessBoxContext.h"

#include "data/DefaultCatalog.h"
#include "model/Catalog.h"

HeadlessBoxContext::HeadlessBoxContext(const QString& appPath) {
    ctx.AppPath = appPath;
    ctx.catalog = &ShippedCatalog();
    ctx.blocks = &blocks;
    ctx.results = &results;
    ctx.setCurrentBID = [](const QString&) {};
}

const Catalog& HeadlessBoxContext::ShippedCatalog() {
    static const Catalog catalog(DefaultCatalogRows());
    return catalog;
}
