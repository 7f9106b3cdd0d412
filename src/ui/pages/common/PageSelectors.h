// The material selectors of one page by objectName, as TBoxPage::Selector hands them to
// ReloadData, and the catalog DID behind a drop-down's chosen item.
#pragma once

#include "model/Catalog.h"
#include "model/DBLinks.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QComboBox;
class QListWidget;

class PageSelectors {
public:
    // Registers a page's drop-down or list box under its objectName.
    void Add(QComboBox* combo);
    void Add(QListWidget* list);
    // The selector of that objectName, or null.
    CatalogSelector* Find(const QString& objectName) const;

private:
    QHash<QString, std::shared_ptr<CatalogSelector>> FSelectors;
};

// The DID in list T of links behind the chosen item of combo; none when nothing is chosen
// or the list has no entry at that position.
std::optional<int32_t> ChosenDID(const QComboBox* combo, const TDBLinks& links, int T);
// The same for the chosen row of a list box.
std::optional<int32_t> ChosenDID(const QListWidget* list, const TDBLinks& links, int T);
// Chooses the item of combo at the position of did in list T (the first item when absent).
void ChooseDID(QComboBox* combo, const TDBLinks& links, int T, int32_t did);
