// Warnings about parts that cannot be built: after a calculation, every parts-list row whose
// thickness, width or length is zero or negative, or whose count is negative, named as the
// results list names the part ("Доски крышки: длина −12 мм"). Sizes too small for the chosen
// boards and bars lead there; the calculation itself goes on as it always did.
#pragma once

#include <QStringList>

class TResultsList;

// One warning per faulty size or count, in the order of the rows, then of the columns.
// A row is a part when it has all three sizes; a count of zero is a part left out of the
// design (no inner runners, say), not a fault.
QStringList PartWarnings(const TResultsList& results);
