// The count of boxes a stored design was made for: the count in the design record of a row
// of the archive or the work list, read by the field table of the row's box type. Whatever
// sums or lists stored rows by their counts of boxes (the work-list totals) reads it here.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How many first bytes of a stored design hold its count, whatever its type: a list of
// many rows reads only these of each record.
int StoredBoxCountReach();

// The count of boxes in a stored design of the type bid, from the record's first bytes
// (head: at least StoredBoxCountReach() of them, or the whole record) and its whole size;
// none when it cannot be read as a design of that type (no such type, a record of another
// length) or gives no boxes.
std::optional<int> StoredBoxCount(const QString& bid, const QByteArray& head, qint64 size);
// The same from the whole record.
std::optional<int> StoredBoxCount(const QString& bid, const QByteArray& record);
