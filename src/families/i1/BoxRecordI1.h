// The design record of the board panel boxes I-1 ... I-4: a packed 40192-byte layout that
// the archive stores byte for byte, with the two print parts tables it carries.
#pragma once

#include "model/Extended.h"
#include "model/RecordBool.h"
#include "model/ShortString.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace I1 {

// The four board panel box types; stored in the record as one byte.
enum class TBoxType : uint8_t { btI1 = 0, btI2 = 1, btI3 = 2, btI4 = 3 };

constexpr int BoxTypeCount = 4;

// A stored type byte as a type; a corrupt byte reads as I-1.
inline TBoxType BoxTypeFromByte(uint8_t b) {
    return b < BoxTypeCount ? static_cast<TBoxType>(b) : TBoxType::btI1;
}

#pragma pack(push, 1)

constexpr int PrintRows = 15;
constexpr int PrintCols = 5;

// 15 rows of name, three sizes in millimetres and count.
struct TDataOfBoards {
    ShortString Cells[PrintRows][PrintCols];
};

// A print parts table with the 1-based number of its next free row.
struct TPrintPartsTable {
    TDataOfBoards Cells;
    uint8_t NextRow;
};

struct TMinBoxData {
    int32_t UID;
    RecordBool Calculated;
    uint8_t FBoxType; // TBoxType, read through BoxType()
    ShortString Costumer;
    Extended BoardW;
    Extended BoardL;
    Extended BeltsW;
    Extended BeltsL;
    Extended BoxW;
    Extended BoxL;
    Extended BoxH;
    Extended Weight;
    Extended FaceD;
    Extended BottomH;
    int32_t BoardTypeCID;
    int32_t PoloskaTypeCID;
    int32_t PinTypeID;
    int32_t HandlsTypeCID;
    RecordBool BrdHandls;
    ShortString NameHandls;
    int32_t LoaderTypeCID;
    ShortString NameLoader;
    int32_t NailsTypeCID;
    int32_t IDColor;
    ShortString NameColor;
    int32_t LockTypeCID;
    int32_t TapeTypeCID;
    Extended TapeTypeData;
    Extended TapeL;
    int32_t SSideType;
    int32_t SFaceType;
    Extended TimberInW;
    Extended TimberInH;
    Extended TimberInL;
    uint16_t TimberInCnt;
    Extended TimberOutW;
    Extended TimberOutH;
    Extended TimberOutL;
    uint16_t TimberOutCnt;
    Extended TimberInsideW;
    Extended TimberInsideH;
    Extended TimberInsideL;
    uint16_t TimberInsideCnt;
    uint32_t BoardBottomCount;
    Extended BoardBottomH;
    Extended BoardBottomL;
    uint16_t BoardBottomC;
    Extended LoaderType;
    uint16_t BeltsCnt;
    uint16_t Hinge_Cnt;
    uint16_t Lock_Cnt;
    uint16_t BoxCnt;
    uint16_t Blind_Cnt;
    ShortString Comments;
    TPrintPartsTable DOBOf[2];
    Extended BoxV;
    Extended BoxExW;
    Extended BoxExL;
    Extended BoxExH;
    Extended BoxExV;
    Extended ColorV;
    uint16_t Board_Side_Cnt;
    uint16_t Board_Top_Cnt;
    uint16_t Board_Bottom_Cnt;
    Extended LenMainBoard;
    Extended BeltsSpacing;
    Extended KFaceLen;
    uint16_t BeltsCntEx;
    Extended TapeLen;
    uint32_t Nail_Cnt;
    Extended SpanSize;
    Extended M3in1Cost;
    Extended M3;
    RecordBool AddBelts;
    RecordBool AddGlassine;
    RecordBool AddTape;
    RecordBool AddLoader;
    RecordBool AddColor;
    RecordBool AddLock;
    RecordBool AddHinge;
    RecordBool AddHandls;
    RecordBool AddBlind;
    RecordBool AddLogements;
    RecordBool AddBox;
    RecordBool AddSSide;
    RecordBool AddSFace;
    Extended DataLogements;
    Extended LastCost;
    RecordBool OwnerBottomBoardLCheck;
    Extended OwnerBottomBoardL;
    RecordBool OwnerFaceBoardLCheck;
    Extended OwnerFaceBoardL;

