// The board panel box record keeps the stored layout: every field at its offset and width,
// the fields tiling the 40192 bytes without gaps or overlaps.
#include "families/i1/BoxRecordI1.h"
#include "families/i1/FieldTableI1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExpectedField {
    const char* name;
    uint32_t offset;
    uint32_t size;
};

// The stored layout, written out independently of the struct.
const ExpectedField kLayout[] = {
    {"UID", 0, 4},
    {"Calculated", 4, 1},
    {"FBoxType", 5, 1},
    {"Costumer", 6, 256},
    {"BoardW", 262, 10},
    {"BoardL", 272, 10},
    {"BeltsW", 282, 10},
    {"BeltsL", 292, 10},
    {"BoxW", 302, 10},
    {"BoxL", 312, 10},
    {"BoxH", 322, 10},
    {"Weight", 332, 10},
    {"FaceD", 342, 10},
    {"BottomH", 352, 10},
    {"BoardTypeCID", 362, 4},
    {"PoloskaTypeCID", 366, 4},
    {"PinTypeID", 370, 4},
    {"HandlsTypeCID", 374, 4},
    {"BrdHandls", 378, 1},
    {"NameHandls", 379, 256},
    {"LoaderTypeCID", 635, 4},
    {"NameLoader", 639, 256},
    {"NailsTypeCID", 895, 4},
    {"IDColor", 899, 4},
    {"NameColor", 903, 256},
    {"LockTypeCID", 1159, 4},
    {"TapeTypeCID", 1163, 4},
    {"TapeTypeData", 1167, 10},
    {"TapeL", 1177, 10},
    {"SSideType", 1187, 4},
    {"SFaceType", 1191, 4},
    {"TimberInW", 1195, 10},
    {"TimberInH", 1205, 10},
    {"TimberInL", 1215, 10},
    {"TimberInCnt", 1225, 2},
    {"TimberOutW", 1227, 10},
    {"TimberOutH", 1237, 10},
    {"TimberOutL", 1247, 10},
    {"TimberOutCnt", 1257, 2},
    {"TimberInsideW", 1259, 10},
    {"TimberInsideH", 1269, 10},
    {"TimberInsideL", 1279, 10},
    {"TimberInsideCnt", 1289, 2},
    {"BoardBottomCount", 1291, 4},
    {"BoardBottomH", 1295, 10},
    {"BoardBottomL", 1305, 10},
    {"BoardBottomC", 1315, 2},
    {"LoaderType", 1317, 10},
    {"BeltsCnt", 1327, 2},
    {"Hinge_Cnt", 1329, 2},
    {"Lock_Cnt", 1331, 2},
    {"BoxCnt", 1333, 2},
    {"Blind_Cnt", 1335, 2},
    {"Comments", 1337, 256},
    {"DOBOf", 1593, 38402},
    {"BoxV", 39995, 10},
    {"BoxExW", 40005, 10},
    {"BoxExL", 40015, 10},
    {"BoxExH", 40025, 10},
    {"BoxExV", 40035, 10},
    {"ColorV", 40045, 10},
    {"Board_Side_Cnt", 40055, 2},
    {"Board_Top_Cnt", 40057, 2},
    {"Board_Bottom_Cnt", 40059, 2},
    {"LenMainBoard", 40061, 10},
    {"BeltsSpacing", 40071, 10},
    {"KFaceLen", 40081, 10},
    {"BeltsCntEx", 40091, 2},
    {"TapeLen", 40093, 10},
    {"Nail_Cnt", 40103, 4},
    {"SpanSize", 40107, 10},
    {"M3in1Cost", 40117, 10},
    {"M3", 40127, 10},
    {"AddBelts", 40137, 1},
    {"AddGlassine", 40138, 1},
    {"AddTape", 40139, 1},
    {"AddLoader", 40140, 1},
    {"AddColor", 40141, 1},
    {"AddLock", 40142, 1},
    {"AddHinge", 40143, 1},
    {"AddHandls", 40144, 1},
    {"AddBlind", 40145, 1},
    {"AddLogements", 40146, 1},
    {"AddBox", 40147, 1},
    {"AddSSide", 40148, 1},
    {"AddSFace", 40149, 1},
    {"DataLogements", 40150, 10},
    {"LastCost", 40160, 10},
    {"OwnerBottomBoardLCheck", 40170, 1},
    {"OwnerBottomBoardL", 40171, 10},
    {"OwnerFaceBoardLCheck", 40181, 1},
    {"OwnerFaceBoardL", 40182, 10},
};

TEST(I1RecordLayout, FieldTableMatchesStoredLayout) {
    const FieldTable& table = I1FieldTable();
    ASSERT_EQ(table.size(), std::size(kLayout));
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kLayout[i].name);
        EXPECT_EQ(std::string(table[i].name), kLayout[i].name);
        EXPECT_EQ(table[i].offset, kLayout[i].offset);
        EXPECT_EQ(table[i].size, kLayout[i].size);
        EXPECT_EQ(table[i].size, FieldKindSize(table[i].kind) * table[i].count);
    }
}

TEST(I1RecordLayout, FieldsTileTheWholeRecord) {
    uint32_t next = 0;
    for (const ExpectedField& f : kLayout) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.size;
    }
    EXPECT_EQ(next, 40192u);
    EXPECT_EQ(sizeof(I1::TMinBoxData), 40192u);
}

TEST(I1RecordLayout, PrintTablesKeepFifteenRows) {
    I1::TMinBoxData bd{};
    I1::ClrDOB(bd);
    const QString cells[I1::PrintCols] = {"Доска", "25", "100", "1 100", "4"};
    for (int i = 0; i < 16; ++i)
        I1::AddPrintRow(bd.DOBOf[0], cells);
    EXPECT_EQ(bd.DOBOf[0].NextRow, 16);
    EXPECT_EQ(bd.DOBOf[0].Cells.Cells[14][3].toQString(), "1 100");
    EXPECT_EQ(bd.DOBOf[1].NextRow, 1);
    I1::ClrDOB(bd);
    EXPECT_EQ(bd.DOBOf[0].NextRow, 1);
    EXPECT_EQ(bd.DOBOf[0].Cells.Cells[0][0].len, 0);
}

} // namespace
