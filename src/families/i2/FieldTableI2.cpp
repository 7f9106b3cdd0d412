/*
 * Describes the stored layout of the family's design record as a constant list of named fields at
 * fixed byte offsets, and hands out one shared FieldTable built from that list.
 */
#include "FieldTableI2.h"

#include "BoxRecordI2.h"

#include <iterator>

using I2::TMinBoxData;

namespace {

// Every field of the stored record in its order, at its stored offset: the compiler checks
// each offset against the struct and the list against the record's whole length.
#define FIELD(name, stored) RECORD_FIELD(TMinBoxData, name, stored)
// Adding, removing or moving a field of TMinBoxData means changing this list as well, or the
// offset checks and the static_assert below stop the build. The gaps between neighbouring offsets
// are arithmetic: Costumer runs from 5 to 261, and DOB, the parts table the print sheet reads,
// takes the 19200 bytes from 1459 to 20659.
constexpr FieldDef Fields[] = {
    FIELD(UID, 0),
    FIELD(Calculated, 4),
    FIELD(Costumer, 5),
    FIELD(FBoxType, 261),
    FIELD(BoardW, 262),
    FIELD(BoardL, 272),
    FIELD(BeltsW, 282),
    FIELD(BeltsL, 292),
    FIELD(BoxW, 302),
    FIELD(BoxL, 312),
    FIELD(BoxH, 322),
    FIELD(Weight, 332),
    FIELD(BoardTypeCID, 342),
    FIELD(CoverTypeCID, 346),
    FIELD(CoverDepth, 350),
    FIELD(HandlsTypeCID, 360),
    FIELD(BrdHandls, 364),
    FIELD(NameHandls, 365),
    FIELD(LoaderTypeCID, 621),
    FIELD(NameLoader, 625),
    FIELD(NailsTypeCID, 881),
    FIELD(StapleTypeCID, 885),
    FIELD(NameColor, 889),
    FIELD(IDColor, 1145),
    FIELD(LockTypeCID, 1149),
    FIELD(TapeTypeCID, 1153),
    FIELD(TapeTypeData, 1157),
    FIELD(TapeL, 1167),
    FIELD(LoaderType, 1177),
    FIELD(LoaderCnt, 1187),
    FIELD(BeltsCnt, 1189),
    FIELD(VertBoardCnt, 1191),
    FIELD(WidthBoardCnt, 1193),
    FIELD(LengthBoardCnt, 1195),
    FIELD(Hinge_Cnt, 1197),
    FIELD(Lock_Cnt, 1199),
    FIELD(BoxCnt, 1201),
    FIELD(Comments, 1203),
    FIELD(DOB, 1459),
    FIELD(DOBInd, 20659),
    FIELD(BoxV, 20660),
    FIELD(BoxExW, 20670),
    FIELD(BoxExL, 20680),
    FIELD(BoxExH, 20690),
    FIELD(BoxExV, 20700),
    FIELD(ColorV, 20710),
    FIELD(BeltsSpacing, 20720),
    FIELD(KFaceLen, 20730),
    FIELD(TapeLen, 20740),
    FIELD(Nail_Cnt, 20750),
    FIELD(M3in1Cost, 20754),
    FIELD(CoverCost, 20764),
    FIELD(M3, 20774),
    FIELD(AddBelts, 20784),
    FIELD(AddGlassine, 20785),
    FIELD(AddTopBoards, 20786),
    FIELD(AddTape, 20787),
    FIELD(AddColor, 20788),
    FIELD(AddLock, 20789),
    FIELD(AddHinge, 20790),
    FIELD(AddHandls, 20791),
    FIELD(AddLogements, 20792),
    FIELD(AddLoader, 20793),
    FIELD(AddBeltType, 20794),
    FIELD(DataLogements, 20795),
    FIELD(LastCost, 20805),
};
#undef FIELD

// Checked at compile time, so a list that does not cover the record up to sizeof(TMinBoxData)
// never builds.
static_assert(TilesRecord(Fields, sizeof(TMinBoxData)));

} // namespace

// Built from the list on the first call and shared by every later caller; C++ makes this first
// initialisation thread-safe.
const FieldTable& I2FieldTable() {
    static const FieldTable table(std::begin(Fields), std::end(Fields));
    return table;
}
