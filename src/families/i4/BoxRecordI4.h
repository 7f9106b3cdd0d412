// The family I-4 design record (types VIII-1, VIII-2, VII-1): the packed bytes kept in the
// archive and the work list, with the print parts tables the calculation fills.
#pragma once

#include "model/Extended.h"
#include "model/PrintPartsTable.h"
#include "model/RecordBool.h"
#include "model/ShortString.h"

#include <cstddef>
#include <cstdint>

namespace I4 {

enum class TBoxType : uint8_t { btVIII1 = 0, btVIII2 = 1, btVII1 = 2 };

constexpr uint32_t RecordSize = 79220;
constexpr int PrintTableCount = 4; // bottom, lid, side panels, end panels

#pragma pack(push, 1)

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

// The stored offset of every field is stated once, in FieldTableI4.cpp, where the compiler
// checks it against this struct.
static_assert(sizeof(TMinBoxData) == RecordSize);

// The box type stored in the record; a byte outside the enumeration gives `fallback`.
TBoxType RecordBoxType(const TMinBoxData& BD, TBoxType fallback);

// Empties every print-table text and sets every cursor to 1.
void ClrDOB(TMinBoxData& BD);

} // namespace I4
