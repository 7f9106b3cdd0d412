// The family I-4 record's print tables. (The offset of every field is checked by the
// compiler in FieldTableI4.cpp.)
#include "families/i4/BoxRecordI4.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(I4RecordLayout, ClrDOBEmptiesTextsAndResetsCursors) {
    auto BD = std::make_unique<I4::TMinBoxData>();
    for (auto& t : BD->DOBOf) {
        t.NextRow = 9;
        t.Rows.Cells[14][4] = QStringLiteral("Доски");
    }
    I4::ClrDOB(*BD);
    for (const auto& t : BD->DOBOf) {
        EXPECT_EQ(t.NextRow, 1);
        EXPECT_EQ(t.Rows.Cells[14][4].len, 0);
    }
}

} // namespace
