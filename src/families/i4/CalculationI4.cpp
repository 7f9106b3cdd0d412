/*
 * Builds one family I-4 box design from the record BD: it pushes the 3D blocks of every part, then
 * writes the priced parts list, the timber total, the consumables, the weight and the cost
 * breakdown. Run fixes the order. Prepare resets the record's totals and reads prices and the
 * sheet thickness. DeriveSizes fills BD's outer sizes, counts and spacings and caches Lx, Wx, H,
 * X0 and k for the Emit methods. The Write methods then add the rows. The box type picks the
 * variants: VII-1 gets a nailed lid under a sheet, VIII-2 gets board panels with optional braces,
 * and the other types get sheet panels with inner and outer frames. WriteWeight must run last,
 * because it reads BD.M3 from WriteTimberTotal, Nail_Cnt from WriteConsumables and the SheetVolume
 * that SheetRow adds up.
 */
#include "CalculationI4.h"

#include "CBDRulesI4.h"
#include "I4Layout.h"
#include "I4PrintTables.h"

#include "model/AllowedColors.h"
#include "model/BlockList.h"
#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/ColorMix.h"
#include "model/CostBreakdown.h"
#include "model/ModelSizeLimit.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "model/TResultsList.h"

#include <algorithm>
#include <cmath>

using namespace I4;

namespace {

constexpr uint32_t StripColor = 0x757578;
constexpr uint32_t GlassineColor = 0x666666;
// Sizes are in metres: the corner strip legs are 1.9 mm thick and 50 mm high, and the glassine
// layer is 5 mm thick.
constexpr long double StripThickness = 0.0019L; // c
constexpr long double StripHeight = 0.05L;
constexpr long double GlassineThickness = 0.005L;

QString Str5(long double v) {
    return FloatToStr5(v);
}

uint32_t ToCount32(long double v) {
    return SaturatingInt<uint32_t>(v);
}

} // namespace

CalculationI4::CalculationI4(TMinBoxData& data, const Catalog& catalog, TResultsList& results,
                             BlockList* blocks, TBoxType type)
    : CalculationPass(catalog, results, blocks), BD(data), FType(type) {}

// The id is cast to uint16_t, so it wraps modulo 65536; for example, -1 looks up row 65535. The
// same holds for Data.
long double CalculationI4::Cost(int32_t id) const {
    return FCatalog.GetCostByDID(static_cast<uint16_t>(id));
}

long double CalculationI4::Data(int32_t id) const {
    return FCatalog.GetDataByDID(static_cast<uint16_t>(id));
}

// A belt count counts only while its belt flag is set. A count left in the record with the flag
// cleared adds 0 to every grid and row count below.
long double CalculationI4::VertF() const {
    return BD.AddVertBeltsF ? BD.VertBeltsFCnt : 0;
}
long double CalculationI4::HorzF() const {
    return BD.AddHorzBeltsF ? BD.HorzBeltsFCnt : 0;
}
long double CalculationI4::VertS() const {
    return BD.AddVertBeltsS ? BD.VertBeltsSCnt : 0;
}
long double CalculationI4::HorzS() const {
    return BD.AddHorzBeltsS ? BD.HorzBeltsSCnt : 0;
}
long double CalculationI4::VertT() const {
    return BD.AddVertBeltsT ? BD.VertBeltsTCnt : 0;
}

// StrengType 0 or below gives no braces, 2 gives two per bay, and any other positive value gives
// one; for example, 3 gives 1.
int CalculationI4::BracesPerBay() const {
    if (BD.StrengType <= 0)
        return 0;
    return BD.StrengType == 2 ? 2 : 1;
}

// Geometry comes first and rows second. The rows reuse FBase-independent sizes from DeriveSizes,
// and WriteCostBreakdown's result is the value returned. A CalcError from a missing catalog row
// stops the pass part way, with BD.Calculated still false.
long double CalculationI4::Run() {
    Prepare();
    DeriveSizes();

    EmitFloor();
    if (FType == TBoxType::btVII1)
        EmitNailedLid();
    else
        EmitFramedLid();
    EmitCrossBars();
    EmitRunners();
    if (FType == TBoxType::btVIII2) {
        EmitBoardSidePanels();
        EmitBoardEndPanels();
    } else {
        EmitSheetSidePanels();
        EmitSheetEndPanels();
    }
    EmitGlassine();

    WriteBottomRows();
    WriteLidRows();
    if (FType == TBoxType::btVIII2)
        WriteBoardPanelRows();
    else
        WriteSheetPanelRows();
    WriteTimberTotal();
    WriteConsumables();
    WriteWeight();
    return WriteCostBreakdown(FResults, FCatalog, Materials, BD.BoxCnt, CostCaption::I2I4,
                              BD.LastCost, BD.Calculated);
}

// ---------------------------------------------------------------------------------------
// Structure

void CalculationI4::Prepare() {
    // The counters are cleared before anything adds to them: Nail_Cnt and Weight are summed in
    // WriteConsumables and WriteWeight, and Calculated stays false until the cost breakdown is
    // written.
    StartPass();
    BD.Calculated = false;
    BD.Nail_Cnt = 0;
    BD.Weight = 0.0L;
    ClrDOB(BD);

    // Unpainted boxes use white. FShade, made from FBase by MixColorPercent, paints the sheets and
    // the timber.
    FBase = BD.AddColor ? GetColorByIndex(BD.IDColor) : 0xFFFFFFu;
    FShade = MixColorPercent(FBase, 0, 200);

    CentreModel(BD.BoxL, BD.BoxW, BD.BoxH);
    // BoxV is the surface area of the inner box; for example, 1 × 1 × 1 m gives 6 m².
    BD.BoxV = 2 * (BD.BoxH * BD.BoxW + BD.BoxW * BD.BoxL + BD.BoxH * BD.BoxL);
    BD.M3in1Cost = Cost(BD.BoardTypeID);
    BD.CoverCost = Cost(BD.CoverTypeID);
    // The catalog data of the sheet row holds its thickness in millimetres, so it is divided by
    // 1000. VIII-2 has no sheets, so every sheet offset collapses to 0.
    BD.CoverDepth = FType == TBoxType::btVIII2 ? 0.0L : Data(BD.CoverTypeID) / 1000.0L;
    // k multiplies the inner frame depth in every panel offset, so excluding the inner frame pulls
    // sheets and outer frames in by BoardTopFrameD.
    k = BD.ExcludeInFrame ? 0 : 1;
}

