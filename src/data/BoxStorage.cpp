/*
 * Writes designs into the archive and work-list tables and answers the lookups their pages need,
 * all through a TableView cursor. Writes follow one pattern: Insert or Edit, a chain of setters
 * that stops at the first failure, then Post. Cancel runs when any step fails. Lookups move the
 * cursor to the matching row, so callers read the current row afterwards.
 */
#include "BoxStorage.h"

#include "Currency.h"
#include "TableView.h"
#include "model/TBoxData.h"

namespace BoxStorage {

namespace {

const QString Data = QStringLiteral("Data");

// Declared ahead because StoreInWork, defined outside this anonymous namespace, calls it before
// its definition.
bool StoreInWorkOnce(TableView& work, TBoxData& box, const QString& bid, bool& added);

// The columns both tables take from a design.
bool SetDesignValues(TableView& view, const TBoxData& box, const QString& bid) {
    return view.SetValue(QStringLiteral("BoxType"), bid) &&
           view.SetValue(QStringLiteral("Costumer"), box.FGetCostumer()) &&
           view.SetCurrency(QStringLiteral("W"), box.FGetW()) &&
           view.SetCurrency(QStringLiteral("L"), box.FGetL()) &&
           view.SetCurrency(QStringLiteral("H"), box.FGetH());
}

} // namespace

bool AddToArchive(TableView& archive, const TBoxData& box, const QString& bid) {
    // The chain stops at the first failing setter. Cancel then drops the inserted row, so no
    // partial archive row is posted.
    archive.Insert();
    const bool set = SetDesignValues(archive, box, bid) &&
                     archive.SetDateTime(QStringLiteral("CreateDate"), box.FGetDate()) &&
                     archive.SetCurrency(QStringLiteral("Cost"), box.FGetCost()) &&
                     archive.SetCurrency(QStringLiteral("M3"), box.FGetVolume()) &&
                     archive.SetBlob(Data, box.FGetData());
    if (!set || !archive.Post()) {
        archive.Cancel();
        return false;
    }
    return true;
}

bool LocateWID(TableView& work, int32_t wid) {
    // A negative WID returns false without a scan; otherwise the first visible row with that WID
    // becomes current.
    if (wid < 0)
        return false;
    const int n = work.RecordCount();
    for (int i = 0; i < n; ++i)
        if (work.Cell(i, QStringLiteral("WID")).toLongLong() == wid)
            return work.MoveTo(i);
    return false;
}

bool StoreInWork(TableView& work, TBoxData& box, const QString& bid, bool& added) {
    if (StoreInWorkOnce(work, box, bid, added))
        return true;
    // The row of the design's key was deleted on another workstation meanwhile: the view
    // has read the rows again, and the design is added as a new row.
    return work.RowVanished() && StoreInWorkOnce(work, box, bid, added);
}

namespace {

bool StoreInWorkOnce(TableView& work, TBoxData& box, const QString& bid, bool& added) {
    added = false;
    const int32_t oldUID = box.FGetUID();
    // No visible row holds the design's UID. A row with only BoxType is posted first to obtain its
    // WID key, then found again.
    if (!LocateWID(work, oldUID)) {
        work.Insert();
        if (!work.SetValue(QStringLiteral("BoxType"), bid) || !work.Post()) {
            work.Cancel();
            return false;
        }
        added = true;
        if (!LocateWID(work, static_cast<int32_t>(work.PostedKey()))) {
            // The filter hides the new row: show every row so it can be updated.
            work.SetFiltered(false);
            LocateWID(work, static_cast<int32_t>(work.PostedKey()));
        }
    }
    const int32_t wid = work.AsInteger(QStringLiteral("WID"));
    bool set = work.Edit() && SetDesignValues(work, box, bid) &&
               work.SetDateTime(QStringLiteral("CreateDate"), QDateTime::currentDateTime()) &&
               work.SetCurrency(QStringLiteral("Cost"), box.FGetCost()) &&
               work.SetCurrency(QStringLiteral("Weight"), box.FGetWeight());
    if (set) {
        // The UID is set before FGetData is called, so the blob is taken while the design already
        // holds the row's WID.
        box.SetUID(wid);
        set = work.SetBlob(Data, box.FGetData()) && work.Post();
    }
    // Cancel drops the pending edit, the design gets its old UID back, and a row this call added
    // is deleted again.
    if (!set) {
        work.Cancel();
        box.SetUID(oldUID);
        if (added && LocateWID(work, wid))
            work.Delete();
        added = false;
        return false;
    }
    box.SetUID(wid);
    return true;
}

} // namespace

bool FindLastOfType(TableView& archive, const QString& bid) {
    // Scans from the last row backwards, so the match is the last one in the view's order.
    for (int i = archive.RecordCount() - 1; i >= 0; --i)
        if (archive.Cell(i, QStringLiteral("BoxType")).toString() == bid)
            return archive.MoveTo(i);
    return false;
}

bool HasCostumer(TableView& costumers, const QString& name) {
    const int n = costumers.RecordCount();
    for (int i = 0; i < n; ++i)
        if (costumers.Cell(i, QStringLiteral("Item"))
                .toString()
                .compare(name, Qt::CaseInsensitive) == 0)
            return true;
    // Rows the filter hides count too.
    if (costumers.Filtered()) {
        const bool found =
            costumers.SetFiltered(false) && costumers.Locate(QStringLiteral("Item"), name);
        costumers.SetFiltered(true);
        return found;
    }
    return false;
}

bool AddCostumer(TableView& costumers, const QString& name, const QString& comment) {
    costumers.Insert();
    if (!costumers.SetValue(QStringLiteral("Item"), name) ||
        !costumers.SetValue(QStringLiteral("Comment"), comment) || !costumers.Post()) {
        costumers.Cancel();
        return false;
    }
    return true;
}

ViewFilter ArchiveFilter(const QString& costumer, bool useDates, const QDate& from,
                         const QDate& to) {
    ViewFilter filter;
    if (!costumer.isEmpty())
        filter = ViewFilter::Contains(QStringLiteral("Costumer"), costumer);
    // The range runs from the start of from to the end of to, so from equal to to covers one whole
    // day. It is And-ed onto the customer filter, or onto the empty filter.
    if (useDates)
        filter = filter.And(
            ViewFilter::Between(QStringLiteral("CreateDate"), from.startOfDay(), to.endOfDay()));
    return filter;
}

bool SumWork(TableView& work, int headBytes, const StoredCount& countOf, WorkTotals& totals) {
    // The stored integers (value × 10 000) times the counts, exact as long as they fit the
    // 64 bits of the long double's mantissa.
    long double cost = 0;
    long double weight = 0;
    QList<int32_t> uncounted;
    const bool read =
        work.ScanTable({QStringLiteral("WID"), QStringLiteral("BoxType"), QStringLiteral("Cost"),
                        QStringLiteral("Weight"), Data},
                       headBytes, [&](const QVariantList& row) {
                           // row[4] and row[5] carry the first headBytes bytes of Data and its
                           // size, as countOf takes them. A row without a count is counted once
                           // and its WID remembered.
                           std::optional<int> count = countOf(
                               row[1].toString(), row[4].toByteArray(), row[5].toLongLong());
                           if (!count) {
                               uncounted << row[0].toInt();
                               count = 1;
                           }
                           cost += static_cast<long double>(*count) * row[2].toLongLong();
                           weight += static_cast<long double>(*count) * row[3].toLongLong();
                       });
    if (!read)
        return false;
    // A stored Cost of 123450 with count 3 adds 370350; the sums are divided by CurrencyScale only
    // here. totals stays untouched when the scan fails.
    totals.cost = cost / CurrencyScale;
    totals.weight = weight / CurrencyScale;
    totals.uncounted = uncounted;
    return true;
}

} // namespace BoxStorage
