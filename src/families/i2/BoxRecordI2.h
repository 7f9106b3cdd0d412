// The stored design record of the plywood/hardboard boxes on cleats (types II-1, III, IV
// and VI): a packed 20815-byte layout kept byte for byte in the archive and the work list.
#pragma once

#include "model/Extended.h"
#include "model/PrintPartsTable.h"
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

#pragma pack(push, 1)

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

// The stored offset of every field is stated once, in FieldTableI2.cpp, where the compiler
// checks it against this struct.
static_assert(sizeof(TMinBoxData) == 20815);

// A zero-filled record (every field 0, every text empty).
TMinBoxData ZeroRecord();

// Empties the texts of every parts-table row and sets DOBInd := 1.
void ClrDOB(TMinBoxData& BD);

} // namespace I2
