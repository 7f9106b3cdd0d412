// The family I-4 design record (types VIII-1, VIII-2, VII-1): the packed bytes kept in the
// archive and the work list, with the print parts tables the calculation fills.
#pragma once

#include "model/Extended.h"
#include "model/RecordBool.h"
#include "model/ShortString.h"

#include <cstddef>
#include <cstdint>

namespace I4 {

enum class TBoxType : uint8_t { btVIII1 = 0, btVIII2 = 1, btVII1 = 2 };

constexpr uint32_t RecordSize = 79220;
constexpr int PrintRows = 15;
constexpr int PrintColumns = 5;
constexpr int PrintTableCount = 4; // bottom, lid, side panels, end panels

#pragma pack(push, 1)
// One print parts table: 15 rows of name, three sizes in millimetres and count.
struct TDataOfBoards {
    ShortString Cells[PrintRows][PrintColumns];
};

// A print table with its cursor: the 1-based number of the next free row.
struct TPrintPartsTable {
    TDataOfBoards Rows;
    uint8_t NextRow;
};

struct TMinBoxData {
    int32_t UID;
    RecordBool Calculated;
    ShortString Costumer;
    uint8_t FBoxType; // TBoxType, stored as its byte
    Extended BoardW;
    Extended BoardL;
    Extended BoxW;
    Extended BoxL;
    Extended BoxH;
    Extended Weight;
    Extended FaceD;
    Extended FaceH;
    Extended FaceW;
    Extended FacehH;
    Extended SideD;
    Extended SideH;
    Extended SideW;
    Extended SidehH;
    Extended TopHL;
    Extended TopVL;
    Extended TopD;
    Extended BottomH;
    Extended BottomBoardDepth;
    Extended BottomBoardDL;
    Extended BottomBoardDR;
    uint16_t BeltsFC;
    Extended BeltsFS;
    uint16_t BeltsSC;
    Extended BeltsSS;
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
    int32_t BoardTypeID;
    int32_t CoverTypeID;
    Extended CoverDepth;
    int32_t NailsTypeID;
    int32_t TypeIDBand;
    ShortString NameBand;
    int32_t PinTypeID;
    ShortString NameColor;
    int32_t IDColor;
    int32_t TapeTypeID;
    int32_t StrengType;
    Extended SpanSize;
    uint16_t BoxCnt;
    ShortString CommentsB;
    ShortString CommentsT;
    ShortString CommentsS;
    ShortString CommentsF;
    TPrintPartsTable DOBOf[4];
    Extended BoxV;
    Extended BoxExW;
    Extended BoxExL;
    Extended BoxExH;
    Extended BoxExV;
    Extended ColorV;
    Extended KFaceLen;
    uint32_t Nail_Cnt;
    uint32_t BoardBottomCount;
    uint32_t BoardFaceCnt;
    uint32_t BoardSideCnt;
    uint32_t BoardTopCount;
    Extended BoardBottomH;
    Extended BoardBottomL;
    uint16_t BoardBottomC;
    Extended BoardTopFrameD;
    Extended M3in1Cost;
    Extended CoverCost;
    Extended M3;
    RecordBool ExcludeInFrame;
    RecordBool AddGlassineBottom;
    Extended GlassineBottomSize;
    RecordBool AddGlassineTop;
    Extended GlassineTopSize;
    RecordBool AddGlassineFace;
    Extended GlassineFaceSize;
    RecordBool AddGlassineSide;
    Extended GlassineSideSize;
    RecordBool AddColor;
    RecordBool AddLogements;
    Extended DataLogements;
    RecordBool AddHorzBeltsF;
    uint16_t HorzBeltsFCnt;
    RecordBool AddVertBeltsF;
    uint16_t VertBeltsFCnt;
    RecordBool AddHorzBeltsS;
    uint16_t HorzBeltsSCnt;
    RecordBool AddVertBeltsS;
    uint16_t VertBeltsSCnt;
    RecordBool AddVertBeltsT;
    uint16_t VertBeltsTCnt;
    Extended LastCost;
};
#pragma pack(pop)

static_assert(sizeof(TDataOfBoards) == 19200);
static_assert(sizeof(TPrintPartsTable) == 19201);
static_assert(sizeof(TMinBoxData) == RecordSize);
static_assert(offsetof(TMinBoxData, UID) == 0);
static_assert(offsetof(TMinBoxData, Calculated) == 4);
static_assert(offsetof(TMinBoxData, Costumer) == 5);
static_assert(offsetof(TMinBoxData, FBoxType) == 261);
static_assert(offsetof(TMinBoxData, BoardW) == 262);
static_assert(offsetof(TMinBoxData, BoardL) == 272);
static_assert(offsetof(TMinBoxData, BoxW) == 282);
static_assert(offsetof(TMinBoxData, BoxL) == 292);
static_assert(offsetof(TMinBoxData, BoxH) == 302);
static_assert(offsetof(TMinBoxData, Weight) == 312);
static_assert(offsetof(TMinBoxData, FaceD) == 322);
static_assert(offsetof(TMinBoxData, FaceH) == 332);
static_assert(offsetof(TMinBoxData, FaceW) == 342);
static_assert(offsetof(TMinBoxData, FacehH) == 352);
static_assert(offsetof(TMinBoxData, SideD) == 362);
static_assert(offsetof(TMinBoxData, SideH) == 372);
static_assert(offsetof(TMinBoxData, SideW) == 382);
static_assert(offsetof(TMinBoxData, SidehH) == 392);
static_assert(offsetof(TMinBoxData, TopHL) == 402);
static_assert(offsetof(TMinBoxData, TopVL) == 412);
static_assert(offsetof(TMinBoxData, TopD) == 422);
static_assert(offsetof(TMinBoxData, BottomH) == 432);
static_assert(offsetof(TMinBoxData, BottomBoardDepth) == 442);
static_assert(offsetof(TMinBoxData, BottomBoardDL) == 452);
static_assert(offsetof(TMinBoxData, BottomBoardDR) == 462);
static_assert(offsetof(TMinBoxData, BeltsFC) == 472);
static_assert(offsetof(TMinBoxData, BeltsFS) == 474);
static_assert(offsetof(TMinBoxData, BeltsSC) == 484);
static_assert(offsetof(TMinBoxData, BeltsSS) == 486);
static_assert(offsetof(TMinBoxData, TimberInW) == 496);
static_assert(offsetof(TMinBoxData, TimberInH) == 506);
static_assert(offsetof(TMinBoxData, TimberInL) == 516);
static_assert(offsetof(TMinBoxData, TimberInCnt) == 526);
static_assert(offsetof(TMinBoxData, TimberOutW) == 528);
static_assert(offsetof(TMinBoxData, TimberOutH) == 538);
static_assert(offsetof(TMinBoxData, TimberOutL) == 548);
static_assert(offsetof(TMinBoxData, TimberOutCnt) == 558);
static_assert(offsetof(TMinBoxData, TimberInsideW) == 560);
static_assert(offsetof(TMinBoxData, TimberInsideH) == 570);
static_assert(offsetof(TMinBoxData, TimberInsideL) == 580);
static_assert(offsetof(TMinBoxData, TimberInsideCnt) == 590);
static_assert(offsetof(TMinBoxData, BoardTypeID) == 592);
static_assert(offsetof(TMinBoxData, CoverTypeID) == 596);
static_assert(offsetof(TMinBoxData, CoverDepth) == 600);
static_assert(offsetof(TMinBoxData, NailsTypeID) == 610);
static_assert(offsetof(TMinBoxData, TypeIDBand) == 614);
static_assert(offsetof(TMinBoxData, NameBand) == 618);
static_assert(offsetof(TMinBoxData, PinTypeID) == 874);
static_assert(offsetof(TMinBoxData, NameColor) == 878);
static_assert(offsetof(TMinBoxData, IDColor) == 1134);
static_assert(offsetof(TMinBoxData, TapeTypeID) == 1138);
static_assert(offsetof(TMinBoxData, StrengType) == 1142);
static_assert(offsetof(TMinBoxData, SpanSize) == 1146);
static_assert(offsetof(TMinBoxData, BoxCnt) == 1156);
static_assert(offsetof(TMinBoxData, CommentsB) == 1158);
static_assert(offsetof(TMinBoxData, CommentsT) == 1414);
static_assert(offsetof(TMinBoxData, CommentsS) == 1670);
static_assert(offsetof(TMinBoxData, CommentsF) == 1926);
static_assert(offsetof(TMinBoxData, DOBOf) == 2182);
static_assert(offsetof(TMinBoxData, BoxV) == 78986);
static_assert(offsetof(TMinBoxData, BoxExW) == 78996);
static_assert(offsetof(TMinBoxData, BoxExL) == 79006);
static_assert(offsetof(TMinBoxData, BoxExH) == 79016);
static_assert(offsetof(TMinBoxData, BoxExV) == 79026);
static_assert(offsetof(TMinBoxData, ColorV) == 79036);
static_assert(offsetof(TMinBoxData, KFaceLen) == 79046);
static_assert(offsetof(TMinBoxData, Nail_Cnt) == 79056);
static_assert(offsetof(TMinBoxData, BoardBottomCount) == 79060);
static_assert(offsetof(TMinBoxData, BoardFaceCnt) == 79064);
static_assert(offsetof(TMinBoxData, BoardSideCnt) == 79068);
static_assert(offsetof(TMinBoxData, BoardTopCount) == 79072);
static_assert(offsetof(TMinBoxData, BoardBottomH) == 79076);
static_assert(offsetof(TMinBoxData, BoardBottomL) == 79086);
static_assert(offsetof(TMinBoxData, BoardBottomC) == 79096);
static_assert(offsetof(TMinBoxData, BoardTopFrameD) == 79098);
static_assert(offsetof(TMinBoxData, M3in1Cost) == 79108);
static_assert(offsetof(TMinBoxData, CoverCost) == 79118);
static_assert(offsetof(TMinBoxData, M3) == 79128);
static_assert(offsetof(TMinBoxData, ExcludeInFrame) == 79138);
static_assert(offsetof(TMinBoxData, AddGlassineBottom) == 79139);
static_assert(offsetof(TMinBoxData, GlassineBottomSize) == 79140);
static_assert(offsetof(TMinBoxData, AddGlassineTop) == 79150);
static_assert(offsetof(TMinBoxData, GlassineTopSize) == 79151);
static_assert(offsetof(TMinBoxData, AddGlassineFace) == 79161);
static_assert(offsetof(TMinBoxData, GlassineFaceSize) == 79162);
static_assert(offsetof(TMinBoxData, AddGlassineSide) == 79172);
static_assert(offsetof(TMinBoxData, GlassineSideSize) == 79173);
static_assert(offsetof(TMinBoxData, AddColor) == 79183);
static_assert(offsetof(TMinBoxData, AddLogements) == 79184);
static_assert(offsetof(TMinBoxData, DataLogements) == 79185);
static_assert(offsetof(TMinBoxData, AddHorzBeltsF) == 79195);
static_assert(offsetof(TMinBoxData, HorzBeltsFCnt) == 79196);
static_assert(offsetof(TMinBoxData, AddVertBeltsF) == 79198);
static_assert(offsetof(TMinBoxData, VertBeltsFCnt) == 79199);
static_assert(offsetof(TMinBoxData, AddHorzBeltsS) == 79201);
static_assert(offsetof(TMinBoxData, HorzBeltsSCnt) == 79202);
static_assert(offsetof(TMinBoxData, AddVertBeltsS) == 79204);
static_assert(offsetof(TMinBoxData, VertBeltsSCnt) == 79205);
static_assert(offsetof(TMinBoxData, AddVertBeltsT) == 79207);
static_assert(offsetof(TMinBoxData, VertBeltsTCnt) == 79208);
static_assert(offsetof(TMinBoxData, LastCost) == 79210);

// The box type stored in the record; a byte outside the enumeration gives `fallback`.
TBoxType RecordBoxType(const TMinBoxData& BD, TBoxType fallback);

// Empties every print-table text and sets every cursor to 1.
void ClrDOB(TMinBoxData& BD);

} // namespace I4
