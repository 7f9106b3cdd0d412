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

// Stores cells in the table's next free row and moves on; a full table (or a corrupt row
// number) stores nothing.
void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]);
