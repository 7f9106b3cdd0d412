/*
 * Runs one calculation of a board panel box. It builds the 3D blocks of the box, writes the
 * material rows and print table rows, and returns the total from WriteCostBreakdown. Run calls the
 * steps in a fixed order: DeriveSizes fills the member sizes (BL, BW, W0, H0, Li, LM, Tb, Tf) that
 * every later push reads. PushBelts sets BeltPitch for the side bracing, and OuterSizes sets the
 * outer sizes and cubic-metre price that WriteRows then uses and grows. BD is written throughout:
 * the nail count, weight, volumes and print tables all accumulate in it.
 */
#include "CalculationI1.h"

#include "CBDRulesI1.h"
#include "model/AllowedColors.h"

#include "model/BlockList.h"
#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/ColorMix.h"
#include "model/CostBreakdown.h"
#include "model/LoaderChoice.h"
#include "model/ModelSizeLimit.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "model/TResultsList.h"

#include <QByteArray>
#include <QStringList>
#include <cmath>
#include <cstdlib>

using I1::TBoxType;

namespace {

// Converts the asin results of the bracing code into the degree angles passed to PushTurnedBlock.
constexpr long double RadToDeg = 57.295779513082320877L;

// These are fixed colours for the metal strip, tape and glassine blocks, used whatever paint is
// chosen.
constexpr uint32_t StripColour = 0x757578;
constexpr uint32_t TapeColour = 0xCDCDD2;
constexpr uint32_t GlassineColour = 0x666666;

// The part and row names are UTF-8 literals with Cyrillic text, so they are decoded as UTF-8
// rather than Latin-1.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Catalog lookups take 16-bit DIDs, and the cast keeps the low 16 bits of the stored 32-bit value.
uint16_t Did(int32_t v) {
    return static_cast<uint16_t>(v);
}

} // namespace

// The boards of one span: the tight pair (a full board flush with the far end and a ripped
// board of the remainder) and the regular run of boards from the start.
struct CalculationI1::Fill {
    // Set only when the span has no gap: the span then ends with one full board and one ripped
    // board.
    bool tight = false;
    long double fullAt = 0;   // tight only
    long double rippedAt = 0; // tight only
    float ripped = 0;         // remainder width r
    int64_t count = 0;        // boards of the regular run
    long double step = 0;     // offset of board k is k x step
};

// BD and Links are held by reference, and BD is modified during Run, so both must outlive the
// calculation.
CalculationI1::CalculationI1(I1::TMinBoxData& bd, const Catalog& catalog, TResultsList& lv,
                             BlockList* blocks, const TDBLinks& links)
    : CalculationPass(catalog, lv, blocks), BD(bd), Links(links) {}