void CalculationI4::DeriveSizes() {
    const long double w = BD.BoardW;
    // The panel depth is the inner frame (if any), plus one board thickness (BoardL is used as the
    // thickness throughout), plus the sheet. For example, 0.025 + 0.02 + 0.004 gives 0.049 with k
    // = 1.
    BD.FaceD = BD.BoardTopFrameD * k + BD.BoardL + BD.CoverDepth;
    BD.SideD = BD.FaceD.get();
    // The VII-1 lid is a sheet over a frame; the others have boards over a frame.
    BD.TopD = (FType == TBoxType::btVII1 ? BD.CoverDepth : BD.BoardL) + BD.BoardTopFrameD;
    BD.BottomH = BD.BoardBottomH + BD.TimberOutH + BD.TimberInsideH;
    BD.FaceW = BD.BoxW.get();
    BD.FaceH = BD.BoxH + BD.BoardL + BD.BoardTopFrameD;
    BD.FacehH = BD.FaceH / 2 - w / 2;
    BD.SideW = BD.TimberOutL.get();
    BD.SideH = BD.BoxH + BD.BoardL + BD.BoardTopFrameD;
    BD.SidehH = BD.SideH / 2 - w / 2;
    // The outer length also spans the two cross bars of width TimberInsideW, which sit outside the
    // inner length.
    BD.BoxExL = 2 * BD.FaceD + BD.BoxL + 2 * BD.TimberInsideW;
    BD.BoxExW = 2 * BD.FaceD + BD.BoxW;
    BD.BoxExH = 2 * BD.BoardL + BD.BoxH + BD.TimberOutH + BD.BoardTopFrameD;
    const long double C = BD.BoardBottomC;
    // This is the gap left between C under-runner boards over the outer length. For example,
    // BoxExL 2.0, C 3 and BoardBottomL 0.1 give (2.0 − 0.3) / 4 = 0.425.
    BD.BottomBoardDepth = (BD.BoxExL - C * BD.BoardBottomL) / (C + 1);

    // Board counts round up, so a part board is counted whole; for example, BoxL 1.0 with w 0.15
    // gives ceil(6.67) = 7.
    BD.BoardBottomCount = ToCount32(std::ceil(BD.BoxL / w));
    BD.BoardTopCount = ToCount32(std::ceil(BD.BoxExL / w));
    // Panel cladding leaves a SpanSize gap after each board, so each board takes w + SpanSize of
    // the width.
    BD.BoardFaceCnt = ToCount32(std::ceil(BD.BoxW / (w + BD.SpanSize)));
    BD.BoardSideCnt = ToCount32(std::ceil(BD.BoxExL / (w + BD.SpanSize)));
    const long double FC = BD.BeltsFC;
    const long double SC = BD.BeltsSC;
    // This is the clear spacing between FC belts across the width, after the two edge boards and
    // the belts themselves. BeltsSS does the same along the length.
    BD.BeltsFS = (BD.BoxW - 2 * w - FC * w) / (FC + 1);
    BD.BeltsSS = (BD.BoxL - 2 * w - SC * w) / (SC + 1);
    // ColorV is the outer surface area and is later used as the painted area.
    BD.ColorV = 2 * (BD.BoxExH * BD.BoxExW + BD.BoxExW * BD.BoxExL + BD.BoxExH * BD.BoxExL);

    Lx = BD.BoxExL;
    Wx = BD.BoxExW;
    H = BD.FaceH;
    // X0 is the outer face of the left end panel: one cross bar width and one panel depth before x
    // = 0. Most lengthwise parts start here.
    X0 = -(BD.TimberInsideW + BD.FaceD);
}

void CalculationI4::EmitFloor() {
    // Each ReserveBlocks asks for the count of blocks its loop is about to push, here the boards
    // BoardRun yields for the same arguments.
    ReserveBlocks(BoardRunCount(BD.BoxL, BD.BoardW, 0));
    NamePart(QStringLiteral("Доски (Настил)"));
    // The floor boards lie at z from −BoardL to 0, across the full inner width, along the inner
    // length with no gaps.
    for (const RunBoard& b : BoardRun(0, BD.BoxL, BD.BoardW, 0))
        PushBlock(b.Pos, 0, -BD.BoardL, b.Width, BD.BoxW, BD.BoardL, FBase, tmWood);
}

void CalculationI4::EmitFramedLid() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double TIW = BD.TimberInsideW;
    // This reserves the lid boards plus the four frame members pushed below.
    ReserveBlocks(BoardRunCount(Lx, w, 0) + 4);
    NamePart(QStringLiteral("Доски (Крышка)"));
    for (const RunBoard& b : BoardRun(X0, Lx, w, 0))
        PushBlock(b.Pos, -BD.FaceD, BD.BoxH + d, b.Width, Wx, BD.BoardL, FBase, tmWood);
    const long double Z = BD.BoxH;
    NamePart(QStringLiteral("Доски (Крышка, рамка, продольн.)"));
    PushBlock(-TIW, 0, Z, 2 * TIW + BD.BoxL, w, d, FBase, tmWood);
    PushBlock(-TIW, BD.BoxW - w, Z, 2 * TIW + BD.BoxL, w, d, FBase, tmWood);
    NamePart(QStringLiteral("Доски (Крышка, рамка, поперечн.)"));
    // The crosswise members fit between the two lengthwise ones, so they are 2w shorter than the
    // inner width.
    PushBlock(-TIW, w, Z, w, BD.BoxW - 2 * w, d, FBase, tmWood);
    PushBlock(BD.BoxL + TIW - w, w, Z, w, BD.BoxW - 2 * w, d, FBase, tmWood);
}

