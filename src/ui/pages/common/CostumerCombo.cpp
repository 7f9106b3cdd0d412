#include "CostumerCombo.h"

#include "data/TableView.h"

#include <QComboBox>
#include <QSignalBlocker>

void FillComboFromTable(TableView& view, QComboBox* combo, const QString& column) {
    const QString remembered =
        combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText() : QString();
    const QSignalBlocker blocker(combo);
    combo->clear();
    view.First(); // posts a pending change, so the rows read are the stored ones
    if (view.IsOpen() && view.RecordCount() > 0)
        combo->addItems(view.DistinctTexts(column));
    combo->setCurrentIndex(combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (combo->isEditable() && combo->currentIndex() < 0)
        combo->setEditText(remembered);
}

QStringList CostumerComboNames() {
    return {QStringLiteral("EditCostumer"), QStringLiteral("EditPI2InCostumer"),
            QStringLiteral("ComboBoxPI4Costumer")};
}

void ReloadCostumersDataCtrl(TableView& costumers, const QList<QComboBox*>& combos) {
    for (QComboBox* combo : combos) {
        if (combo)
            FillComboFromTable(costumers, combo, QStringLiteral("Item"));
    }
}
