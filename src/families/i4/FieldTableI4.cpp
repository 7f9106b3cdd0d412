/*
 * Lists every field of the stored I-4 design record by name and stored offset, and hands out one
 * shared field table built from that list. The gap from each offset to the next is that field's
 * stored size. For example, Costumer runs from 5 to 261 (256 bytes, as do NameBand, NameColor and
 * the Comments fields), FBoxType takes 1 byte, BeltsFC 2, the catalog ids 4, and most sizes 10.
 */
#include "FieldTableI4.h"

#include "BoxRecordI4.h"

#include <iterator>

using I4::TMinBoxData;

namespace {

// Every field of the stored record in its order, at its stored offset: the compiler checks
// each offset against the struct and the list against the record's whole length.
#define FIELD(name, stored) RECORD_FIELD(TMinBoxData, name, stored)
// A field added or moved must take its place here at its stored offset. DOBOf spans 76804 stored
// bytes, from 2182 to BoxV at 78986.
constexpr FieldDef Fields[] = {
    FIELD(UID, 0),
    FIELD(Calculated, 4),
    FIELD(Costumer, 5),
    FIELD(FBoxType, 261),
    FIELD(BoardW, 262),
    FIELD(BoardL, 272),
    FIELD(BoxW, 282),
    FIELD(BoxL, 292),
    FIELD(BoxH, 302),
    FIELD(Weight, 312),
    FIELD(FaceD, 322),
    FIELD(FaceH, 332),
    FIELD(FaceW, 342),
    FIELD(FacehH, 352),
    FIELD(SideD, 362),
    FIELD(SideH, 372),
    FIELD(SideW, 382),
    FIELD(SidehH, 392),
    FIELD(TopHL, 402),
    FIELD(TopVL, 412),
    FIELD(TopD, 422),
    FIELD(BottomH, 432),
    FIELD(BottomBoardDepth, 442),
    FIELD(BottomBoardDL, 452),
    FIELD(BottomBoardDR, 462),
    FIELD(BeltsFC, 472),
    FIELD(BeltsFS, 474),
    FIELD(BeltsSC, 484),
    FIELD(BeltsSS, 486),
    FIELD(TimberInW, 496),
    FIELD(TimberInH, 506),
    FIELD(TimberInL, 516),
    FIELD(TimberInCnt, 526),
    FIELD(TimberOutW, 528),
    FIELD(TimberOutH, 538),
    FIELD(TimberOutL, 548),
    FIELD(TimberOutCnt, 558),
    FIELD(TimberInsideW, 560),
    FIELD(TimberInsideH, 570),
    FIELD(TimberInsideL, 580),
    FIELD(TimberInsideCnt, 590),
    FIELD(BoardTypeID, 592),
    FIELD(CoverTypeID, 596),
    FIELD(CoverDepth, 600),
    FIELD(NailsTypeID, 610),
    FIELD(TypeIDBand, 614),
    FIELD(NameBand, 618),
    FIELD(PinTypeID, 874),
    FIELD(NameColor, 878),
    FIELD(IDColor, 1134),
    FIELD(TapeTypeID, 1138),
    FIELD(StrengType, 1142),
    FIELD(SpanSize, 1146),
    FIELD(BoxCnt, 1156),
    FIELD(CommentsB, 1158),
    FIELD(CommentsT, 1414),
    FIELD(CommentsS, 1670),
    FIELD(CommentsF, 1926),
    FIELD(DOBOf, 2182),
    FIELD(BoxV, 78986),
    FIELD(BoxExW, 78996),
    FIELD(BoxExL, 79006),
    FIELD(BoxExH, 79016),
    FIELD(BoxExV, 79026),
    FIELD(ColorV, 79036),
    FIELD(KFaceLen, 79046),
    FIELD(Nail_Cnt, 79056),
    FIELD(BoardBottomCount, 79060),
    FIELD(BoardFaceCnt, 79064),
    FIELD(BoardSideCnt, 79068),
    FIELD(BoardTopCount, 79072),
    FIELD(BoardBottomH, 79076),
    FIELD(BoardBottomL, 79086),
    FIELD(BoardBottomC, 79096),
    FIELD(BoardTopFrameD, 79098),
    FIELD(M3in1Cost, 79108),
    FIELD(CoverCost, 79118),
    FIELD(M3, 79128),
    FIELD(ExcludeInFrame, 79138),
    FIELD(AddGlassineBottom, 79139),
    FIELD(GlassineBottomSize, 79140),
    FIELD(AddGlassineTop, 79150),
    FIELD(GlassineTopSize, 79151),
    FIELD(AddGlassineFace, 79161),
    FIELD(GlassineFaceSize, 79162),
    FIELD(AddGlassineSide, 79172),
    FIELD(GlassineSideSize, 79173),
    FIELD(AddColor, 79183),
    FIELD(AddLogements, 79184),
    FIELD(DataLogements, 79185),
    FIELD(AddHorzBeltsF, 79195),
    FIELD(HorzBeltsFCnt, 79196),
    FIELD(AddVertBeltsF, 79198),
    FIELD(VertBeltsFCnt, 79199),
    FIELD(AddHorzBeltsS, 79201),
    FIELD(HorzBeltsSCnt, 79202),
    FIELD(AddVertBeltsS, 79204),
    FIELD(VertBeltsSCnt, 79205),
    FIELD(AddVertBeltsT, 79207),
    FIELD(VertBeltsTCnt, 79208),
    FIELD(LastCost, 79210),
};
#undef FIELD

// The check runs while compiling, so a list that does not match the record stops the build instead
// of misreading saved designs.
static_assert(TilesRecord(Fields, sizeof(TMinBoxData)));

} // namespace

// The table is built on the first call only (a function-local static, initialised once even across
// threads), and every caller shares it.
const FieldTable& I4FieldTable() {
    static const FieldTable table(std::begin(Fields), std::end(Fields));
    return table;
}