void CalculationI4::EmitNailedLid() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double TIW = BD.TimberInsideW;
    NamePart(QStringLiteral("Доски (Крышка, изнутри)"));
    // Two boards at the very ends of the cross bar span carry the sheet. The sheet lies on them at
    // BoxH + BoardL.
    PushBlock(BD.BoxL + TIW - w, 0, BD.BoxH, w, BD.BoxW, BD.BoardL, FBase, tmWood);
    PushBlock(-TIW, 0, BD.BoxH, w, BD.BoxW, BD.BoardL, FBase, tmWood);
    NamePart(QStringLiteral("Лист крышки"));
    PushBlock(X0, -BD.FaceD, BD.BoxH + BD.BoardL, Lx, Wx, BD.CoverDepth, FShade, tmDVP);

    // Two lengthwise members the full length, crosswise pieces in the bay between them.
    const long double NA = VertT() + 2;
    const long double NC = 2;
    // GridSteps gives the column step sA along Lx and the row step sC across Wx for NA columns and
    // NC rows of width-w members.
    const FrameGrid g = GridSteps(Lx, Wx, w, NA, NC);
    const long double Z = BD.BoxH + BD.BoardL + BD.CoverDepth;
    const long double Y0 = -BD.FaceD;
    ReserveBlocks(NC + NA);
    // For j = 0 only the first lengthwise member is pushed. For j = 1 the second one is pushed,
    // and the NA crosswise pieces fill the bay between the two, starting w past the first member
    // and g.sC − w long.
    for (int j = 0; j < NC; ++j) {
        NamePart(QStringLiteral("Доски (Крышка, рамка, продольн.)"));
        PushBlock(X0, Y0 + j * g.sC, Z, Lx, w, d, FBase, tmWood);
        if (j == 0)
            continue;
        NamePart(QStringLiteral("Доски (Крышка, рамка, поперечн.)"));
        for (int i = 0; i < NA; ++i)
            PushBlock(X0 + i * g.sA, Y0 + (j - 1) * g.sC + w, Z, w, g.sC - w, d, FBase, tmWood);
    }
}

void CalculationI4::EmitCrossBars() {
    const long double TIW = BD.TimberInsideW;
    NamePart(QStringLiteral("Поперечины (внутренний брус)"));
    // The two cross bars lie just outside the inner length, at x = BoxL and x = −TIW, under the
    // floor.
    PushBlock(BD.BoxL, 0, -BD.BoardL, TIW, BD.TimberInsideL, BD.TimberInsideH, FShade, tmDVP);
    PushBlock(-TIW, 0, -BD.BoardL, TIW, BD.TimberInsideL, BD.TimberInsideH, FShade, tmDVP);
}

void CalculationI4::EmitRunners() {
    const long double d = BD.FaceD;
    const long double TIW = BD.TimberInsideW;
    const long double C = BD.BoardBottomC;
    const long double BL = BD.BoardBottomL;
    const long double BH = BD.BoardBottomH;
    // The same gap rule as BottomBoardDepth, but over the runner length; board i starts at −d −
    // TIW + g + i·(BL + g).
    const long double g = (BD.TimberOutL - C * BL) / (C + 1);
    const long double boardZ = -(BD.BoardL + BD.TimberOutH + BH);
    const long double runners = 2 + static_cast<long double>(BD.TimberInCnt);
    // Each runner gets itself plus C under-runner boards.
    ReserveBlocks(runners * (C + 1));

    auto underBoards = [&](long double Y, const QString& name) {
        NamePart(name);
        for (int i = 0; i < BD.BoardBottomC; ++i)
            PushBlock(-d - TIW + g + i * (BL + g), Y, boardZ, BL, BD.TimberOutW, BH, FBase, tmWood);
    };
    // The two outer runners are flush with the outer faces: one starts at −d, and the other ends
    // at BoxW + d.
    for (long double Y : {-d, BD.BoxW - (BD.TimberOutW - d)}) {
        NamePart(QStringLiteral("Полозья (внешний брус)"));
        PushBlock(-d - TIW, Y, -(BD.BoardL + BD.TimberOutH), BD.TimberOutL, BD.TimberOutW,
                  BD.TimberOutH, FShade, tmDVP);
        underBoards(Y, QStringLiteral("Доски (Подполозные, крайние)"));
    }

    const long double n = BD.TimberInCnt;
    if (BD.TimberInCnt == 0)
        return;
    // The inner runners split the free width between the outer runners evenly. For example, d
    // 0.05, BoxW 1.0, TimberOutW 0.1, n 1 and TimberInW 0.1 give q = 0.4, so the runner starts at
    // Y = 0.45.
    const long double q = (2 * d + BD.BoxW - 2 * BD.TimberOutW - n * BD.TimberInW) / (n + 1);
    for (int r = 1; r <= BD.TimberInCnt; ++r) {
        const long double Y = (r - 1) * BD.TimberInW + r * q + (BD.TimberOutW - d);
        NamePart(QStringLiteral("Полозья (внутренний брус)"));
        PushBlock(-d - TIW, Y, -(BD.BoardL + BD.TimberInH), BD.TimberInL, BD.TimberInW,
                  BD.TimberInH, FShade, tmDVP);
        underBoards(Y, QStringLiteral("Доски (Подполозные, внутренние)"));
    }
}

