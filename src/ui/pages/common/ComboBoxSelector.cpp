/*
 * Adapts a QComboBox to the CatalogSelector interface. The drop-down is held through a QPointer,
 * so once it is destroyed each method does nothing or returns an empty string.
 */
#include "ComboBoxSelector.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>

ComboBoxSelector::ComboBoxSelector(QComboBox* combo) : FCombo(combo) {}

QString ComboBoxSelector::SelectedText() const {
    return FCombo && FCombo->currentIndex() >= 0 ? FCombo->currentText() : QString();
}

void ComboBoxSelector::SetItems(const QStringList& items) {
    if (!FCombo)
        return;
    FCombo->clear();
    FCombo->addItems(items);
    // The open list shows every name whole, however narrow the closed box is.
    QAbstractItemView* view = FCombo->view();
    // Width of the widest item, plus the frame on both sides, plus a scroll bar's width in case
    // the list scrolls.
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Nothing is chosen after a refill; the caller picks the item through SelectIndex.
    FCombo->setCurrentIndex(-1);
}

void ComboBoxSelector::SelectIndex(int index) {
    if (FCombo)
        FCombo->setCurrentIndex(index);
}

QString ComboBoxSelector::Hint() const {
    if (!FCombo)
        return {};
    return FCombo->toolTip().isEmpty() ? FCombo->objectName() : FCombo->toolTip();
}