// I-3 and I-4 are the runner types, the same pair that the input rules treat as standing on
// runners.
bool CalculationI1::Runners() const {
    const TBoxType t = BD.BoxType();
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

// OuterSizes must precede WriteRows, because it sets BoxExW/H/L and M3in1Cost, which WriteRows
// reads and grows. PushBelts runs after RecommendBelts and before OuterSizes.
long double CalculationI1::Run() {
    Prepare();
    DeriveSizes();
    PushWalls();
    PushBottomAndLid();
    if (Runners())
        PushFloorDeck();
    RecommendBelts();
    if (Runners())
        PushSkids();
    if (BD.AddBelts)
        PushBelts();
    OuterSizes();
    WriteRows();
    return WriteCostBreakdown(FResults, FCatalog, Materials, BD.BoxCnt, CostCaption::I1,
                              BD.LastCost, BD.Calculated);
}

void CalculationI1::Prepare() {
    StartPass();
    // An unpainted box is drawn white. The bar colour is derived from the base colour, so runners
    // and crossbars follow the paint.
    BaseColour = BD.AddColor ? GetColorByIndex(BD.IDColor) : 0xFFFFFFu;
    BarColour = MixColorPercent(BaseColour, 0, 200);
    BD.Calculated = false;
    // AddNails adds to Nail_Cnt, so the count and weight are reset here. Otherwise a second run
    // would add to the first run's totals.
    BD.Nail_Cnt = 0;
    BD.Weight = 0;
    I1::ClrDOB(BD);
}

void CalculationI1::DeriveSizes() {
    BL = BD.BoardL;
    BW = BD.BoardW;
    Sp = BD.SpanSize;
    BtW = BD.BeltsW;
    BtL = BD.BeltsL;
    W0 = BD.BoxW;
    H0 = BD.BoxH;
    L0 = BD.BoxL;

    // An owner-set thickness replaces BoardL for the bottom boards (Tb) or the end planks (Tf)
    // only when its check is on.
    Tb = BD.OwnerBottomBoardLCheck ? BD.OwnerBottomBoardL.get() : BL;
    Tf = BD.OwnerFaceBoardLCheck ? BD.OwnerFaceBoardL.get() : BL;
    BD.FaceD = BL + Tf;
    BD.BottomH = BD.TimberOutH + BD.BoardBottomH + BD.TimberInH;

    BD.LoaderType = LoaderHeight(BD.LoaderTypeCID);

    // On runner types the inner length also holds the two inside crossbars.
    Li = Runners() ? L0 + 2 * BD.TimberInsideW : L0;
    BD.BoxV = 2 * (H0 * W0 + W0 * Li + H0 * Li);
    // Example: L0 1.0 and BW 0.15 give ceil(6.67) = 7 deck boards.
    BD.BoardBottomCount = SaturatingInt<uint32_t>(std::ceil(L0 / BW));

    CentreModel(Li, W0, H0);

    const long double sideSpan = Runners() ? H0 + Tb : H0;
    // Two walls, each ceil(span / (BW + Sp)) boards. Example: H0 0.5, BW 0.1, Sp 0.02 give 2 ×
    // ceil(4.17) = 10.
    BD.Board_Side_Cnt = SaturatingInt<uint16_t>(2 * std::ceil(sideSpan / (BW + Sp)));
    const uint16_t across = SaturatingInt<uint16_t>(std::ceil((2 * BL + W0) / (BW + Sp)));
    BD.Board_Top_Cnt = across;
    BD.Board_Bottom_Cnt = across;
    // The side boards run the full outer length: the inner length, the end panel boards and the
    // end planks at both ends.
    LM = 2 * BL + 2 * Tf + Li;
    BD.LenMainBoard = LM;
    const long double n = BD.BeltsCnt;
    // Two end belts sit 0.3 in from each end, and the remaining length is shared over n − 1 gaps.
    // Example: LM 2.0, BtW 0.1, n 3 give (2.0 − 0.8 − 0.1) / 2 = 0.55.
    BD.BeltsSpacing = (LM - (2 * BtW + 0.6L) - BtW * (n - 2)) / (n - 1);
}

// With a gap, n = floor((gap + S) / (BW + gap)), and the leftover is spread so the last board ends
// at S. Example: S 0.5, BW 0.1, gap 0.02 give n 4 and step 0.1333. Without a gap: S 0.55 and BW
// 0.1 give n 5 and ripped 0.05. Four regular boards end at 0.4, the ripped board sits at 0.4 and
// the full board at 0.45.
CalculationI1::Fill CalculationI1::FillSpan(long double span, long double gap) const {
    Fill f;
    const float S = ToSingle(span);
    long double n;
    float g;
    if (gap > 0) {
        n = std::floor((gap + S) / (BW + gap));
        // One board in a slatted span has no gap to share out: it stands at the start.
        g = n == 1 ? 0.0f : ToSingle((S - n * BW) / (n - 1));
    } else {
        n = std::floor(S / BW);
        g = 0;
        f.ripped = ToSingle(S - n * BW);
        f.tight = true;
        f.fullAt = (BW + gap) * (n - 1) + f.ripped;
        f.rippedAt = (BW + gap) * (n - 1);
        n = n - 1;
    }
    // In the tight case n − 1 can be −1 when the span is narrower than a board, so the count is
    // clamped at zero.
    f.count = std::max<int64_t>(0, Round(n));
    f.step = BW + g;
    return f;
}

void CalculationI1::PushWalls() {
    // Both walls share the same board heights. Each pair pushes a side board along LM and an end
    // board across W0, on the near side (u = 1) and then the far side.
    const Fill f = FillSpan(H0, Sp);
    ReserveBlocks(2.0L * (2.0L * f.count + 4));
    for (int u = 1; u <= 2; ++u) {
        const long double sideY = u == 1 ? -BL : W0;
        const long double endX = u == 1 ? -BL : Li;
        auto pair = [&](long double z, long double h) {
            NamePart(S("Доски бокового щита"));
            PushBlock(-(BL + Tf), sideY, z, LM, BL, h, BaseColour, tmWood);
            NamePart(S("Доски торцевого щита"));
            PushBlock(endX, 0, z, BL, W0, h, BaseColour, tmWood);
        };
        if (f.tight) {
            pair(f.fullAt, BW);
            pair(f.rippedAt, f.ripped);
        }
        for (int64_t k = 0; k < f.count; ++k)
            pair(k * f.step, BW);
    }
}

void CalculationI1::PushBottomAndLid() {
    const Fill f = FillSpan(2 * BL + W0, Sp);
    ReserveBlocks(2.0L * (f.count + 2.0L));
    // The bottom (u = 1) is pushed only when BoardBottom() holds; the lid (u = 2) always is. The
    // bottom uses the Tb thickness below z = 0, and the lid sits on top at H0.
    for (int u = BoardBottom() ? 1 : 2; u <= 2; ++u) {
        const long double t = u == 1 ? Tb : BL;
        const long double z = u == 1 ? -Tb : H0;
        NamePart(u == 1 ? S("Доски дна") : S("Доски крышки"));
        if (f.tight) {
            PushBlock(-(BL + Tf), f.fullAt - BL, z, LM, BW, t, BaseColour, tmWood);
            PushBlock(-(BL + Tf), f.rippedAt - BL, z, LM, f.ripped, t, BaseColour, tmWood);
        }
        for (int64_t k = 0; k < f.count; ++k)
            PushBlock(-(BL + Tf), k * f.step - BL, z, LM, BW, t, BaseColour, tmWood);
    }
}

void CalculationI1::PushFloorDeck() {
    const long double TIW = BD.TimberInsideW;
    // A zero gap forces the tight fill, so fullAt, rippedAt and ripped are always set here. The
    // deck starts after the inside crossbar at x = 0.
    const Fill f = FillSpan(L0, 0);
    ReserveBlocks(2.0L + f.count);
    NamePart(S("Доски (Настил)"));
    PushBlock(TIW + f.fullAt, 0, 0, BW, W0, Tb, BaseColour, tmWood);
    PushBlock(TIW + f.rippedAt, 0, 0, f.ripped, W0, Tb, BaseColour, tmWood);
    for (int64_t k = 0; k < f.count; ++k)
        PushBlock(TIW + k * f.step, 0, 0, BW, W0, Tb, BaseColour, tmWood);
}

void CalculationI1::RecommendBelts() {
    BD.BeltsCntEx = 2;
    const long double room = LM - (2 * BtW + 0.6L);
    // When too little length is left, the recommendation stays at the two end belts.
    if (!(room - BtW > 0.7L))
        return;
    auto fits = [&](long double c) { return BtW + 0.7L >= (room - c * BtW) / c; };
    // The smallest fitting count lies just above room / (2 x BtW + 0.7); start a little below
    // it instead of counting up from 1.
    long double c = std::floor(room / (2 * BtW + 0.7L)) - 2;
    if (!(c >= 1))
        c = 1;
    // Count up to the first c that fits, then down while a smaller c still fits. Each loop is
    // capped at 1000 steps. Example: LM 2.0, BtW 0.1 give room 1.2. The start guess is clamped to
    // 1, which does not fit (0.8 < 1.1), and 2 fits (0.5), so BeltsCntEx = 4.
    for (int guard = 0; guard < 1000 && !fits(c); ++guard)
        c += 1;
    for (int guard = 0; guard < 1000 && c > 1 && fits(c - 1); ++guard)
        c -= 1;
    // The two end belts are added to the count of middle belts.
    BD.BeltsCntEx = SaturatingInt<uint16_t>(c + 2);
}

void CalculationI1::PushSkids() {
    const long double TIW = BD.TimberInsideW, TIH = BD.TimberInsideH, TIL = BD.TimberInsideL;
    const long double TOW = BD.TimberOutW, TOH = BD.TimberOutH, TOL = BD.TimberOutL;
    const long double TNW = BD.TimberInW, TNH = BD.TimberInH, TNL = BD.TimberInL;
    const long double BBL = BD.BoardBottomL, BBH = BD.BoardBottomH;
    const int64_t BBC = BD.BoardBottomC;
    const int64_t inner = BD.TimberInCnt;
    ReserveBlocks(2.0L + (2 + inner) * (1.0L + BBC));

    // BBC boards under each runner leave BBC + 1 equal gaps. Example: TOL 1.28, BBL 0.1, BBC 3
    // give (1.28 − 0.3) / 4 = 0.245.
    const long double w = (TOL - BBL * BBC) / (BBC + 1);
    NamePart(S("Поперечины (внутренний брус)"));
    PushBlock(L0 + TIW, 0, 0, TIW, TIL, TIH, BarColour, tmDVP);
    PushBlock(0, 0, 0, TIW, TIL, TIH, BarColour, tmDVP);
    auto runnerBoards = [&](long double y, const char* name) {
        NamePart(S(name));
        for (int64_t k = 0; k < BBC; ++k)
            PushBlock(k * (BBL + w) + w - 2 * BL, y, -(TOH + BBH), BBL, TOW, BBH, BaseColour,
                      tmWood);
    };
    const char* const outerBoards = "Доски (Подполозные, крайние)";
    NamePart(S("Полозья (внешний брус)"));
    PushBlock(-2 * BL, -BL, -TOH, TOL, TOW, TOH, BarColour, tmDVP);
    runnerBoards(-BL, outerBoards);
    const long double farY = W0 - (TOW - BL);
    NamePart(S("Полозья (внешний брус)"));
    PushBlock(-2 * BL, farY, -TOH, TOL, TOW, TOH, BarColour, tmDVP);
    runnerBoards(farY, outerBoards);
    // The inner runners share the width between the outer runners evenly, with inner + 1 equal
    // gaps.
    const long double gi = (4 * BL + W0 - 2 * TOW - TNW * inner) / (inner + 1);
    for (int64_t j = 1; j <= inner; ++j) {
        const long double yj = TNW * (j - 1) + j * gi + (TOW - 2 * BL);
        NamePart(S("Полозья (внутренний брус)"));
        PushBlock(-2 * BL, yj, -TNH, TNL, TNW, TNH, BarColour, tmDVP);
        runnerBoards(yj, "Доски (Подполозные, внутренние)");
    }
}

void CalculationI1::PushBelts() {
    const int64_t n = BD.BeltsCnt;
    // At first all n belts are spread with n + 1 equal gaps. If that gap exceeds 0.3, the end
    // belts are pinned 0.3 from each end and the middle belts share the rest. Example: LM 2.0, BtW
    // 0.1, n 3 give 0.425, so p becomes 0.55.
    long double p = (LM - BtW * n) / (n + 1);
    long double X0 = -(BL + Tf);
    const bool endsHeld = p > 0.3L;
    if (endsHeld) {
        p = (LM - (2 * BtW + 0.6L) - BtW * (n - 2)) / (n - 1);
        X0 = BtW + 0.3L - 2 * BL;
    }
    // PushSideBracing reads this pitch as the bay width between neighbouring belts.
    BeltPitch = p;
    ReserveBlocks(n * 22.0L);
    for (int64_t i = 0; i < n; ++i) {
        long double Xi;
        if (!endsHeld)
            Xi = X0 + p + i * (BtW + p);
        else if (i == 0)
            Xi = 0.3L - (BL + Tf);
        else if (i == n - 1)
            Xi = LM - BtW - 0.3L - (BL + Tf);
        else
            Xi = X0 + p + (i - 1) * (BtW + p);
        for (int u = 1; u <= 2; ++u) {
            const long double Yu = u == 1 ? -(BL + BtL) : W0 + BL;
            const long double Zu = u == 1 ? -(Tb + BtL) : H0 + BL;
            const long double across = 2 * BL + 2 * BtL + W0;
            // Band u = 1 runs along the near side and bottom, u = 2 along the far side and top.
            // The loader board hangs only under the bottom band.
            if (BD.AddLoader && u == 1) {
                NamePart(S("Доска под погрузчик"));
                PushBlock(Xi, -BL - BtL, Zu - BD.LoaderType, BtW, across, BD.LoaderType, BaseColour,
                          tmWood);
            }
            NamePart(S("Пояс. Доски бокового щита"));
            PushBlock(Xi, Yu, -Tb, BtW, BtL, BL + Tb + H0, BaseColour, tmWood);
            NamePart(S("Пояс. Доски дна и/или крышки"));
            // On runner types the bottom cross board is left out of the model.
            if (!(Runners() && u == 1))
                PushBlock(Xi, -BL - BtL, Zu, BtW, across, BtL, BaseColour, tmWood);
            if (BD.AddBlind && u == 1)
                PushCornerStrips(Xi);
            // A bay lies between belt i and belt i + 1, so the last belt starts none.
            if (BD.AddSSide && i != n - 1)
                PushSideBracing(static_cast<int>(i), Xi, Yu, u);
        }
    }
}

void CalculationI1::PushCornerStrips(long double Xi) {
    // Each strip is a = 0.02 wide, s thick and G long, where G is the strip row's catalog data
    // divided by 1000.
    const long double a = 0.02L, s = 0.0019L;
    const long double G = FCatalog.GetDataByDID(Did(BD.PoloskaTypeCID)) / 1000;
    const long double Xs = Xi + BtW / 2 - a / 2;
    const long double Zt = H0 + BL + BtL;
    const long double nearY = -BL - BtL;
    const long double farY = W0 + BL + BtL;
    // Top corners always get strips. Bottom corners get them only when there are no runners.
    const bool low = !Runners();
    NamePart(S("Полоска"));
    PushBlock(Xs, nearY, Zt, a, G, s, StripColour, tmMetal);
    if (low)
        PushBlock(Xs, nearY, -(Tb + BtL + s), a, G, s, StripColour, tmMetal);
    PushBlock(Xs, farY - G, Zt, a, G, s, StripColour, tmMetal);
    if (low) {
        PushBlock(Xs, farY - G, -(Tb + BtL + s), a, G, s, StripColour, tmMetal);
        PushBlock(Xs, nearY - s, -Tb - BtL - s, a, s, G, StripColour, tmMetal);
        PushBlock(Xs, farY, -Tb - BtL - s, a, s, G, StripColour, tmMetal);
    }
    PushBlock(Xs, nearY - s, s + (Zt - G), a, s, G, StripColour, tmMetal);
    PushBlock(Xs, farY, Zt - G + s, a, s, G, StripColour, tmMetal);
}

void CalculationI1::PushSideBracing(int i, long double Xi, long double Yu, int u) {
    const long double e = BeltPitch;
    const long double h = BL + Tb + H0;
    // d is the length of a brace BtW wide that fits diagonally in the bay e by h, and A corrects
    // its angle for that width.
    const long double d = std::sqrt(e * e + h * h - BtW * BtW);
    const long double q = std::sqrt(e * e + h * h);
    const long double A = (std::asin(e / q) - std::asin(d / q)) * RadToDeg;
    const long double Y = u == 1 ? Yu + BtL + 0.002L : Yu + BtL - 0.002L;
    const bool crosses = BD.SSideType == 1;
    NamePart(S("Укосины/Кресты бокового щита"));
    // Crosses put both diagonals in every bay. Otherwise the first bay gets one orientation and
    // every later bay the other.
    if (crosses || i == 0)
        PushTurnedBlock(Xi + BtW, Y, -Tb, BtW, BtL, d, 180, 90 - A, 0, BaseColour, tmWood);
    if (crosses || i > 0)
        PushTurnedBlock(Xi + BtW, Y - BtL, H0 + BL, BtW, BtL, d, 180, A + 90, 180, BaseColour,
                        tmWood);
}

void CalculationI1::OuterSizes() {
    BD.BoxExL = LM;
    BD.BoxExW = 2 * BL + W0;
    long double exH = BL + Tb + H0;
    if (Runners()) // the runner, then the board under it
        exH = exH + BD.TimberOutH + BD.BoardBottomH;
    BD.BoxExH = exH;
    const long double W = BD.BoxExW, H = BD.BoxExH, L = BD.BoxExL;
    // The paint area is taken here, before WriteRows adds belts, the loader and handles to the
    // outer sizes.
    BD.ColorV = 2 * (H * W + W * L + H * L);
    BD.M3in1Cost = FCatalog.GetCostByDID(Did(BD.BoardTypeCID));
}

void CalculationI1::WriteRows() {
    const I1::TMinBoxData& d = BD;
    const long double sideCnt = d.Board_Side_Cnt, topCnt = d.Board_Top_Cnt;
    const long double bottomCnt = d.Board_Bottom_Cnt, belts = d.BeltsCnt;
    const bool low = BoardBottom();

    // Nails are added together with the rows they fix, and Nail_Cnt accumulates for NailsRow and
    // the weight at the end.
    WoodRow(S("Торцевая доска (верт.)"), Tf, BW, H0, 4, 1);
    PushEndPlanksUpright();
    AddNails(4 * sideCnt);
    WoodRow(S("Торцевая доска (гориз.)"), Tf, BW, W0 - 2 * BW, 4, 1);
    PushEndPlanksAcross();
    AddNails(16);
    // KFaceLen holds the inner face width here. The end-bracing step reads it and then replaces it
    // with H0 − 2 × BW.
    BD.KFaceLen = W0 - 2 * BW;
    WoodRow(S("Доски торцевого щита"), BL, BW, W0, sideCnt, 1);
    WoodRow(S("Доски бокового щита"), BL, BW, LM, sideCnt, 1);
    AddNails(4 * sideCnt);
    WoodRow(S("Доски крышки"), BL, BW, 4 * BL + Li, topCnt, 1);
    if (low)
        WoodRow(S("Доски дна"), Tb, BW, 4 * BL + Li, bottomCnt, 1);

    if (Runners()) {
        const long double runner = I1::TimberOutLength(d);
        const long double BBC = d.BoardBottomC;
        WoodRow(S("Доски (Настил)"), BL, BW, W0, d.BoardBottomCount, 2);
        WoodRow(S("Доски (Подполозные, крайние)"), d.BoardBottomH, d.TimberOutW, d.BoardBottomL,
                BBC * d.TimberOutCnt, 2);
        WoodRow(S("Доски (Подполозные, внутренние)"), d.BoardBottomH, d.TimberInW, d.BoardBottomL,
                BBC * d.TimberInCnt, 2);
        WoodRow(S("Полозья (внешний брус)"), d.TimberOutH, d.TimberOutW, runner, d.TimberOutCnt, 2);
        WoodRow(S("Полозья (внутренний брус)"), d.TimberInH, d.TimberInW, runner, d.TimberInCnt, 2);
        WoodRow(S("Поперечины (внутренний брус)"), d.TimberInsideH, d.TimberInsideW, W0,
                d.TimberInsideCnt, 2);
    }
    AddNails(2 * topCnt);
    AddNails(2 * bottomCnt);
    // The tape length uses the outer sizes before the belt thickness is added below.
    BD.TapeLen = 2 * BD.BoxExW + 2 * BD.BoxExH;

    if (d.AddBelts) {
        WoodRow(S("Пояс. Доски бокового щита"), BtL, BtW, 2 * BL + H0, 2 * belts, 1);
        AddNails((topCnt + sideCnt) * belts * 2 + 16 * belts);
        WoodRow(S("Пояс. Доски дна и/или крышки"), BtL, BtW, 4 * BtL + W0, low ? 2 * belts : belts,
                1);
        // Belts add their thickness on both sides, so BoxExV, taken later, includes them.
        BD.BoxExW = BD.BoxExW + 2 * BtL;
        BD.BoxExH = BD.BoxExH + 2 * BtL;

        if (d.AddSSide) {
            const long double sp = d.BeltsSpacing;
            // Braces per side: n − 1 bays, one brace each, or two for crosses, on both sides.
            const long double n = d.SSideType == 1 ? 4 * belts - 4 : 2 * belts - 2;
            WoodRow(S("Укосины/Кресты бокового щита"), BtL, BtW,
                    std::sqrt(sp * sp + H0 * H0 + BtW * BtW), n, 1);
            AddNails(std::ceil(n * sideCnt * 2));
        }
        if (d.AddSFace) {
            const long double kf = d.KFaceLen;
            const long double D = std::sqrt((H0 - 2 * BW) * (H0 - 2 * BW) + kf * kf + BtW * BtW);
            const long double n = d.SFaceType == 1 ? 4 : 2;
            WoodRow(S("Укосины/Кресты торцевого щита"), Tf, BtW, D, n, 1);
            BD.KFaceLen = H0 - 2 * BW;
            PushEndBracing(D);
            AddNails(std::ceil(n * sideCnt * 2));
        }
        if (d.AddLoader) {
            WoodRow(S("Доска под погрузчик"), d.LoaderType, BtW, 2 * BtL + 2 * BL + W0, belts, 1);
            AddNails(belts * topCnt);
            BD.BoxExH = BD.BoxExH + BD.LoaderType;
        }
    }
    if (d.AddHandls && d.BrdHandls) {
        const long double h = FCatalog.GetCostByDID(CatalogRowId::HandleThickness) / 1000;
        WoodRow(S("Деревянная ручка"), h, BW, W0, 2, 1);
        PushWoodenHandles(h);
        AddNails(8);
        // Wooden handles stick out from both ends, so their thickness adds twice to the outer
        // length.
        BD.BoxExL = BD.BoxExL + 2 * h;
    }

    // TimberVolume has been summed by the WoodRow calls above, and later rows do not add wood.
    BD.M3 = TimberVolume;
    SummaryRow(FloatToStr5(TimberVolume));

    if (d.AddBelts)
        CountRow(S("Полоска"), belts * (low ? 4 : 2), FCatalog.GetCostByDID(Did(d.PoloskaTypeCID)));
    if (d.AddTape) {
        const long double q = ((2 * BL + W0) + (2 * BL + H0)) * 145 / 1000 * 2;
        CountRow(S("Лента"), q, FCatalog.GetCostByDID(Did(d.TapeTypeCID)));
        PushTape();
        AddNails(4 * (sideCnt + topCnt));
    }
    if (d.AddHandls && !d.BrdHandls) {
        const long double price =
            FCatalog.GetLinkedCost(Links, d.HandlsTypeCID, CatalogGroup::Handles);
        const QString item = FCatalog.GetLinkedItem(Links, d.HandlsTypeCID, CatalogGroup::Handles);
        CountRow(S("Ручки \"") + item + S("\""), 2, price);
        AddNails(4);
    }
    {
        const long double W = BD.BoxExW, H = BD.BoxExH, L = BD.BoxExL;
        BD.BoxExV = 2 * (H * W + W * L + H * L);
    }
    if (d.AddGlassine) {
        CountRow(S("Пергамин"), d.BoxV, FCatalog.GetCostByDID(CatalogRowId::Glassine), true);
        PushGlassine();
    }
    if (d.AddColor)
        CountRow(S("Покраска"), d.ColorV, FCatalog.GetCostByDID(CatalogRowId::Paint), true);
    if (d.AddLock) {
        CountRow(S("Замок"), d.Lock_Cnt, FCatalog.GetCostByDID(Did(d.LockTypeCID)));
        AddNails(std::ceil(4.0L * d.Lock_Cnt));
    }
    if (d.AddHinge)
        CountRow(S("Петли"), d.Hinge_Cnt, FCatalog.GetCostByDID(CatalogRowId::Hinge));
    if (d.AddBlind) {
        CountRow(S("Жалюзи"), d.Blind_Cnt, FCatalog.GetCostByDID(CatalogRowId::Blind));
        AddNails(std::ceil(4.0L * d.Blind_Cnt));
    }
    if (d.AddBox) {
        CountRow(S("Коробка"), 1, FCatalog.GetCostByDID(CatalogRowId::FittedBox));
        AddNails(std::ceil(2.0L * 1));
    }
    if (d.AddLogements) {
        const long double amount = d.DataLogements;
        LumpSumRow(S("Ложементы"), amount);
    }

    const long double m = FCatalog.GetDataByDID(Did(d.NailsTypeCID));
    const long double nailPrice = FCatalog.GetCostByDID(Did(d.NailsTypeCID));
    const long double nails = d.Nail_Cnt;
    NailsRow(nails, m, nailPrice);

    // Weight is the wood density times the timber volume, plus each nail's catalog data times the
    // nail count.
    BD.Weight = FCatalog.GetDataByDID(CatalogRowId::WoodDensity) * TimberVolume + m * nails;
    SummaryRow(FloatToShort(BD.Weight));
}

void CalculationI1::PushEndPlanksUpright() {
    NamePart(S("Торцевая доска (верт.)"));
    PushBlock(-(BL + Tf), 0, 0, Tf, BW, H0, BaseColour, tmWood);
    PushBlock(-(BL + Tf), W0 - BW, 0, Tf, BW, H0, BaseColour, tmWood);
    PushBlock(Li + BL, 0, 0, Tf, BW, H0, BaseColour, tmWood);
    PushBlock(Li + BL, W0 - BW, 0, Tf, BW, H0, BaseColour, tmWood);
}

void CalculationI1::PushEndPlanksAcross() {
    const long double w = W0 - 2 * BW;
    NamePart(S("Торцевая доска (гориз.)"));
    PushBlock(-(BL + Tf), BW, 0, Tf, w, BW, BaseColour, tmWood);
    PushBlock(-(BL + Tf), BW, H0 - BW, Tf, w, BW, BaseColour, tmWood);
    PushBlock(Li + BL, BW, 0, Tf, w, BW, BaseColour, tmWood);
    PushBlock(Li + BL, BW, H0 - BW, Tf, w, BW, BaseColour, tmWood);
}

void CalculationI1::PushEndBracing(long double D) {
    const long double B = std::asin((H0 - 2 * BW) / D) * RadToDeg;
    const long double farX = Li + BL - 0.001L;
    const long double nearX = 0.001L - (BL + Tf);
    NamePart(S("Укосины/Кресты торцевого щита"));
    PushTurnedBlock(farX, BW, BW / 2, Tf, D + 0.05L, BtW, B, 0, 0, BaseColour, tmWood);
    PushTurnedBlock(nearX, BW, BW / 2, Tf, D + 0.05L, BtW, B, 0, 0, BaseColour, tmWood);
    if (BD.SFaceType == 1) {
        const long double y = W0 - BW / 2, z = BW / 2 + BW;
        PushTurnedBlock(farX, y, z, Tf, D + 0.05L, BtW, 180 - B, 0, 0, BaseColour, tmWood);
        PushTurnedBlock(nearX, y, z, Tf, D + 0.05L, BtW, 180 - B, 0, 0, BaseColour, tmWood);
    }
}

void CalculationI1::PushWoodenHandles(long double h) {
    const long double z = H0 / 2 - BW / 2;
    NamePart(S("Деревянная ручка"));
    PushBlock(Li + BL + Tf, 0, z, h, W0, BW, BaseColour, tmWood);
    PushBlock(-(BL + Tf) - h, 0, z, h, W0, BW, BaseColour, tmWood);
}

void CalculationI1::PushTape() {
    const long double t = BD.TapeTypeData, k = BD.TapeL;
    const bool low = BoardBottom();
    const long double P = low ? BL + Tb + H0 : H0 + BL;
    const long double Z0 = low ? -Tb : 0;
    const long double loop = 2 * BL + 2 * k + W0;
    NamePart(S("Лента"));
    for (int u = 1; u <= 2; ++u) {
        const long double Xt = u == 1 ? BL / 2 - t / 2 + Li : -(BL / 2 - t / 2 + t);
        PushBlock(Xt, -(BL + k), Z0, t, k, P, TapeColour, tmMetal);
        PushBlock(Xt, W0 + BL, Z0, t, k, P, TapeColour, tmMetal);
        PushBlock(Xt, -BL - k, low ? -(Tb + k) : -k, t, loop, k, TapeColour, tmMetal);
        PushBlock(Xt, -BL - k, H0 + BL, t, loop, k, TapeColour, tmMetal);
    }
}

void CalculationI1::PushGlassine() {
    NamePart(S("Пергамин"));
    PushBlock(0, 0, 0, Li, W0, H0, GlassineColour, tmPergamin);
}

void CalculationI1::WoodRow(const QString& name, long double T, long double W, long double L,
                            long double n, int table) {
    // Sizes are printed ×1000, e.g. 0.025 becomes 25. Table 1 or 2 selects DOBOf[0] or DOBOf[1],
    // and any other value adds no print row.
    const QStringList cells = TimberRow(name, T, W, L, n, BD.M3in1Cost);
    // The print row keeps the sizes up to the first one that is not a finite number.
    QString print[PrintCols] = {name, QString(), QString(), QString(), cells.at(5)};
    for (int c = 1; c <= 3; ++c) {
        long double size = 0;
        if (!ReadShownSize(cells.at(c), size) || !std::isfinite(size))
            break;
        print[c] = GroupDigits(FloatToShort(size * 1000));
    }
    if (table == 1 || table == 2)
        AddPrintRow(BD.DOBOf[table - 1], print);
}

void CalculationI1::CountRow(const QString& name, long double q, long double price, bool area) {
    // Area quantities are shown with five decimals, others in the short form, and the row total is
    // price × quantity.
    ItemRow(name, area ? FloatToStr5(q) : FloatToShort(q), price, price * q);
}

void CalculationI1::AddNails(long double n) {
    // Adds n to Nail_Cnt, clamping to the uint32_t range instead of wrapping.
    BD.Nail_Cnt = SaturatingInt<uint32_t>(static_cast<long double>(BD.Nail_Cnt) + n);
}
