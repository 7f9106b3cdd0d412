// The family's record layout: every field of the field table at the documented offset and
// width, the fields tiling the 20815 bytes without gaps, and the parts-table cell addresses.
#include "families/i2/BoxRecordI2.h"
#include "families/i2/FieldTableI2.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct ExpectedField {
    const char* name;
    uint32_t offset;
    uint32_t size;
};

// Written from the record's documented layout, independently of the struct.
const ExpectedField kExpected[] = {
    {"UID", 0, 4},
    {"Calculated", 4, 1},
    {"Costumer", 5, 256},
    {"FBoxType", 261, 1},
    {"BoardW", 262, 10},
    {"BoardL", 272, 10},
    {"BeltsW", 282, 10},
    {"BeltsL", 292, 10},
    {"BoxW", 302, 10},
    {"BoxL", 312, 10},
    {"BoxH", 322, 10},
    {"Weight", 332, 10},
    {"BoardTypeCID", 342, 4},
    {"CoverTypeCID", 346, 4},
    {"CoverDepth", 350, 10},
    {"HandlsTypeCID", 360, 4},
    {"BrdHandls", 364, 1},
    {"NameHandls", 365, 256},
    {"LoaderTypeCID", 621, 4},
    {"NameLoader", 625, 256},
    {"NailsTypeCID", 881, 4},
    {"StapleTypeCID", 885, 4},
    {"NameColor", 889, 256},
    {"IDColor", 1145, 4},
    {"LockTypeCID", 1149, 4},
    {"TapeTypeCID", 1153, 4},
    {"TapeTypeData", 1157, 10},
    {"TapeL", 1167, 10},
    {"LoaderType", 1177, 10},
    {"LoaderCnt", 1187, 2},
    {"BeltsCnt", 1189, 2},
    {"VertBoardCnt", 1191, 2},
    {"WidthBoardCnt", 1193, 2},
    {"LengthBoardCnt", 1195, 2},
    {"Hinge_Cnt", 1197, 2},
    {"Lock_Cnt", 1199, 2},
    {"BoxCnt", 1201, 2},
    {"Comments", 1203, 256},
    {"DOB", 1459, 19200},
    {"DOBInd", 20659, 1},
    {"BoxV", 20660, 10},
    {"BoxExW", 20670, 10},
    {"BoxExL", 20680, 10},
    {"BoxExH", 20690, 10},
    {"BoxExV", 20700, 10},
    {"ColorV", 20710, 10},
    {"BeltsSpacing", 20720, 10},
    {"KFaceLen", 20730, 10},
    {"TapeLen", 20740, 10},
    {"Nail_Cnt", 20750, 4},
    {"M3in1Cost", 20754, 10},
    {"CoverCost", 20764, 10},
    {"M3", 20774, 10},
    {"AddBelts", 20784, 1},
    {"AddGlassine", 20785, 1},
    {"AddTopBoards", 20786, 1},
    {"AddTape", 20787, 1},
    {"AddColor", 20788, 1},
    {"AddLock", 20789, 1},
    {"AddHinge", 20790, 1},
    {"AddHandls", 20791, 1},
    {"AddLogements", 20792, 1},
    {"AddLoader", 20793, 1},
    {"AddBeltType", 20794, 1},
    {"DataLogements", 20795, 10},
    {"LastCost", 20805, 10},
};

TEST(I2RecordLayoutTest, FieldTableMatchesTheDocumentedLayout) {
    const FieldTable& table = I2FieldTable();
    ASSERT_EQ(table.size(), std::size(kExpected));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_STREQ(table[i].name, kExpected[i].name);
        EXPECT_EQ(table[i].offset, kExpected[i].offset);
        EXPECT_EQ(table[i].size, kExpected[i].size);
        const uint32_t element = FieldKindSize(table[i].kind);
        ASSERT_NE(element, 0u);
        EXPECT_EQ(table[i].size, element * table[i].count);
    }
}

TEST(I2RecordLayoutTest, FieldsTileTheWholeRecord) {
    uint32_t next = 0;
    for (const FieldDef& f : I2FieldTable()) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.size;
    }
    EXPECT_EQ(next, 20815u);
    EXPECT_EQ(sizeof(I2::TMinBoxData), 20815u);
}

TEST(I2RecordLayoutTest, PartsTableCellsSitRowMajor) {
    I2::TMinBoxData BD = I2::ZeroRecord();
    const auto* base = reinterpret_cast<const unsigned char*>(&BD);
    for (int r : {0, 7, 14})
        for (int k : {0, 3, 4}) {
            const auto* cell = reinterpret_cast<const unsigned char*>(&BD.DOB.Cells[r][k]);
            EXPECT_EQ(cell - base, 1459 + 1280 * r + 256 * k);
        }
}

TEST(I2RecordLayoutTest, ClrDOBEmptiesTheElevenCapturedRowsOnly) {
    I2::TMinBoxData BD = I2::ZeroRecord();
    for (int r = 0; r < I2::DOBRows; ++r)
        for (int k = 0; k < I2::DOBCols; ++k)
            BD.DOB.Cells[r][k] = QString::number(r * 10 + k);
    BD.DOBInd = 9;
    I2::ClrDOB(BD);
    EXPECT_EQ(BD.DOBInd, 1);
    EXPECT_EQ(BD.DOB.Cells[0][0].len, 0);
    EXPECT_EQ(BD.DOB.Cells[10][4].len, 0);
    EXPECT_EQ(BD.DOB.Cells[11][0].toQString(), "110");
    EXPECT_EQ(BD.DOB.Cells[14][4].toQString(), "144");
}

TEST(I2RecordLayoutTest, CorruptEnumerationBytesReadAsValidValues) {
    EXPECT_EQ(I2::BoxTypeFromByte(3), I2::TBoxType::btVI);
    EXPECT_EQ(I2::BoxTypeFromByte(200), I2::TBoxType::btII);
    EXPECT_EQ(I2::BeltTypeFromByte(1), I2::TBeltType::btVert);
    EXPECT_EQ(I2::BeltTypeFromByte(7), I2::TBeltType::btHorz);
}

} // namespace
