/*
 * Keeps the catalog rows together with an index from each 16-bit DID to the first row that has it.
 * Every direct lookup goes through RowByDID, which raises CalcError for an unknown DID. Linked
 * lookups turn a selector position into a DID through a TDBLinks list. FillSelectorByTID rebuilds
 * that list in the same order as the items it puts in the selector, so a position in the selector
 * is a position in the list. Any failure in a linked lookup is raised again naming the position
 * and the list.
 */
#include "Catalog.h"

#include "CalcError.h"
#include "MessageSink.h"

namespace {

bool IsLinkList(int T) {
    return T >= 0 && T < DBLinkCount;
}

CalcError LinkedLookupError(int II, int link) {
    return CalcError(QStringLiteral("Ошибка при получении данных из элемента ComboBox. II = ") +
                     QString::number(II) + QStringLiteral(" link = ") + QString::number(link));
}

// Entry II of list link, cut to the 16 bits the lookups take.
uint16_t LinkedDID(const TDBLinks& links, int II, int link) {
    if (!IsLinkList(link))
        throw LinkedLookupError(II, link);
    const QVector<int32_t>& dids = links[static_cast<size_t>(link)].DIDs;
    if (II < 0 || II >= dids.size())
        throw LinkedLookupError(II, link);
    return static_cast<uint16_t>(dids[II]);
}

} // namespace

Catalog::Catalog(std::vector<CatalogRow> rows) {
    SetRows(std::move(rows));
}

void Catalog::SetRows(std::vector<CatalogRow> rows) {
    FRows = std::move(rows);
    FIndex.clear();
    for (size_t i = 0; i < FRows.size(); ++i) {
        const int32_t did = FRows[i].DID;
        // A DID outside 16 bits can never equal a lookup argument, so it is not indexed.
        if (did < 0 || did > 0xFFFF)
            continue;
        const uint16_t key = static_cast<uint16_t>(did);
        // Only the first row with a DID is indexed; a later row with the same DID stays in Rows()
        // but no lookup reaches it.
        if (!FIndex.contains(key))
            FIndex.insert(key, static_cast<int>(i));
    }
}

const CatalogRow& Catalog::RowByDID(uint16_t did) const {
    const auto it = FIndex.constFind(did);
    if (it == FIndex.constEnd())
        throw CalcError(QStringLiteral("Нет элемента под ID ") + QString::number(did));
    return FRows[static_cast<size_t>(it.value())];
}

QString Catalog::GetItemByDID(uint16_t did) const {
    return RowByDID(did).Item;
}

long double Catalog::GetCostByDID(uint16_t did) const {
    return RowByDID(did).Cost;
}

long double Catalog::GetDataByDID(uint16_t did) const {
    return RowByDID(did).Data;
}

uint32_t Catalog::GetWIDByDID(uint16_t did) const {
    return static_cast<uint32_t>(RowByDID(did).WID);
}

QString Catalog::GetLinkedItem(const TDBLinks& links, int II, int link) const {
    const uint16_t did = LinkedDID(links, II, link);
    try {
        // The missing-DID error is replaced by the linked error, so the message names the selector
        // position and list rather than the DID.
        return GetItemByDID(did);
    } catch (const CalcError&) {
        throw LinkedLookupError(II, link);
    }
}

long double Catalog::GetLinkedCost(const TDBLinks& links, int II, int link) const {
    const uint16_t did = LinkedDID(links, II, link);
    try {
        return GetCostByDID(did);
    } catch (const CalcError&) {
        throw LinkedLookupError(II, link);
    }
}

int Catalog::FillSelectorByTID(CatalogSelector& S, int T, TDBLinks& links) const {
    // Read before SetItems replaces the items, so the user's choice can be restored after the
    // refill.
    const QString remembered = S.SelectedText();
    try {
        if (!IsLinkList(T))
            throw CalcError(QStringLiteral("Нет типа под идентификатором: ") + QString::number(T));
        QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
        // Cleared before the scan, so a group with no rows leaves list T empty. A later linked
        // lookup at position 0 then raises the linked error.
        dids.clear();
        QStringList items;
        for (const CatalogRow& row : FRows) {
            if (row.TID != T)
                continue;
            dids.append(row.DID);
            items.append(row.Item);
        }
        if (items.isEmpty())
            throw CalcError(QStringLiteral("Нет типа под идентификатором: ") + QString::number(T));
        S.SetItems(items);
        S.SelectIndex(0);
        // Position 0 is already selected. A remembered text found later in the list moves the
        // selection there; an absent text leaves it at 0.
        const int previous = items.indexOf(remembered);
        if (previous > 0)
            S.SelectIndex(previous);
    } catch (const CalcError&) {
        MessageSink::Show(
            QStringLiteral("Древар"),
            QStringLiteral("Элементы базы данных не загружены в список материалов \"") + S.Hint() +
                QStringLiteral("\""),
            MessageIcon::Information);
        // The placeholder gives the selector one item, so position 0 still exists after a failure.
        S.SetItems({QStringLiteral("По умолчанию")});
        S.SelectIndex(0);
    }
    // Returned on success and on failure alike, so callers cannot tell a failed fill from this
    // value.
    return 1;
}

int IndexOfDID(const TDBLinks& links, int T, int32_t D) {
    if (!IsLinkList(T))
        return 0;
    const int i = links[static_cast<size_t>(T)].DIDs.indexOf(D);
    // An invalid T and an absent D both give 0, the same as a DID at the first position.
    return i < 0 ? 0 : i;
}
