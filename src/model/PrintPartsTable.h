// The print parts tables kept inside the design records: 15 rows of name, three sizes in
// millimetres and the count, as the print sheet shows them. Families I-1 and I-4 keep each
// table with the 1-based number of its next free row; family I-2 keeps one bare table.
#pragma once

#include "ShortString.h"

#include <QString>
#include <cstdint>

constexpr int PrintRows = 15;
constexpr int PrintCols = 5;

#pragma pack(push, 1)

struct TDataOfBoards {
    ShortString Cells[PrintRows][PrintCols];
};

struct TPrintPartsTable {
    TDataOfBoards Rows;
    uint8_t NextRow;
};

#pragma pack(pop)

static_assert(sizeof(TDataOfBoards) == 19200);
static_assert(sizeof(TPrintPartsTable) == 19201);

// The next-row number of a table that had to drop a row: one past the number of a full
// table. The table keeps its 15 rows; the sheet says that rows are missing.
constexpr uint8_t PrintRowsDroppedMark = PrintRows + 2;

// Stores cells in the table's next free row and moves on; a full table stores nothing and
// is marked as having dropped a row; a corrupt row number stores nothing.
void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]);
// Stores cells in row nextRow (from 1) of rows and counts it, as AddPrintRow does (family
// I-2 keeps its table and its counter apart).
void AddPrintRow(TDataOfBoards& rows, uint8_t& nextRow, const QString (&cells)[PrintCols]);

// How many rows a table with this next-row number holds (0 … 15).
int PrintRowsWritten(uint8_t nextRow);
// Whether rows were dropped (or the number is not one a calculation writes).
bool PrintRowsDropped(uint8_t nextRow);
