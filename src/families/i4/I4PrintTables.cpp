/*
 * Turns one parts-list row into print-table texts and appends it to that group's table.
 */
#include "I4PrintTables.h"

#include "model/CalculationPass.h"
#include "model/Numeric.h"

namespace I4 {

void WritePrintRow(TMinBoxData& BD, int group, const QStringList& cells, long double n) {
    // Groups outside 1–4 are dropped without notice.
    if (group < 1 || group > PrintTableCount)
        return;
    QString row[PrintCols] = {cells.value(0)};
    for (int c = 1; c <= 3; ++c) {
        const QString& size = cells.value(c);
        row[c] = size.isEmpty() ? QStringLiteral("-") : ShownMillimetres(size);
    }
    // The panel tables count the parts of one panel.
    row[4] = group == 3 || group == 4 ? QString::number(Round(n / 2)) : cells.value(5);
    AddPrintRow(BD.DOBOf[group - 1], row);
}

} // namespace I4
