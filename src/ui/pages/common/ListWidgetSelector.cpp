#include "ListWidgetSelector.h"

#include <QListWidget>

ListWidgetSelector::ListWidgetSelector(QListWidget* list) : FList(list) {}

QString ListWidgetSelector::SelectedText() const {
    if (!FList || !FList->currentItem())
        return {};
    return FList->currentItem()->text();
}

void ListWidgetSelector::SetItems(const QStringList& items) {
    if (!FList)
        return;
    FList->clear();
    FList->addItems(items);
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