void CalculationI4::EmitSheetSidePanels() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double cd = BD.CoverDepth;
    const long double Z0 = -BD.BoardL;
    const long double NA = VertS() + 2;
    const long double NC = HorzS() + 2;
    const FrameGrid g = GridSteps(Lx, H, w, NA, NC);

    // Inner frame: vertical members the full height, column by column, on both panels.
    if (k == 1) {
        NamePart(QStringLiteral("Доски (Боковая рамка, внутр.)"));
        ReserveBlocks(2 * (NA + (NA - 1) * NC));
        for (int i = 0; i < NA; ++i) {
            for (long double Y : {BD.BoxW.get(), -d})
                PushBlock(X0 + i * g.sA, Y, Z0, w, d, H, FBase, tmWood);
            if (i == 0)
                continue;
            for (int j = 0; j < NC; ++j)
                for (long double Y : {BD.BoxW.get(), -d})
                    PushBlock(X0 + (i - 1) * g.sA + w, Y, Z0 + j * g.sC, g.sA - w, d, w, FBase,
                              tmWood);
        }
    }

    NamePart(QStringLiteral("Листы боковых щитов"));
    // The sheets sit outside the inner frame, or against the box when k is 0.
    PushBlock(X0, BD.BoxW + k * d, Z0, Lx, cd, H, FShade, tmDVP);
    PushBlock(X0, -(cd + k * d), Z0, Lx, cd, H, FShade, tmDVP);

    // Outer frame: horizontal members the full length, level by level, each level with
    // its corner strips.
    const long double Yin = BD.BoxW + cd + k * d;
    const long double Yout = -BD.BoardL - cd - k * d;
    // This counts both panels' lengthwise members and verticals, plus eight corner strip legs per
    // level.
    ReserveBlocks(2 * (NC + (NC - 1) * NA) + 8 * NC);
    for (int j = 0; j < NC; ++j) {
        NamePart(QStringLiteral("Доски (Боковая рамка, внешн.)"));
        for (long double Y : {Yin, Yout})
            PushBlock(X0, Y, Z0 + j * g.sC, Lx, BD.BoardL, w, FBase, tmWood);
        if (j > 0) {
            for (int i = 0; i < NA; ++i)
                for (long double Y : {Yin, Yout})
                    PushBlock(X0 + i * g.sA, Y, Z0 + (j - 1) * g.sC + w, w, BD.BoardL, g.sC - w,
                              FBase, tmWood);
        }
        // The strip's centre is set on the centre of this level's board. The 0.025 is half of
        // StripHeight, so the 50 mm strip straddles the board of height w at Z0 + j·sC.
        EmitCornerStrips(j * g.sC - BD.BoardL + w / 2 - 0.025L);
    }
}

void CalculationI4::EmitSheetEndPanels() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double cd = BD.CoverDepth;
    const long double TIW = BD.TimberInsideW;
    const long double Z0 = -BD.BoardL;
    const long double NA = VertF() + 2;
    const long double NC = HorzF() + 2;
    // End panels grid over the inner width, starting at y = 0, with the same height H as the side
    // panels.
    const FrameGrid g = GridSteps(BD.BoxW, H, w, NA, NC);

    if (k == 1) {
        const long double Xa = -(TIW + d);
        const long double Xb = BD.BoxL + TIW;
        ReserveBlocks(2 * (NA + (NA - 1) * NC));
        NamePart(QStringLiteral("Доски (Торц. рамка, внутр.)"));
        for (int i = 0; i < NA; ++i) {
            for (long double X : {Xa, Xb})
                PushBlock(X, i * g.sA, Z0, d, w, H, FBase, tmWood);
            if (i == 0)
                continue;
            for (int j = 0; j < NC; ++j)
                for (long double X : {Xa, Xb})
                    PushBlock(X, (i - 1) * g.sA + w, Z0 + j * g.sC, d, g.sA - w, w, FBase, tmWood);
        }
    }

    NamePart(QStringLiteral("Листы торцевых щитов"));
    // The end sheets stand outside the inner frame on both ends, each BoxW wide and H high.
    PushBlock(-(TIW + k * d + cd), 0, Z0, cd, BD.BoxW, H, FShade, tmDVP);
    PushBlock(k * d + BD.BoxL + TIW, 0, Z0, cd, BD.BoxW, H, FShade, tmDVP);

    // The outer frame stands outside the sheet, one board thickness deep.
    const long double Xa = -(TIW + k * d + cd + BD.BoardL);
    const long double Xb = k * d + BD.BoxL + TIW + cd;
    ReserveBlocks(2 * (NC + (NC - 1) * NA));
    NamePart(QStringLiteral("Доски (Торц. рамка, внешн.)"));
    for (int j = 0; j < NC; ++j) {
        for (long double X : {Xa, Xb})
            PushBlock(X, 0, Z0 + j * g.sC, BD.BoardL, BD.BoxW, w, FBase, tmWood);
        if (j == 0)
            continue;
        for (int i = 0; i < NA; ++i)
            for (long double X : {Xa, Xb})
                PushBlock(X, i * g.sA, Z0 + (j - 1) * g.sC + w, BD.BoardL, w, g.sC - w, FBase,
                          tmWood);
    }
}

