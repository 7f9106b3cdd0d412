// The count of boxes a stored design was made for: the count in the design record of a row
// of the archive or the work list, read by the field table of the row's box type. Whatever
// sums or lists stored rows by the box counts (the work-list totals) reads it here.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The count of boxes in record, a stored design of the type bid; none when the record
// cannot be read as one (no such type, a record of another length) or gives no boxes.
std::optional<int> StoredBoxCount(const QString& bid, const QByteArray& record);
