#include "ComboBoxSelector.h"

#include <QComboBox>

ComboBoxSelector::ComboBoxSelector(QComboBox* combo) : FCombo(combo) {}

QString ComboBoxSelector::SelectedText() const {
    return FCombo && FCombo->currentIndex() >= 0 ? FCombo->currentText() : QString();
}

void ComboBoxSelector::SetItems(const QStringList& items) {
    if (!FCombo)
        return;
    FCombo->clear();
    FCombo->addItems(items);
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