void CalculationI4::EmitBoardSidePanels() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double Z0 = -BD.BoardL;
    const long double NA = static_cast<long double>(BD.BeltsSC) + 2;
    // Board panels have a fixed two-row grid: a bottom rail and a top rail, with NA vertical belts
    // between them.
    const FrameGrid g = GridSteps(Lx, H, w, NA, 2);
    const int braces = BracesPerBay();
    const Brace b = BayBrace(g.sA, g.sC, w);
    const long double Yin = BD.BoxW;

    // This covers the rails and belts of both panels plus up to two braces in each of the NA − 1
    // bays per panel.
    ReserveBlocks(2 * (2 + NA) + 2 * braces * (NA - 1));
    for (int j = 0; j < 2; ++j) {
        NamePart(QStringLiteral("Доски (Боков. рамка, внутр.)"));
        for (long double Y : {Yin, -d})
            PushBlock(X0, Y, Z0 + j * g.sC, Lx, d, w, FBase, tmWood);
        if (j == 0)
            continue;
        for (int i = 0; i < NA; ++i) {
            NamePart(QStringLiteral("Доски (Боков. рамка, пояса)"));
            for (long double Y : {Yin, -d})
                PushBlock(X0 + i * g.sA, Y, Z0 + w, w, d, g.sC - w, FBase, tmWood);
            // Braces fill the bay between belts i − 1 and i, so column 0 has none. BayBrace gives
            // the length and angle Theta that fit one bay of g.sA by g.sC.
            if (i == 0 || braces == 0)
                continue;
            const long double X = X0 + (i - 1) * g.sA + w;
            NamePart(QStringLiteral("Доски (Боков. рамка, укрепл.)"));
            for (long double Yp : {BD.BoxW + d, -0.005L}) {
                // With two braces per bay, a second brace is turned the other way and anchored at
                // the bottom. The single brace always runs from the top at BoxH + d.
                if (braces == 2)
                    PushTurnedBlock(X, Yp, (j - 1) * g.sC - BD.BoardL, w, d - 0.005L, b.Length, 180,
                                    90 - b.Theta, 0, FBase, tmWood);
                PushTurnedBlock(X, Yp - (d - 0.005L), BD.BoxH + d, w, d - 0.005L, b.Length, 180,
                                90 + b.Theta, 180, FBase, tmWood);
            }
        }
    }

    const long double cd = BD.CoverDepth;
    const long double Ya = BD.BoxW + cd + k * d;
    // CoverDepth is 0 for VIII-2, so the outer cladding sits right outside the inner frame.
    const long double Yb = -(cd + BD.BoardL + k * d);
    ReserveBlocks(2 * BoardRunCount(Lx, w, BD.SpanSize));
    NamePart(QStringLiteral("Доски (Боков. рамка, внешн.)"));
    // The vertical cladding boards run the full height H, with SpanSize gaps, along the outer
    // length on both sides.
    for (const RunBoard& r : BoardRun(X0, Lx, w, BD.SpanSize))
        for (long double Y : {Ya, Yb})
            PushBlock(r.Pos, Y, Z0, r.Width, BD.BoardL, H, FBase, tmWood);
}

void CalculationI4::EmitBoardEndPanels() {
    const long double d = BD.BoardTopFrameD;
    const long double w = BD.BoardW;
    const long double TIW = BD.TimberInsideW;
    const long double Z0 = -BD.BoardL;
    const long double NA = static_cast<long double>(BD.BeltsFC) + 2;
    const FrameGrid g = GridSteps(BD.BoxW, H, w, NA, 2);
    const int braces = BracesPerBay();
    const Brace b = BayBrace(g.sA, g.sC, w);
    const long double Xa = -(TIW + d);
    const long double Xb = BD.BoxL + TIW;

    ReserveBlocks(2 * (2 + NA) + 2 * braces * (NA - 1));
    for (int j = 0; j < 2; ++j) {
        NamePart(QStringLiteral("Доски (Торц. рамка, внутр.)"));
        for (long double X : {Xa, Xb})
            PushBlock(X, 0, Z0 + j * g.sC, d, BD.BoxW, w, FBase, tmWood);
        if (j == 0)
            continue;
        for (int i = 0; i < NA; ++i) {
            NamePart(QStringLiteral("Доски (Торц. рамка, пояса)"));
            for (long double X : {Xa, Xb})
                PushBlock(X, i * g.sA, Z0 + w, d, w, g.sC - w, FBase, tmWood);
            if (i == 0 || braces == 0)
                continue;
            const long double Y = (i - 1) * g.sA + w + BD.BoardL / 2;
            NamePart(QStringLiteral("Доски (Торц. рамка, укрепл.)"));
            for (long double Xp : {BD.BoxL + TIW + d, -TIW}) {
                if (braces == 2)
                    PushTurnedBlock(Xp, Y, (j - 1) * g.sC - BD.BoardL, d, w, b.Length, 90 - b.Theta,
                                    180, 0, FBase, tmWood);
                PushTurnedBlock(Xp - d, Y, BD.BoxH + d, d, w, b.Length, 90 + b.Theta, 180, 180,
                                FBase, tmWood);
            }
        }
    }

    const long double cd = BD.CoverDepth;
    const long double XaB = -(cd + TIW + d + BD.BoardL);
    const long double XbB = BD.BoxL + TIW + cd + d;
    // The extra 16 blocks are the two sets of eight corner strip legs pushed below.
    ReserveBlocks(2 * BoardRunCount(BD.BoxW, w, BD.SpanSize) + 16);
    NamePart(QStringLiteral("Доски (Торц. рамка, внешн.)"));
    for (const RunBoard& r : BoardRun(0, BD.BoxW, w, BD.SpanSize))
        for (long double X : {XaB, XbB})
            PushBlock(X, r.Pos, Z0, BD.BoardL, r.Width, H, FBase, tmWood);

    // The strips sit around the top rail and the bottom rail, centred on each board as in the
    // sheet panels.
    EmitCornerStrips(BD.BoxH + d - w / 2 - 0.025L);
    EmitCornerStrips(-BD.BoardL + w / 2 - 0.025L);
}

