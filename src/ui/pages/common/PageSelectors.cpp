#include "PageSelectors.h"

#include "ComboBoxSelector.h"
#include "ListWidgetSelector.h"

#include <QComboBox>
#include <QListWidget>

void PageSelectors::Add(QComboBox* combo) {
    FSelectors.insert(combo->objectName(), std::make_shared<ComboBoxSelector>(combo));
}

void PageSelectors::Add(QListWidget* list) {
    FSelectors.insert(list->objectName(), std::make_shared<ListWidgetSelector>(list));
}

CatalogSelector* PageSelectors::Find(const QString& objectName) const {
    return FSelectors.value(objectName).get();
}

std::optional<int32_t> ChosenDID(const QComboBox* combo, const TDBLinks& links, int T) {
    if (T < 0 || T >= DBLinkCount)
        return std::nullopt;
    const QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
    const int index = combo->currentIndex();
    if (index < 0 || index >= dids.size())
        return std::nullopt;
    return dids[index];
}

void ChooseDID(QComboBox* combo, const TDBLinks& links, int T, int32_t did) {
    combo->setCurrentIndex(IndexOfDID(links, T, did));
}
