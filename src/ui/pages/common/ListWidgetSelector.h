// A list box of a page as the catalog's material selector (the board type lists).
#pragma once

#include "model/Catalog.h"

#include <QPointer>

class QListWidget;

class ListWidgetSelector : public CatalogSelector {
public:
    explicit ListWidgetSelector(QListWidget* list);

    QString SelectedText() const override;
    void SetItems(const QStringList& items) override;
    void SelectIndex(int index) override;
    // The list's tool tip, or its objectName when it has none.
    QString Hint() const override;

private:
    QPointer<QListWidget> FList;
};
