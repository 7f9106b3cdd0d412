#include "PrintPartsTable.h"

void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]) {
    if (table.NextRow < 1 || table.NextRow > PrintRows)
        return;
    ShortString* row = table.Rows.Cells[table.NextRow - 1];
    for (int c = 0; c < PrintCols; ++c)
        row[c] = cells[c];
    ++table.NextRow;
}
