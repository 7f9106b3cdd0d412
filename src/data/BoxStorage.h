// Storing the current design in the archive and the work list, and the lookups the
// archive, work-list and customers pages need: each writes through a table view with
// bound values and leaves nothing half-written behind when a step fails.
#pragma once

#include "ViewFilter.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TableView;
class TBoxData;

namespace BoxStorage {

// Inserts an archive row for box (of type bid) and posts it; false when a value could
// not be set or the row not be written (nothing is stored then).
bool AddToArchive(TableView& archive, const TBoxData& box, const QString& bid);

// Adds the design to the work list or updates its row (the row whose WID is the design's
// UID); the design receives the row's WID as its UID. added tells which happened. On a
// failure nothing of this call stays stored (a row it added is removed again) and the
// design keeps its UID.
bool StoreInWork(TableView& work, TBoxData& box, const QString& bid, bool& added);

// Moves the work view to the row with that WID.
bool LocateWID(TableView& work, int32_t wid);

// Moves the view to the last row (in its sort and filter) whose BoxType is bid.
bool FindLastOfType(TableView& archive, const QString& bid);

// True when the customers table has a row whose Item equals name ignoring letter case.
bool HasCostumer(TableView& costumers, const QString& name);
bool AddCostumer(TableView& costumers, const QString& name, const QString& comment);

// The archive filter: the customer text (contained, ignoring letter case and matched
// literally) and, when useDates, the creation date from the start of from to the end of
// the day to. No filter when neither applies.
ViewFilter ArchiveFilter(const QString& costumer, bool useDates, const QDate& from,
                         const QDate& to);

// The count of boxes a row's stored design was made for, from its type, the first bytes of
// its record and the record's size; none when the design cannot be read.
using StoredCount =
    std::function<std::optional<int>(const QString& bid, const QByteArray& head, qint64 size)>;

struct WorkTotals {
    long double cost = 0;
    long double weight = 0;
    // The WIDs of the rows whose design gave no count: each was counted as one box.
    QList<int32_t> uncounted;
};
// Sums count × Cost and count × Weight over every row of the work table, filter or not
// (an empty value counts 0), the count read by countOf from the first headBytes bytes of the
// row's stored design. False with the engine's message in work.ErrorText() when the rows
// cannot be read.
bool SumWork(TableView& work, int headBytes, const StoredCount& countOf, WorkTotals& totals);

} // namespace BoxStorage
