/*
 * Resolves stored selector choices against the catalog links and fills a family's selectors, using
 * a windowless ListSelector wherever the page has none.
 */
#include "SelectorChoice.h"

#include "TBoxPage.h"

std::optional<int32_t> ResolveSelectorDID(const TDBLinks& links, int T, int32_t did) {
    if (T < 0 || T >= DBLinkCount)
        return std::nullopt;
    const QVector<int32_t>& group = links[static_cast<size_t>(T)].DIDs;
    if (group.isEmpty())
        return std::nullopt;
    // For example, with group {7, 9} a stored 9 stays 9 and a stored 4 becomes 7.
    const int32_t chosen = group.contains(did) ? did : group.first();
    if (chosen < 0)
        return std::nullopt;
    return chosen;
}

int32_t ResolveSelectorPosition(int32_t position, int count) {
    // Position 5 or -1 with count 3 gives 0; with count 0 every position gives 0.
    return position >= 0 && position < count ? position : 0;
}

void FillSelectors(const Catalog& catalog, std::initializer_list<SelectorGroup> selectors,
                   TDBLinks& links, TBoxPage* page) {
    for (const SelectorGroup& s : selectors) {
        const QString name = QString::fromLatin1(s.objectName);
        CatalogSelector* own = page ? page->Selector(name) : nullptr;
        if (own) {
            catalog.FillSelectorByTID(*own, s.tid, links);
            continue;
        }
        ListSelector selector{name};
        // This selector is filled only so the links are rebuilt, then dropped.
        catalog.FillSelectorByTID(selector, s.tid, links);
    }
}
