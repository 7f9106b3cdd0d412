/*
 * Keeps a page's material selectors by objectName, held as shared pointers. It also maps the
 * chosen position of a drop-down or list box to the DID at that position in one of the link lists,
 * because the selectors are filled in the same order as those lists.
 */
#include "PageSelectors.h"

#include "ComboBoxSelector.h"
#include "ListWidgetSelector.h"

#include <QComboBox>
#include <QListWidget>

void PageSelectors::Add(QComboBox* combo) {
    // A second selector with the same objectName replaces the first one.
    FSelectors.insert(combo->objectName(), std::make_shared<ComboBoxSelector>(combo));
}

void PageSelectors::Add(QListWidget* list) {
    FSelectors.insert(list->objectName(), std::make_shared<ListWidgetSelector>(list));
}

CatalogSelector* PageSelectors::Find(const QString& objectName) const {
    // A missing name gives an empty shared pointer, so get returns null.
    return FSelectors.value(objectName).get();
}

namespace {

std::optional<int32_t> DIDAt(const TDBLinks& links, int T, int index) {
    // A T outside 0 to DBLinkCount - 1 gives none, instead of an index out of range.
    if (T < 0 || T >= DBLinkCount)
        return std::nullopt;
    const QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
    // The -1 of "nothing chosen" gives none here.
    if (index < 0 || index >= dids.size())
        return std::nullopt;
    return dids[index];
}

} // namespace

std::optional<int32_t> ChosenDID(const QComboBox* combo, const TDBLinks& links, int T) {
    return DIDAt(links, T, combo->currentIndex());
}

std::optional<int32_t> ChosenDID(const QListWidget* list, const TDBLinks& links, int T) {
    return DIDAt(links, T, list->currentRow());
}

void ChooseDID(QComboBox* combo, const TDBLinks& links, int T, int32_t did) {
    // The DID's position in list T is the item position, because the drop-down was filled in that
    // list's order.
    combo->setCurrentIndex(IndexOfDID(links, T, did));
}