    TBoxType BoxType() const { return BoxTypeFromByte(FBoxType); }
    void SetBoxType(TBoxType t) { FBoxType = static_cast<uint8_t>(t); }
};

#pragma pack(pop)

static_assert(sizeof(TDataOfBoards) == 19200);
static_assert(sizeof(TPrintPartsTable) == 19201);
static_assert(sizeof(TMinBoxData) == 40192);

static_assert(offsetof(TMinBoxData, UID) == 0);
static_assert(offsetof(TMinBoxData, Calculated) == 4);
static_assert(offsetof(TMinBoxData, FBoxType) == 5);
static_assert(offsetof(TMinBoxData, Costumer) == 6);
static_assert(offsetof(TMinBoxData, BoardW) == 262);
static_assert(offsetof(TMinBoxData, BoardL) == 272);
static_assert(offsetof(TMinBoxData, BeltsW) == 282);
static_assert(offsetof(TMinBoxData, BeltsL) == 292);
static_assert(offsetof(TMinBoxData, BoxW) == 302);
static_assert(offsetof(TMinBoxData, BoxL) == 312);
static_assert(offsetof(TMinBoxData, BoxH) == 322);
static_assert(offsetof(TMinBoxData, Weight) == 332);
static_assert(offsetof(TMinBoxData, FaceD) == 342);
static_assert(offsetof(TMinBoxData, BottomH) == 352);
static_assert(offsetof(TMinBoxData, BoardTypeCID) == 362);
static_assert(offsetof(TMinBoxData, PoloskaTypeCID) == 366);
static_assert(offsetof(TMinBoxData, PinTypeID) == 370);
static_assert(offsetof(TMinBoxData, HandlsTypeCID) == 374);
static_assert(offsetof(TMinBoxData, BrdHandls) == 378);
static_assert(offsetof(TMinBoxData, NameHandls) == 379);
static_assert(offsetof(TMinBoxData, LoaderTypeCID) == 635);
static_assert(offsetof(TMinBoxData, NameLoader) == 639);
static_assert(offsetof(TMinBoxData, NailsTypeCID) == 895);
static_assert(offsetof(TMinBoxData, IDColor) == 899);
static_assert(offsetof(TMinBoxData, NameColor) == 903);
static_assert(offsetof(TMinBoxData, LockTypeCID) == 1159);
static_assert(offsetof(TMinBoxData, TapeTypeCID) == 1163);
static_assert(offsetof(TMinBoxData, TapeTypeData) == 1167);
static_assert(offsetof(TMinBoxData, TapeL) == 1177);
static_assert(offsetof(TMinBoxData, SSideType) == 1187);
static_assert(offsetof(TMinBoxData, SFaceType) == 1191);
static_assert(offsetof(TMinBoxData, TimberInW) == 1195);
static_assert(offsetof(TMinBoxData, TimberInH) == 1205);
static_assert(offsetof(TMinBoxData, TimberInL) == 1215);
static_assert(offsetof(TMinBoxData, TimberInCnt) == 1225);
static_assert(offsetof(TMinBoxData, TimberOutW) == 1227);
static_assert(offsetof(TMinBoxData, TimberOutH) == 1237);
static_assert(offsetof(TMinBoxData, TimberOutL) == 1247);
static_assert(offsetof(TMinBoxData, TimberOutCnt) == 1257);
static_assert(offsetof(TMinBoxData, TimberInsideW) == 1259);
static_assert(offsetof(TMinBoxData, TimberInsideH) == 1269);
static_assert(offsetof(TMinBoxData, TimberInsideL) == 1279);
static_assert(offsetof(TMinBoxData, TimberInsideCnt) == 1289);
static_assert(offsetof(TMinBoxData, BoardBottomCount) == 1291);
static_assert(offsetof(TMinBoxData, BoardBottomH) == 1295);
static_assert(offsetof(TMinBoxData, BoardBottomL) == 1305);
static_assert(offsetof(TMinBoxData, BoardBottomC) == 1315);
static_assert(offsetof(TMinBoxData, LoaderType) == 1317);
static_assert(offsetof(TMinBoxData, BeltsCnt) == 1327);
static_assert(offsetof(TMinBoxData, Hinge_Cnt) == 1329);
static_assert(offsetof(TMinBoxData, Lock_Cnt) == 1331);
static_assert(offsetof(TMinBoxData, BoxCnt) == 1333);
static_assert(offsetof(TMinBoxData, Blind_Cnt) == 1335);
static_assert(offsetof(TMinBoxData, Comments) == 1337);
static_assert(offsetof(TMinBoxData, DOBOf) == 1593);
static_assert(offsetof(TMinBoxData, BoxV) == 39995);
static_assert(offsetof(TMinBoxData, BoxExW) == 40005);
static_assert(offsetof(TMinBoxData, BoxExL) == 40015);
static_assert(offsetof(TMinBoxData, BoxExH) == 40025);
static_assert(offsetof(TMinBoxData, BoxExV) == 40035);
static_assert(offsetof(TMinBoxData, ColorV) == 40045);
static_assert(offsetof(TMinBoxData, Board_Side_Cnt) == 40055);
static_assert(offsetof(TMinBoxData, Board_Top_Cnt) == 40057);
static_assert(offsetof(TMinBoxData, Board_Bottom_Cnt) == 40059);
static_assert(offsetof(TMinBoxData, LenMainBoard) == 40061);
static_assert(offsetof(TMinBoxData, BeltsSpacing) == 40071);
static_assert(offsetof(TMinBoxData, KFaceLen) == 40081);
static_assert(offsetof(TMinBoxData, BeltsCntEx) == 40091);
static_assert(offsetof(TMinBoxData, TapeLen) == 40093);
static_assert(offsetof(TMinBoxData, Nail_Cnt) == 40103);
static_assert(offsetof(TMinBoxData, SpanSize) == 40107);
static_assert(offsetof(TMinBoxData, M3in1Cost) == 40117);
static_assert(offsetof(TMinBoxData, M3) == 40127);
static_assert(offsetof(TMinBoxData, AddBelts) == 40137);
static_assert(offsetof(TMinBoxData, AddGlassine) == 40138);
static_assert(offsetof(TMinBoxData, AddTape) == 40139);
static_assert(offsetof(TMinBoxData, AddLoader) == 40140);
static_assert(offsetof(TMinBoxData, AddColor) == 40141);
static_assert(offsetof(TMinBoxData, AddLock) == 40142);
static_assert(offsetof(TMinBoxData, AddHinge) == 40143);
static_assert(offsetof(TMinBoxData, AddHandls) == 40144);
static_assert(offsetof(TMinBoxData, AddBlind) == 40145);
static_assert(offsetof(TMinBoxData, AddLogements) == 40146);
static_assert(offsetof(TMinBoxData, AddBox) == 40147);
static_assert(offsetof(TMinBoxData, AddSSide) == 40148);
static_assert(offsetof(TMinBoxData, AddSFace) == 40149);
static_assert(offsetof(TMinBoxData, DataLogements) == 40150);
static_assert(offsetof(TMinBoxData, LastCost) == 40160);
static_assert(offsetof(TMinBoxData, OwnerBottomBoardLCheck) == 40170);
static_assert(offsetof(TMinBoxData, OwnerBottomBoardL) == 40171);
static_assert(offsetof(TMinBoxData, OwnerFaceBoardLCheck) == 40181);
static_assert(offsetof(TMinBoxData, OwnerFaceBoardL) == 40182);

constexpr int RecordSizeI1 = 40192;

// Clears every cell of both print tables and rewinds them to row 1.
void ClrDOB(TMinBoxData& BD);

// Appends a row to a print table while it has room (rows past the fifteenth are dropped).
void AddPrintRow(TPrintPartsTable& table, const QString (&cells)[PrintCols]);

} // namespace I1
