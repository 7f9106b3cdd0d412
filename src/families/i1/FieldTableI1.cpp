/*
 * Describes the stored layout of the board panel box record as a constant list of fields, each
 * tied to its TMinBoxData member and its byte offset in the stored form, and hands out one shared
 * FieldTable built from that list. Offsets rise down the list, so the gap to the next offset is
 * the room a field has; for example, Costumer at 6 leaves 256 bytes before BoardW at 262.
 */
#include "FieldTableI1.h"

#include "BoxRecordI1.h"

#include <iterator>

using I1::TMinBoxData;

namespace {

// Every field of the stored record in its order, at its stored offset: the compiler checks
// each offset against the struct and the list against the record's whole length.
#define FIELD(name, stored) RECORD_FIELD(TMinBoxData, name, stored)
// Each row must sit at its place by offset. DOBOf, the print parts tables, runs from 1593 to
// 39995, so a change in its size moves every later offset, and each of those rows would need its
// offset changed to match.
constexpr FieldDef Fields[] = {
    FIELD(UID, 0),
    FIELD(Calculated, 4),
    FIELD(FBoxType, 5),
    FIELD(Costumer, 6),
    FIELD(BoardW, 262),
    FIELD(BoardL, 272),
    FIELD(BeltsW, 282),
    FIELD(BeltsL, 292),
    FIELD(BoxW, 302),
    FIELD(BoxL, 312),
    FIELD(BoxH, 322),
    FIELD(Weight, 332),
    FIELD(FaceD, 342),
    FIELD(BottomH, 352),
    FIELD(BoardTypeCID, 362),
    FIELD(PoloskaTypeCID, 366),
    FIELD(PinTypeID, 370),
    FIELD(HandlsTypeCID, 374),
    FIELD(BrdHandls, 378),
    FIELD(NameHandls, 379),
    FIELD(LoaderTypeCID, 635),
    FIELD(NameLoader, 639),
    FIELD(NailsTypeCID, 895),
    FIELD(IDColor, 899),
    FIELD(NameColor, 903),
    FIELD(LockTypeCID, 1159),
    FIELD(TapeTypeCID, 1163),
    FIELD(TapeTypeData, 1167),
    FIELD(TapeL, 1177),
    FIELD(SSideType, 1187),
    FIELD(SFaceType, 1191),
    FIELD(TimberInW, 1195),
    FIELD(TimberInH, 1205),
    FIELD(TimberInL, 1215),
    FIELD(TimberInCnt, 1225),
    FIELD(TimberOutW, 1227),
    FIELD(TimberOutH, 1237),
    FIELD(TimberOutL, 1247),
    FIELD(TimberOutCnt, 1257),
    FIELD(TimberInsideW, 1259),
    FIELD(TimberInsideH, 1269),
    FIELD(TimberInsideL, 1279),
    FIELD(TimberInsideCnt, 1289),
    FIELD(BoardBottomCount, 1291),
    FIELD(BoardBottomH, 1295),
    FIELD(BoardBottomL, 1305),
    FIELD(BoardBottomC, 1315),
    FIELD(LoaderType, 1317),
    FIELD(BeltsCnt, 1327),
    FIELD(Hinge_Cnt, 1329),
    FIELD(Lock_Cnt, 1331),
    FIELD(BoxCnt, 1333),
    FIELD(Blind_Cnt, 1335),
    FIELD(Comments, 1337),
    FIELD(DOBOf, 1593),
    FIELD(BoxV, 39995),
    FIELD(BoxExW, 40005),
    FIELD(BoxExL, 40015),
    FIELD(BoxExH, 40025),
    FIELD(BoxExV, 40035),
    FIELD(ColorV, 40045),
    FIELD(Board_Side_Cnt, 40055),
    FIELD(Board_Top_Cnt, 40057),
    FIELD(Board_Bottom_Cnt, 40059),
    FIELD(LenMainBoard, 40061),
    FIELD(BeltsSpacing, 40071),
    FIELD(KFaceLen, 40081),
    FIELD(BeltsCntEx, 40091),
    FIELD(TapeLen, 40093),
    FIELD(Nail_Cnt, 40103),
    FIELD(SpanSize, 40107),
    FIELD(M3in1Cost, 40117),
    FIELD(M3, 40127),
    FIELD(AddBelts, 40137),
    FIELD(AddGlassine, 40138),
    FIELD(AddTape, 40139),
    FIELD(AddLoader, 40140),
    FIELD(AddColor, 40141),
    FIELD(AddLock, 40142),
    FIELD(AddHinge, 40143),
    FIELD(AddHandls, 40144),
    FIELD(AddBlind, 40145),
    FIELD(AddLogements, 40146),
    FIELD(AddBox, 40147),
    FIELD(AddSSide, 40148),
    FIELD(AddSFace, 40149),
    FIELD(DataLogements, 40150),
    FIELD(LastCost, 40160),
    FIELD(OwnerBottomBoardLCheck, 40170),
    FIELD(OwnerBottomBoardL, 40171),
    FIELD(OwnerFaceBoardLCheck, 40181),
    FIELD(OwnerFaceBoardL, 40182),
};
#undef FIELD

// The build stops here when the list does not match the record's whole length, so a member added
// to TMinBoxData also needs its row above.
static_assert(TilesRecord(Fields, sizeof(TMinBoxData)));

} // namespace

const FieldTable& I1FieldTable() {
    // A function-local static is built once, on the first call, with thread-safe initialisation by
    // the language rule; every later caller gets the same table.
    static const FieldTable table(std::begin(Fields), std::end(Fields));
    return table;
}
