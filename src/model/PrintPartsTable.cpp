/*
 * Fills print tables row by row through a 1-based next-row counter, which also records that rows
 * overflowed.
 */
#include "PrintPartsTable.h"

#include <algorithm>

void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]) {
    AddPrintRow(table.Rows, table.NextRow, cells);
}

void AddPrintRow(TDataOfBoards& rows, uint8_t& nextRow, const QString (&cells)[PrintCols]) {
    // The first row past a full table turns the counter to 17; 17, anything higher and 0 store
    // nothing after that.
    if (nextRow == PrintRows + 1)
        nextRow = PrintRowsDroppedMark;
    if (nextRow < 1 || nextRow > PrintRows)
        return;
    ShortString* row = rows.Cells[nextRow - 1];
    for (int c = 0; c < PrintCols; ++c)
        row[c] = cells[c];
    ++nextRow;
}

int PrintRowsWritten(uint8_t nextRow) {
    return std::clamp(nextRow - 1, 0, PrintRows);
}

bool PrintRowsDropped(uint8_t nextRow) {
    return nextRow > PrintRows + 1;
}
