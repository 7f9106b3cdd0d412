// The family I-4 record layout: every field at its stored offset and width, the fields
// tiling the 79220 bytes without gaps or overlaps.
#include "families/i4/BoxRecordI4.h"
#include "families/i4/FieldTableI4.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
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
    {"Costumer", 5, 256},
    {"FBoxType", 261, 1},
    {"BoardW", 262, 10},
    {"BoardL", 272, 10},
    {"BoxW", 282, 10},
    {"BoxL", 292, 10},
    {"BoxH", 302, 10},
    {"Weight", 312, 10},
    {"FaceD", 322, 10},
    {"FaceH", 332, 10},
    {"FaceW", 342, 10},
    {"FacehH", 352, 10},
    {"SideD", 362, 10},
    {"SideH", 372, 10},
    {"SideW", 382, 10},
    {"SidehH", 392, 10},
    {"TopHL", 402, 10},
    {"TopVL", 412, 10},
    {"TopD", 422, 10},
    {"BottomH", 432, 10},
    {"BottomBoardDepth", 442, 10},
    {"BottomBoardDL", 452, 10},
    {"BottomBoardDR", 462, 10},
    {"BeltsFC", 472, 2},
    {"BeltsFS", 474, 10},
    {"BeltsSC", 484, 2},
    {"BeltsSS", 486, 10},
    {"TimberInW", 496, 10},
    {"TimberInH", 506, 10},
    {"TimberInL", 516, 10},
    {"TimberInCnt", 526, 2},
    {"TimberOutW", 528, 10},
    {"TimberOutH", 538, 10},
    {"TimberOutL", 548, 10},
    {"TimberOutCnt", 558, 2},
    {"TimberInsideW", 560, 10},
    {"TimberInsideH", 570, 10},
    {"TimberInsideL", 580, 10},
    {"TimberInsideCnt", 590, 2},
    {"BoardTypeID", 592, 4},
    {"CoverTypeID", 596, 4},
    {"CoverDepth", 600, 10},
    {"NailsTypeID", 610, 4},
    {"TypeIDBand", 614, 4},
    {"NameBand", 618, 256},
    {"PinTypeID", 874, 4},
    {"NameColor", 878, 256},
    {"IDColor", 1134, 4},
    {"TapeTypeID", 1138, 4},
    {"StrengType", 1142, 4},
    {"SpanSize", 1146, 10},
    {"BoxCnt", 1156, 2},
    {"CommentsB", 1158, 256},
    {"CommentsT", 1414, 256},
    {"CommentsS", 1670, 256},
    {"CommentsF", 1926, 256},
    {"DOBOf", 2182, 76804},
    {"BoxV", 78986, 10},
    {"BoxExW", 78996, 10},
    {"BoxExL", 79006, 10},
    {"BoxExH", 79016, 10},
    {"BoxExV", 79026, 10},
    {"ColorV", 79036, 10},
    {"KFaceLen", 79046, 10},
    {"Nail_Cnt", 79056, 4},
    {"BoardBottomCount", 79060, 4},
    {"BoardFaceCnt", 79064, 4},
    {"BoardSideCnt", 79068, 4},
    {"BoardTopCount", 79072, 4},
    {"BoardBottomH", 79076, 10},
    {"BoardBottomL", 79086, 10},
    {"BoardBottomC", 79096, 2},
    {"BoardTopFrameD", 79098, 10},
    {"M3in1Cost", 79108, 10},
    {"CoverCost", 79118, 10},
    {"M3", 79128, 10},
    {"ExcludeInFrame", 79138, 1},
    {"AddGlassineBottom", 79139, 1},
    {"GlassineBottomSize", 79140, 10},
    {"AddGlassineTop", 79150, 1},
    {"GlassineTopSize", 79151, 10},
    {"AddGlassineFace", 79161, 1},
    {"GlassineFaceSize", 79162, 10},
    {"AddGlassineSide", 79172, 1},
    {"GlassineSideSize", 79173, 10},
    {"AddColor", 79183, 1},
    {"AddLogements", 79184, 1},
    {"DataLogements", 79185, 10},
    {"AddHorzBeltsF", 79195, 1},
    {"HorzBeltsFCnt", 79196, 2},
    {"AddVertBeltsF", 79198, 1},
    {"VertBeltsFCnt", 79199, 2},
    {"AddHorzBeltsS", 79201, 1},
    {"HorzBeltsSCnt", 79202, 2},
    {"AddVertBeltsS", 79204, 1},
    {"VertBeltsSCnt", 79205, 2},
    {"AddVertBeltsT", 79207, 1},
    {"VertBeltsTCnt", 79208, 2},
    {"LastCost", 79210, 10},
};

TEST(I4RecordLayout, EveryFieldAtItsStoredOffsetAndWidth) {
    std::map<std::string, FieldDef> byName;
    for (const FieldDef& f : I4FieldTable())
        byName.emplace(f.name, f);
    ASSERT_EQ(byName.size(), std::size(kLayout)) << "field table names each field once";
    for (const ExpectedField& e : kLayout) {
        SCOPED_TRACE(e.name);
        auto it = byName.find(e.name);
        ASSERT_NE(it, byName.end());
        EXPECT_EQ(it->second.offset, e.offset);
        EXPECT_EQ(it->second.size, e.size);
        if (it->second.kind != FieldKind::Raw) {
            EXPECT_EQ(it->second.size, FieldKindSize(it->second.kind) * it->second.count);
        }
    }
}

TEST(I4RecordLayout, FieldsTileTheRecordExactly) {
    uint32_t next = 0;
    for (const ExpectedField& e : kLayout) {
        EXPECT_EQ(e.offset, next) << e.name;
        next = e.offset + e.size;
    }
    EXPECT_EQ(next, I4::RecordSize);
    EXPECT_EQ(sizeof(I4::TMinBoxData), 79220u);
    EXPECT_EQ(sizeof(I4::TPrintPartsTable), 19201u);
}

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
