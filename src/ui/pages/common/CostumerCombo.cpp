/*
 * Fills the customer drop-downs from a table view and moves a design's customer text in and out of
 * them. FillComboFromTable keeps the user's text through a refill. ShowCostumer and ReadCostumer
 * write and read the record's text. SetUpCostumerField limits the typed length to the same 255
 * characters that ReadCostumer cuts to.
 */
#include "CostumerCombo.h"

#include "data/TableView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

void FillComboFromTable(TableView& view, QComboBox* combo, const QString& column) {
    // A drop-down that is not editable and has nothing chosen has no text worth keeping.
    const QString remembered =
        combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText() : QString();
    // Signals are blocked, so the clearing and refilling do not reach the page as passing changes
    // of the choice.
    const QSignalBlocker blocker(combo);
    combo->clear();
    view.First(); // posts a pending change, so the rows read are the stored ones
    if (view.IsOpen() && view.RecordCount() > 0)
        combo->addItems(view.DistinctTexts(column));
    // findText returns -1 for a text not offered, which leaves nothing chosen.
    combo->setCurrentIndex(combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // clear() also emptied the edit text of an editable drop-down, so the remembered text is put
    // back.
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

namespace {

// The longest customer a design record keeps; both the edit limit and ReadCostumer use it.
constexpr int kCostumerLength = 255;
constexpr int kShownCharacters = 48;

} // namespace

void ShowCostumer(QComboBox* combo, const QString& costumer) {
    // A name that is not in the list leaves index -1, and the text is then shown as typed.
    combo->setCurrentIndex(combo->findText(costumer, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (combo->currentIndex() < 0)
        combo->setEditText(costumer);
}

QString ReadCostumer(const QComboBox* combo) {
    return combo->currentText().left(kCostumerLength);
}

void SetUpCostumerField(QComboBox* combo) {
    if (QLineEdit* edit = combo->lineEdit())
        edit->setMaxLength(kCostumerLength);
    // Example: an average character width of 7 pixels caps the drop-down at 336 pixels.
    combo->setMaximumWidth(combo->fontMetrics().averageCharWidth() * kShownCharacters);
}
