/*
 * Empties both print tables by zeroing each cell's length and resetting NextRow to 1.
 */
#include "BoxRecordI1.h"

namespace I1 {

void ClrDOB(TMinBoxData& BD) {
    for (TPrintPartsTable& table : BD.DOBOf) {
        for (auto& row : table.Rows.Cells)
            for (ShortString& cell : row)
                cell.len = 0;
        table.NextRow = 1;
    }
}

} // namespace I1
