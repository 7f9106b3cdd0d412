/*
 * Adapts a QListWidget to the CatalogSelector interface. The list is held through a QPointer, so
 * once it is gone each method does nothing or returns an empty string.
 */
#include "ListWidgetSelector.h"

#include <QListWidget>

ListWidgetSelector::ListWidgetSelector(QListWidget* list) : FList(list) {}

QString ListWidgetSelector::SelectedText() const {
    // No current item, such as after a refill, gives an empty string.
    if (!FList || !FList->currentItem())
        return {};
    return FList->currentItem()->text();
}

void ListWidgetSelector::SetItems(const QStringList& items) {
    if (!FList)
        return;
    FList->clear();
    FList->addItems(items);
    // A name cut by a narrow list is read whole in its tool tip.
    for (int i = 0; i < FList->count(); ++i)
        FList->item(i)->setToolTip(FList->item(i)->text());
    // Nothing is chosen after a refill; the caller picks the row through SelectIndex.
    FList->setCurrentRow(-1);
}

void ListWidgetSelector::SelectIndex(int index) {
    if (FList)
        FList->setCurrentRow(index);
}

QString ListWidgetSelector::Hint() const {
    if (!FList)
        return {};
    return FList->toolTip().isEmpty() ? FList->objectName() : FList->toolTip();
}
