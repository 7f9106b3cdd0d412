// A drop-down of a page as the catalog's material selector: ReloadData puts the items of a
// catalog group into it and the box keeps the DIDs behind them in the same order.
#pragma once

#include "model/Catalog.h"

#include <QPointer>

class QComboBox;

class ComboBoxSelector : public CatalogSelector {
public:
    explicit ComboBoxSelector(QComboBox* combo);

    QString SelectedText() const override;
    void SetItems(const QStringList& items) override;
    void SelectIndex(int index) override;
    // The drop-down's tool tip, or its objectName when it has none.
    QString Hint() const override;

private:
    QPointer<QComboBox> FCombo;
};
