// The family's parts table inside the record and the reading of its enumeration bytes. (The
// offset of every field is checked by the compiler in FieldTableI2.cpp.)
#include "families/i2/BoxRecordI2.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(I2RecordLayoutTest, PartsTableCellsSitRowMajor) {
    I2::TMinBoxData BD = I2::ZeroRecord();
    const auto* base = reinterpret_cast<const unsigned char*>(&BD);
    for (int r : {0, 7, 14})
        for (int k : {0, 3, 4}) {
            const auto* cell = reinterpret_cast<const unsigned char*>(&BD.DOB.Cells[r][k]);
            EXPECT_EQ(cell - base, 1459 + 1280 * r + 256 * k);
        }
}

// The calculation may fill every row of the table, so every row is emptied.
TEST(I2RecordLayoutTest, ClrDOBEmptiesEveryRowOfThePartsTable) {
    I2::TMinBoxData BD = I2::ZeroRecord();
    for (int r = 0; r < PrintRows; ++r)
        for (int k = 0; k < PrintCols; ++k)
            BD.DOB.Cells[r][k] = QString::number(r * 10 + k);
    BD.DOBInd = 16;
    I2::ClrDOB(BD);
    EXPECT_EQ(BD.DOBInd, 1);
    for (int r = 0; r < PrintRows; ++r)
        for (int k = 0; k < PrintCols; ++k)
            EXPECT_EQ(BD.DOB.Cells[r][k].len, 0) << r << ", " << k;
}

TEST(I2RecordLayoutTest, CorruptEnumerationBytesReadAsValidValues) {
    EXPECT_EQ(I2::BoxTypeFromByte(3), I2::TBoxType::btVI);
    EXPECT_EQ(I2::BoxTypeFromByte(200), I2::TBoxType::btII);
    EXPECT_EQ(I2::BeltTypeFromByte(1), I2::TBeltType::btVert);
    EXPECT_EQ(I2::BeltTypeFromByte(7), I2::TBeltType::btHorz);
}

} // namespace
