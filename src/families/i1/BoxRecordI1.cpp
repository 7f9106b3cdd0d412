#include "BoxRecordI1.h"

namespace I1 {

void ClrDOB(TMinBoxData& BD) {
    for (TPrintPartsTable& table : BD.DOBOf) {
        for (auto& row : table.Cells.Cells)
            for (ShortString& cell : row)
                cell.len = 0;
        table.NextRow = 1;
    }
}

void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]) {
    if (table.NextRow < 1 || table.NextRow > PrintRows)
        return;
    auto& row = table.Cells.Cells[table.NextRow - 1];
    for (int c = 0; c < PrintCols; ++c)
        row[c] = cells[c];
    ++table.NextRow;
}

} // namespace I1