void CalculationI4::EmitCornerStrips(long double Zs) {
    const long double c = StripThickness;
    const long double h = StripHeight;
    // The leg length comes from the strip row's catalog data in millimetres.
    const long double ls = Data(BD.TypeIDBand) / 1000.0L;
    const long double Xa = -(BD.FaceD + BD.TimberInsideW);
    const long double Xb = BD.BoxL + BD.FaceD + BD.TimberInsideW;
    const long double Ya = -BD.FaceD;
    const long double Yb = BD.BoxW + BD.FaceD;
    struct Leg {
        long double x, y, l, w;
    };
    // Two legs wrap each of the four outer corners: one of length ls along x and one along y, each
    // of thickness c, just outside the faces at ±(FaceD + TIW) and −FaceD / BoxW + FaceD.
    const Leg legs[8] = {
        {Xa - c, Ya - c, c, ls}, {Xa - c, Ya - c, ls, c},      {Xa - c, Yb - ls, c, ls},
        {Xa - c, Yb, ls, c},     {Xb, Yb - ls, c, ls},         {Xb - ls + c, Yb, ls, c},
        {Xb, Ya, c, ls},         {Xb - ls + c, Ya - c, ls, c},
    };
    ReserveBlocks(8);
    NamePart(QStringLiteral("Полоска"));
    for (const Leg& leg : legs)
        PushBlock(leg.x, leg.y, Zs, leg.l, leg.w, h, StripColor, tmMetal);
}

void CalculationI4::EmitGlassine() {
    const long double t = GlassineThickness;
    const long double d = BD.BoardTopFrameD;
    const long double TIW = BD.TimberInsideW;
    // NamePart runs even when a layer is off, so the next part's blocks are never filed under the
    // previous name.
    NamePart(QStringLiteral("Пергамин (Дно)"));
    if (BD.AddGlassineBottom)
        PushBlock(0, 0, 0, BD.BoxL, BD.BoxW, t, GlassineColor, tmPergamin);
    NamePart(QStringLiteral("Пергамин (Крышка)"));
    if (BD.AddGlassineTop)
        PushBlock(-TIW, 0, BD.BoxH + d - t, 2 * TIW + BD.BoxL, BD.BoxW, t, GlassineColor,
                  tmPergamin);
    NamePart(QStringLiteral("Пергамин (Торц. щит)"));
    if (BD.AddGlassineFace) {
        // The end layers line the inner face of each end frame, t thick, inside x = −TIW − d and x
        // = BoxL + TIW + d.
        PushBlock(-TIW - d, 0, -BD.BoardL, t, BD.BoxW, H, GlassineColor, tmPergamin);
        PushBlock(BD.BoxL + TIW + d - t, 0, -BD.BoardL, t, BD.BoxW, H, GlassineColor, tmPergamin);
    }
    NamePart(QStringLiteral("Пергамин (Боков. щит)"));
    if (BD.AddGlassineSide) {
        PushBlock(-TIW - BD.FaceD, -d, -BD.BoardL, BD.TimberOutL, t, H, GlassineColor, tmPergamin);
        PushBlock(-TIW - BD.FaceD, BD.BoxW + d - t, -BD.BoardL, BD.TimberOutL, t, H, GlassineColor,
                  tmPergamin);
    }
}

// ---------------------------------------------------------------------------------------
// Parts list

void CalculationI4::WoodRow(const QString& caption, int group, long double t, long double b,
                            long double l, long double n) {
    // TimberRow prices the piece with the per-cubic-metre board cost M3in1Cost. WritePrintRow
    // files it under the print group with its count.
    WritePrintRow(BD, group, TimberRow(caption, t, b, l, n, BD.M3in1Cost), n);
}

// A sheet row shows the area of one sheet and is priced (price x width) x length x count.
void CalculationI4::SheetRow(const QString& caption, int group, long double t, long double b,
                             long double l, long double n) {
    // For example, b 1.2 and l 2.0 give 2.4 m² per sheet. With n 2 the total area is 4.8, and
    // SheetVolume gains t·4.8 for WriteWeight.
    const long double area = b * l;
    const long double cost = BD.CoverCost * b * l * n;
    const QStringList cells{
        caption,           Str5(t),         Str5(b),        Str5(l),
        Str5(area),        FloatToShort(n), Str5(area * n), FloatToMoney(BD.CoverCost),
        FloatToMoney(cost)};
    MaterialRow(cells, cost);
    SheetVolume += t * b * l * n;
    WritePrintRow(BD, group, cells, n);
}

void CalculationI4::WriteBottomRows() {
    // TimberOutLength also sets CoverDepth and FaceD again and raises CalcError for a sheet
    // missing from the catalog, so it runs before any lid or panel row uses them.
    const long double runner = TimberOutLength(BD, FType, &FCatalog);
    WoodRow(QStringLiteral("Полозья (внешний брус)"), 1, BD.TimberOutH, BD.TimberOutW, runner,
            BD.TimberOutCnt);
    WoodRow(QStringLiteral("Полозья (внутренний брус)"), 1, BD.TimberInH, BD.TimberInW,
            TimberOutLength(BD, FType, &FCatalog), BD.TimberInCnt);
    WoodRow(QStringLiteral("Поперечины (внутренний брус)"), 1, BD.TimberInsideH, BD.TimberInsideW,
            BD.BoxW, BD.TimberInsideCnt);
    WoodRow(QStringLiteral("Доски (Настил)"), 1, BD.BoardL, BD.BoardW, BD.BoxW,
            BD.BoardBottomCount);
    const long double C = BD.BoardBottomC;
    // Each runner rests on C under-runner boards as wide as the runner, so the count is C times
    // the runners.
    WoodRow(QStringLiteral("Доски (Подполозные, крайние)"), 1, BD.BoardBottomH, BD.TimberOutW,
            BD.BoardBottomL, C * BD.TimberOutCnt);
    WoodRow(QStringLiteral("Доски (Подполозные, внутренние)"), 1, BD.BoardBottomH, BD.TimberInW,
            BD.BoardBottomL, C * BD.TimberInCnt);
}

