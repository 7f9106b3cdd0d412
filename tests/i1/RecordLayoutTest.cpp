// The board panel box record's print tables. (The offset of every field is checked by the
// compiler in FieldTableI1.cpp.)
#include "families/i1/BoxRecordI1.h"

#include <gtest/gtest.h>

namespace {

TEST(I1RecordLayout, PrintTablesKeepFifteenRows) {
    I1::TMinBoxData bd{};
    I1::ClrDOB(bd);
    const QString cells[PrintCols] = {"Доска", "25", "100", "1 100", "4"};
    for (int i = 0; i < 15; ++i)
        AddPrintRow(bd.DOBOf[0], cells);
    EXPECT_EQ(bd.DOBOf[0].NextRow, 16);
    // A sixteenth row is dropped, and the table says so.
    AddPrintRow(bd.DOBOf[0], cells);
    EXPECT_EQ(bd.DOBOf[0].NextRow, PrintRowsDroppedMark);
    EXPECT_EQ(bd.DOBOf[0].Rows.Cells[14][3].toQString(), "1 100");
    EXPECT_EQ(bd.DOBOf[1].NextRow, 1);
    I1::ClrDOB(bd);
    EXPECT_EQ(bd.DOBOf[0].NextRow, 1);
    EXPECT_EQ(bd.DOBOf[0].Rows.Cells[0][0].len, 0);
}

} // namespace
