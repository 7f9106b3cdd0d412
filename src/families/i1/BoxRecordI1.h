// The design record of the board panel boxes I-1 ... I-4: a packed 40192-byte layout that
// the archive stores byte for byte, with the two print parts tables it carries.
#pragma once

#include "model/Extended.h"
#include "model/PrintPartsTable.h"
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

// The stored offset of every field is stated once, in FieldTableI1.cpp, where the compiler
// checks it against this struct.
static_assert(sizeof(TMinBoxData) == 40192);

constexpr int RecordSizeI1 = 40192;

// Clears every cell of both print tables and rewinds them to row 1.
void ClrDOB(TMinBoxData& BD);

} // namespace I1
