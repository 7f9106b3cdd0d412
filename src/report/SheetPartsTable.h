// One parts table of a print sheet: the rows of a design record's print table written into the
// template's row memos (a column's prefix and the row number from 1: "MemoP1", "MemoL1", …),
// as many as the template has rows for. Rows that find no room on the sheet (more rows than
// the template holds, or a record whose table was full) are never lost silently: a notice names
// them, the family writes it under the page's additional work, and the report keeps it for the
// window and the calculator (TReport::LeftOut).
#pragma once

#include "model/PrintPartsTable.h"

#include <QString>

class TReport;

class SheetPartsTable {
public:
    // columns: the memo prefixes of name, thickness, width, length and count; rows and nextRow:
    // the record's table and its next-row number.
    SheetPartsTable(const char* const (&columns)[PrintCols], const TDataOfBoards& rows,
                    uint8_t nextRow);

    // Fills the memos of every row the template holds (empty texts past the record's rows);
    // returns the notice of what the sheet lacks, empty when every row is on it.
    QString Fill(TReport& report) const;

    // The rows the template has memos for: those whose name memo exists, counted from row 1.
    int TemplateRows(const TReport& report) const;

    // The text of a page's additional work with the notice first, right under the table.
    static QString WithNotice(const QString& notice, const QString& text);

private:
    QString MemoName(int column, int row) const;
    // "Деревянная ручка 20 x 45 x 810, 2 шт."
    QString RowText(int row) const;
    QString LeftOutNotice(int shownRows) const;

    const char* const (&FColumns)[PrintCols];
    const TDataOfBoards& FRows;
    uint8_t FNextRow;
};
