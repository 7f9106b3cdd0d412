// In-memory snapshot of the catalog table "data" (rows in view order, indexed by DID):
// the lookups every calculation reads prices, sizes, masses and rates through.
#pragma once

#include "DBLinks.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct CatalogRow {
    int32_t DID = 0;
    QString Item;
    QString Comments;
    QString Unit;
    long double Cost = 0; // currency, four decimals; empty reads as 0
    int32_t TID = 0;
    int32_t WID = 0; // empty reads as 0
    long double Data = 0;
};

// A selector the catalog fills: items, the selected text and the hint shown in errors.
class CatalogSelector {
public:
    virtual ~CatalogSelector() = default;
    virtual QString SelectedText() const = 0;
    virtual void SetItems(const QStringList& items) = 0;
    virtual void SelectIndex(int index) = 0;
    virtual QString Hint() const = 0;
};

class Catalog {
public:
    Catalog() = default;
    explicit Catalog(std::vector<CatalogRow> rows);

    void SetRows(std::vector<CatalogRow> rows);
    const std::vector<CatalogRow>& Rows() const { return FRows; }

    // Direct lookups by a 16-bit DID: the first row in view order with that DID (rows
    // whose DID lies outside 0…65535 are never found); a missing DID raises CalcError
    // "Нет элемента под ID " + DID.
    QString GetItemByDID(uint16_t did) const;
    long double GetCostByDID(uint16_t did) const;
    long double GetDataByDID(uint16_t did) const;
    uint32_t GetWIDByDID(uint16_t did) const;

    // Linked lookups: entry II of list link; any failure raises CalcError
    // "Ошибка при получении данных из элемента ComboBox. II = … link = …".
    QString GetLinkedItem(const TDBLinks& links, int II, int link) const;
    long double GetLinkedCost(const TDBLinks& links, int II, int link) const;

    // Fills selector S with the items of group T, rebuilding list T of links; always 1.
    int FillSelectorByTID(CatalogSelector& S, int T, TDBLinks& links) const;

private:
    const CatalogRow& RowByDID(uint16_t did) const;

    std::vector<CatalogRow> FRows;
    QHash<uint16_t, int> FIndex; // first row in view order for each 16-bit DID
};

// The position of DID D in list T, 0 when absent.
int IndexOfDID(const TDBLinks& links, int T, int32_t D);