void CalculationI4::WriteLidRows() {
    const long double w = BD.BoardW;
    const long double d = BD.BoardTopFrameD;
    if (FType == TBoxType::btVII1) {
        WoodRow(QStringLiteral("Доски (Крышка, изнутри)"), 2, BD.BoardL, w, BD.BoxW, 2);
        // TopVL and TopHL keep the crosswise and lengthwise lid frame lengths in the record.
        BD.TopVL = BD.BoxW - 2 * w;
        WoodRow(QStringLiteral("Доски (Крышка, рамка, поперечн.)"), 2, d, w, BD.TopVL, VertT() + 2);
        WoodRow(QStringLiteral("Доски (Крышка, рамка, продольн.)"), 2, d, w, BD.BoxExL, 2);
        BD.TopHL = BD.BoxExL.get();
        // One sheet covers the whole outer top.
        SheetRow(QStringLiteral("Лист крышки"), 2, BD.CoverDepth, BD.BoxExW, BD.BoxExL, 1);
        return;
    }
    // The lid boards run across the whole outer width, over both end panels.
    WoodRow(QStringLiteral("Доски (Крышка)"), 2, BD.BoardL, w, BD.BoxW + 2 * BD.FaceD,
            BD.BoardTopCount);
    WoodRow(QStringLiteral("Доски (Крышка, рамка, поперечн.)"), 2, d, w, BD.BoxW - 2 * w, 2);
    // This sums to BoxW: the crosswise member plus the two lengthwise members' widths.
    BD.TopVL = 2 * w + (BD.BoxW - 2 * w);
    WoodRow(QStringLiteral("Доски (Крышка, рамка, продольн.)"), 2, d, w,
            2 * BD.TimberInsideW + BD.BoxL, 2);
    BD.TopHL = 2 * BD.TimberInsideW + BD.BoxL;
}

void CalculationI4::WriteBoardPanelRows() {
    const long double w = BD.BoardW;
    const long double d = BD.BoardTopFrameD;
    const long double F = BD.FaceH;
    const long double FC = BD.BeltsFC;
    const long double SC = BD.BeltsSC;
    const int braces = BracesPerBay();

    // Each end panel has BoardFaceCnt cladding boards of height F. There are two end panels.
    WoodRow(QStringLiteral("Доски (Торц. рамка, внешн.)"), 4, BD.BoardL, w, F,
            2.0L * BD.BoardFaceCnt);
    // There are four rails: the bottom and top rail on each of the two end panels.
    WoodRow(QStringLiteral("Доски (Торц. рамка, внутр.)"), 4, d, w, BD.BoxW, 4);
    WoodRow(QStringLiteral("Доски (Торц. рамка, пояса)"), 4, d, w, F - 2 * w, 2 * (FC + 2));
    if (braces > 0) {
        // The braces the model fits: one or two in every bay of both panels.
        const FrameGrid g = GridSteps(BD.BoxW, H, w, FC + 2, 2);
        WoodRow(QStringLiteral("Доски (Торц. рамка, укрепл.)"), 4, d, w,
                BayBrace(g.sA, g.sC, w).Length, 2 * (FC + 1) * braces);
    }
    WoodRow(QStringLiteral("Доски (Боков. рамка, внешн.)"), 3, BD.BoardL, w, F,
            2.0L * BD.BoardSideCnt);
    // The side rails run the full runner length, two per panel.
    WoodRow(QStringLiteral("Доски (Боков. рамка, внутр.)"), 3, d, w, BD.TimberOutL, 4);
    WoodRow(QStringLiteral("Доски (Боков. рамка, пояса)"), 3, d, w, F - 2 * w, 2 * (SC + 2));
    if (braces > 0) {
        const FrameGrid g = GridSteps(Lx, H, w, SC + 2, 2);
        WoodRow(QStringLiteral("Доски (Боков. рамка, укрепл.)"), 3, d, w,
                BayBrace(g.sA, g.sC, w).Length, 2 * (SC + 1) * braces);
    }
}

void CalculationI4::WriteSheetPanelRows() {
    const long double w = BD.BoardW;
    const long double d = BD.BoardTopFrameD;
    const long double F = BD.FaceH;
    const long double NVf = VertF() + 2;
    const long double NHf = HorzF() + 2;
    const long double NVs = VertS() + 2;
    const long double NHs = HorzS() + 2;
    const bool inner = !BD.ExcludeInFrame;
    const QString endInner = QStringLiteral("Доски (Торц. рамка, внутр.)");
    const QString endOuter = QStringLiteral("Доски (Торц. рамка, внешн.)");
    const QString sideInner = QStringLiteral("Доски (Боковая рамка, внутр.)");
    const QString sideOuter = QStringLiteral("Доски (Боковая рамка, внешн.)");

    if (inner) {
        WoodRow(endInner, 4, d, w, F, 2 * NVf);
        // The horizontal pieces fill the bays between NVf verticals. For example, BoxW 1.0, w 0.1
        // and NVf 3 give 0.7 / 2 = 0.35 m each, and with NHf 2 there are 2·2·2 = 8 pieces.
        WoodRow(endInner, 4, d, w, (BD.BoxW - NVf * w) / (NVf - 1), 2 * NHf * (NVf - 1));
    }
    WoodRow(endOuter, 4, BD.BoardL, w, BD.BoxW, 2 * NHf);
    // The outer verticals fill between NHf horizontals in the same way, over the height F.
    WoodRow(endOuter, 4, BD.BoardL, w, (F - NHf * w) / (NHf - 1), 2 * NVf * (NHf - 1));
    SheetRow(QStringLiteral("Листы торцевых щитов"), 4, BD.CoverDepth, BD.BoxW, BD.FaceH, 2);
    if (inner) {
        WoodRow(sideInner, 3, d, w, F, 2 * NVs);
        WoodRow(sideInner, 3, d, w, (BD.TimberOutL - NVs * w) / (NVs - 1), 2 * NHs * (NVs - 1));
    }
    WoodRow(sideOuter, 3, BD.BoardL, w, BD.TimberOutL, 2 * NHs);
    WoodRow(sideOuter, 3, BD.BoardL, w, (F - NHs * w) / (NHs - 1), 2 * NVs * (NHs - 1));
    // The side sheets cover the runner length by the side height, one per side.
    SheetRow(QStringLiteral("Листы боковых щитов"), 3, BD.CoverDepth, BD.TimberOutL, BD.SideH, 2);
}

