// Writing a parts-list row into the print tables of the family I-4 record: group 1 bottom,
// 2 lid, 3 side panels, 4 end panels; sizes in millimetres, counts per panel for panels.
#pragma once

#include "BoxRecordI4.h"

#include <QStringList>

namespace I4 {

// Stores the row `cells` (caption, thickness, width, length, volume, count, … as listed)
// with count n into print table group − 1 while that table has a free row; a sixteenth
// row is not stored. Sizes become millimetre texts ("-" for an empty cell); groups 3 and
// 4 store Round(n / 2), the count of one panel.
void WritePrintRow(TMinBoxData& BD, int group, const QStringList& cells, long double n);

} // namespace I4
