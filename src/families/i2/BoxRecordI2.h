// The stored design record of the plywood/hardboard boxes on cleats (types II-1, III, IV
// and VI): a packed 20815-byte layout kept byte for byte in the archive and the work list.
#pragma once

#include "model/Extended.h"
#include "model/RecordBool.h"
#include "model/ShortString.h"

#include <cstddef>
#include <cstdint>

namespace I2 {

// Box types of the family; the record keeps the raw byte (see TMinBoxData::FBoxType).
enum class TBoxType : uint8_t { btII = 0, btIII = 1, btIV = 2, btVI = 3 };

// Belt direction; the record keeps the raw byte (AddBeltType).
enum class TBeltType : uint8_t { btHorz = 0, btVert = 1 };

// Any byte outside the enumeration reads as type II-1, so a corrupt record never yields an
// invalid enum value.
inline TBoxType BoxTypeFromByte(uint8_t b) {
    return b <= 3 ? static_cast<TBoxType>(b) : TBoxType::btII;
}
// Belts run vertically only for the byte 1; every other byte means horizontal.
inline TBeltType BeltTypeFromByte(uint8_t b) {
    return b == 1 ? TBeltType::btVert : TBeltType::btHorz;
}

constexpr int DOBRows = 15;
constexpr int DOBCols = 5;
constexpr int DOBCapturedRows = 11; // rows 0..10 are ever filled

#pragma pack(push, 1)

// The print parts table: 15 rows of name, three sizes in millimetres and the count.
struct TDataOfBoards {
    ShortString Cells[DOBRows][DOBCols];
};

struct TMinBoxData {
    int32_t UID;
    RecordBool Calculated;
    ShortString Costumer;
    uint8_t FBoxType; // TBoxType
    Extended BoardW;
    Extended BoardL;
    Extended BeltsW;
    Extended BeltsL;
    Extended BoxW;
    Extended BoxL;
    Extended BoxH;
    Extended Weight;
    int32_t BoardTypeCID;
    int32_t CoverTypeCID;
    Extended CoverDepth;
    int32_t HandlsTypeCID;
    RecordBool BrdHandls;
    ShortString NameHandls;
    int32_t LoaderTypeCID;
    ShortString NameLoader;
    int32_t NailsTypeCID;
    int32_t StapleTypeCID;
    ShortString NameColor;
    int32_t IDColor;
    int32_t LockTypeCID;
    int32_t TapeTypeCID;
    Extended TapeTypeData;
    Extended TapeL;
    Extended LoaderType;
    uint16_t LoaderCnt;
    uint16_t BeltsCnt;
    uint16_t VertBoardCnt;
    uint16_t WidthBoardCnt;
    uint16_t LengthBoardCnt;
    uint16_t Hinge_Cnt;
    uint16_t Lock_Cnt;
    uint16_t BoxCnt;
    ShortString Comments;
    TDataOfBoards DOB;
    uint8_t DOBInd;
    Extended BoxV;
    Extended BoxExW;
    Extended BoxExL;
    Extended BoxExH;
    Extended BoxExV;
    Extended ColorV;
    Extended BeltsSpacing;
    Extended KFaceLen;
    Extended TapeLen;
    uint32_t Nail_Cnt;
    Extended M3in1Cost;
    Extended CoverCost;
    Extended M3;
    RecordBool AddBelts;
    RecordBool AddGlassine;
    RecordBool AddTopBoards;
    RecordBool AddTape;
    RecordBool AddColor;
    RecordBool AddLock;
    RecordBool AddHinge;
    RecordBool AddHandls;
    RecordBool AddLogements;
    RecordBool AddLoader;
    uint8_t AddBeltType; // TBeltType
    Extended DataLogements;
    Extended LastCost;
};

#pragma pack(pop)

static_assert(sizeof(TDataOfBoards) == 19200);

static_assert(offsetof(TMinBoxData, UID) == 0);
static_assert(offsetof(TMinBoxData, Calculated) == 4);
static_assert(offsetof(TMinBoxData, Costumer) == 5);
static_assert(offsetof(TMinBoxData, FBoxType) == 261);
static_assert(offsetof(TMinBoxData, BoardW) == 262);
static_assert(offsetof(TMinBoxData, BoardL) == 272);
static_assert(offsetof(TMinBoxData, BeltsW) == 282);
static_assert(offsetof(TMinBoxData, BeltsL) == 292);
static_assert(offsetof(TMinBoxData, BoxW) == 302);
static_assert(offsetof(TMinBoxData, BoxL) == 312);
static_assert(offsetof(TMinBoxData, BoxH) == 322);
static_assert(offsetof(TMinBoxData, Weight) == 332);
static_assert(offsetof(TMinBoxData, BoardTypeCID) == 342);
static_assert(offsetof(TMinBoxData, CoverTypeCID) == 346);
static_assert(offsetof(TMinBoxData, CoverDepth) == 350);
static_assert(offsetof(TMinBoxData, HandlsTypeCID) == 360);
static_assert(offsetof(TMinBoxData, BrdHandls) == 364);
static_assert(offsetof(TMinBoxData, NameHandls) == 365);
static_assert(offsetof(TMinBoxData, LoaderTypeCID) == 621);
static_assert(offsetof(TMinBoxData, NameLoader) == 625);
static_assert(offsetof(TMinBoxData, NailsTypeCID) == 881);
static_assert(offsetof(TMinBoxData, StapleTypeCID) == 885);
static_assert(offsetof(TMinBoxData, NameColor) == 889);
static_assert(offsetof(TMinBoxData, IDColor) == 1145);
static_assert(offsetof(TMinBoxData, LockTypeCID) == 1149);
static_assert(offsetof(TMinBoxData, TapeTypeCID) == 1153);
static_assert(offsetof(TMinBoxData, TapeTypeData) == 1157);
static_assert(offsetof(TMinBoxData, TapeL) == 1167);
static_assert(offsetof(TMinBoxData, LoaderType) == 1177);
static_assert(offsetof(TMinBoxData, LoaderCnt) == 1187);
static_assert(offsetof(TMinBoxData, BeltsCnt) == 1189);
static_assert(offsetof(TMinBoxData, VertBoardCnt) == 1191);
static_assert(offsetof(TMinBoxData, WidthBoardCnt) == 1193);
static_assert(offsetof(TMinBoxData, LengthBoardCnt) == 1195);
static_assert(offsetof(TMinBoxData, Hinge_Cnt) == 1197);
static_assert(offsetof(TMinBoxData, Lock_Cnt) == 1199);
static_assert(offsetof(TMinBoxData, BoxCnt) == 1201);
static_assert(offsetof(TMinBoxData, Comments) == 1203);
static_assert(offsetof(TMinBoxData, DOB) == 1459);
static_assert(offsetof(TMinBoxData, DOBInd) == 20659);
static_assert(offsetof(TMinBoxData, BoxV) == 20660);
static_assert(offsetof(TMinBoxData, BoxExW) == 20670);
static_assert(offsetof(TMinBoxData, BoxExL) == 20680);
static_assert(offsetof(TMinBoxData, BoxExH) == 20690);
static_assert(offsetof(TMinBoxData, BoxExV) == 20700);
static_assert(offsetof(TMinBoxData, ColorV) == 20710);
static_assert(offsetof(TMinBoxData, BeltsSpacing) == 20720);
static_assert(offsetof(TMinBoxData, KFaceLen) == 20730);
static_assert(offsetof(TMinBoxData, TapeLen) == 20740);
static_assert(offsetof(TMinBoxData, Nail_Cnt) == 20750);
static_assert(offsetof(TMinBoxData, M3in1Cost) == 20754);
static_assert(offsetof(TMinBoxData, CoverCost) == 20764);
static_assert(offsetof(TMinBoxData, M3) == 20774);
static_assert(offsetof(TMinBoxData, AddBelts) == 20784);
static_assert(offsetof(TMinBoxData, AddGlassine) == 20785);
static_assert(offsetof(TMinBoxData, AddTopBoards) == 20786);
static_assert(offsetof(TMinBoxData, AddTape) == 20787);
static_assert(offsetof(TMinBoxData, AddColor) == 20788);
static_assert(offsetof(TMinBoxData, AddLock) == 20789);
static_assert(offsetof(TMinBoxData, AddHinge) == 20790);
static_assert(offsetof(TMinBoxData, AddHandls) == 20791);
static_assert(offsetof(TMinBoxData, AddLogements) == 20792);
static_assert(offsetof(TMinBoxData, AddLoader) == 20793);
static_assert(offsetof(TMinBoxData, AddBeltType) == 20794);
static_assert(offsetof(TMinBoxData, DataLogements) == 20795);
static_assert(offsetof(TMinBoxData, LastCost) == 20805);
static_assert(sizeof(TMinBoxData) == 20815);

// A zero-filled record (every field 0, every text empty).
TMinBoxData ZeroRecord();

// Empties the texts of the parts-table rows 0..10 and sets DOBInd := 1.
void ClrDOB(TMinBoxData& BD);

} // namespace I2