void CalculationI4::WriteTimberTotal() {
    // TimberVolume is the total the wood rows above have added up. WriteWeight reads it from
    // BD.M3.
    BD.M3 = TimberVolume;
    SummaryRow(Str5(BD.M3), 7);
}

void CalculationI4::WriteConsumables() {
    // Studs through the runners, each with two washers and two nuts.
    {
        // There is one stud per runner, inner and outer.
        const long double n = static_cast<long double>(BD.TimberInCnt) + BD.TimberOutCnt;
        // A stud passes through a runner and a cross bar, so its length is their two heights. The
        // pin's cost and mass are per unit length.
        const long double ls = BD.TimberInH + BD.TimberInsideH;
        // Read one by one: a missing row is reported in this order.
        const long double washer = Cost(CatalogRowId::Washer);
        const long double nut = Cost(CatalogRowId::Nut);
        const long double pin = Cost(BD.PinTypeID);
        const long double price = 2 * washer + 2 * nut + ls * pin;
        ItemRow(QStringLiteral("Шпилька"), FloatToShort(n), price, n * price);
        const long double nutMass = Data(CatalogRowId::Nut);
        const long double pinMass = Data(BD.PinTypeID);
        const long double washerMass = Data(CatalogRowId::Washer);
        BD.Weight = BD.Weight + (2 * nutMass + pinMass * ls + 2 * washerMass) * n;
        // Four nails are counted per stud and per strip. WriteWeight reads the running total
        // through the nails row.
        BD.Nail_Cnt = ToCount32(BD.Nail_Cnt + std::ceil(4 * n));
    }
    {
        const long double horz = std::max(HorzF(), HorzS());
        // Without horizontal belts there are eight strips. With them there are four per belt level
        // of the panel kind with more levels, plus eight. For example, 2 levels give 16.
        const long double n = (BD.AddHorzBeltsF || BD.AddHorzBeltsS) ? 4 * horz + 8 : 8;
        const long double price = Cost(BD.TypeIDBand);
        ItemRow(QStringLiteral("Полоска"), FloatToShort(n), price, n * price);
        BD.Nail_Cnt = ToCount32(BD.Nail_Cnt + std::ceil(4 * n));
    }

    const long double F = BD.FaceH;
    auto areaRow = [&](const QString& caption, long double area, long double price) {
        ItemRow(caption, Str5(area), price, area * price);
    };
    if (BD.AddGlassineBottom) {
        // Each glassine area is stored in the record as it is priced.
        BD.GlassineBottomSize = BD.BoxW * BD.BoxL;
        areaRow(QStringLiteral("Пергамин (Дно)"), BD.GlassineBottomSize,
                Cost(CatalogRowId::Glassine));
    }
    if (BD.AddGlassineTop) {
        BD.GlassineTopSize = (2 * BD.TimberInsideW + BD.BoxL) * BD.BoxW;
        areaRow(QStringLiteral("Пергамин (Крышка)"), BD.GlassineTopSize,
                Cost(CatalogRowId::Glassine));
    }
    // Both panels of a kind are lined.
    if (BD.AddGlassineFace) {
        BD.GlassineFaceSize = 2 * F * BD.BoxW;
        areaRow(QStringLiteral("Пергамин (Торц. щит)"), BD.GlassineFaceSize,
                Cost(CatalogRowId::Glassine));
    }
    if (BD.AddGlassineSide) {
        BD.GlassineSideSize = 2 * F * BD.TimberOutL;
        areaRow(QStringLiteral("Пергамин (Боков. щит)"), BD.GlassineSideSize,
                Cost(CatalogRowId::Glassine));
    }
    if (BD.AddColor)
        areaRow(QStringLiteral("Покраска"), BD.ColorV, Cost(CatalogRowId::Paint));
    if (BD.AddLogements) {
        LumpSumRow(QStringLiteral("Ложементы"), BD.DataLogements);
    }
    // Nails are written only for boards wider than 20 mm. Otherwise Nail_Cnt keeps just the stud
    // and strip counts.
    if (BD.BoardW > 0.02L) {
        // One nail per 100 mm of timber, plus those counted for studs and strips.
        const long double n = RunningMetres * 1000 / 100 + BD.Nail_Cnt;
        const long double price = Cost(BD.NailsTypeID);
        const long double mass = Data(BD.NailsTypeID);
        NailsRow(n, mass, price);
        // The rounded total replaces Nail_Cnt, so WriteWeight weighs the same nails the row
        // priced.
        BD.Nail_Cnt = ToCount32(std::ceil(n));
    }
}

void CalculationI4::WriteWeight() {
    // The wood mass is the density row's data times the timber volume from WriteTimberTotal. It is
    // added to the stud mass already in Weight.
    BD.Weight = Data(CatalogRowId::WoodDensity) * BD.M3 + BD.Weight;
    BD.Weight = Data(BD.NailsTypeID) * BD.Nail_Cnt + BD.Weight;
    // The sheet row names its own density row. SheetVolume holds only what SheetRow added, and a
    // VIII-2 box writes no sheet rows.
    const uint32_t densityRow = FCatalog.GetWIDByDID(static_cast<uint16_t>(BD.CoverTypeID));
    BD.Weight = Data(static_cast<int32_t>(densityRow)) * SheetVolume + BD.Weight;
    SummaryRow(FloatToShort(BD.Weight), 7);
}
