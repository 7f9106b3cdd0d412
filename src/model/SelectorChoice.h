// How a stored choice reads back through a material selector, and the filling of a family's
// selectors from the catalog. Every family resolves its choices and fills its selectors here.
#pragma once

#include "Catalog.h"
#include "DBLinks.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>

// The DID a selector of group T gives back for a stored DID: the DID itself when the group
// lists it, else the group's first DID. None when the group is empty or the DID it comes to is
// negative (a negative DID names no catalog row). The DID is taken by value: the record's
// fields are unaligned.
std::optional<int32_t> ResolveSelectorDID(const TDBLinks& links, int T, int32_t did);

// A stored position in a list of count items as the list gives it back: outside 0..count-1
// it is the first item.
int32_t ResolveSelectorPosition(int32_t position, int count);

// A material selector without a window: keeps its items and the selected position.
class ListSelector : public CatalogSelector {
public:
    explicit ListSelector(QString hint) : FHint(std::move(hint)) {}
    QString SelectedText() const override { return FItems.value(FIndex); }
    void SetItems(const QStringList& items) override {
        FItems = items;
        FIndex = -1;
    }
    void SelectIndex(int index) override { FIndex = index; }
    QString Hint() const override { return FHint; }

private:
    QStringList FItems;
    int FIndex = -1;
    QString FHint;
};

// One selector of a family's input page: its objectName and the catalog group it lists.
struct SelectorGroup {
    const char* objectName;
    int tid;
};

class TBoxPage;

// Fills the family's selectors in the given order from the catalog (FillSelectorByTID),
// rebuilding their link lists; an empty group is told to the user with the selector's name.
// The page's own selectors are filled where it has them (page may be null).
void FillSelectors(const Catalog& catalog, std::initializer_list<SelectorGroup> selectors,
                   TDBLinks& links, TBoxPage* page = nullptr);
