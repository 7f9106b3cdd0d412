/*
 * Computes the parts list, the 3D blocks, the weight and the price of a plywood or hardboard box
 * on cleats from its record. Run calls the steps in a fixed order: Start copies the sizes into
 * short members, ComputeDerivedSizes fills the outer sizes, the Emit methods then push the model
 * blocks and the Add methods write the priced rows. Row methods update record fields and running
 * totals (Nail_Cnt, RunningMetres, SheetVolume and the outer sizes) that later steps read, so the
 * call order is part of the result. Each timber and sheet row is also copied into the record's
 * parts table through CaptureRow.
 */
#include "CalculationI2.h"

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

using namespace I2;

namespace {

constexpr long double RunnerEdge = 0.05L; // runners stand this far in from the ends
constexpr long double StapleStep = 50;    // one staple per 50 mm of run length

// Fixed colours for the tape and lining blocks, independent of the paint choice.
constexpr uint32_t TapeColor = 0xCDCDD2;
constexpr uint32_t GlassineColor = 0x666666;

// Catalog lookups take 16-bit row ids, so a wider id keeps only its low 16 bits: 65537 becomes 1.
uint16_t Did16(int64_t did) {
    return static_cast<uint16_t>(static_cast<uint64_t>(did));
}

} // namespace

CalculationI2::CalculationI2(TMinBoxData& BD, const Catalog& catalog, TResultsList& LV,
                             BlockList* blocks, const TDBLinks& links)
    : CalculationPass(catalog, LV, blocks), BD(BD), links(links) {}

// The blocks are emitted before the rows because emission needs only the sizes. AddCleatRows must
// come before any other nail addition, since it sets Nail_Cnt to 4. The runner and handle rows
// must come before AddTimberSummary, which computes BoxExV from the enlarged outer sizes, and
// AddWeight comes last so that it sees every volume and nail.
long double CalculationI2::Run() {
    Start();
    ComputeDerivedSizes();
    RefuseOversizedModel();
    EmitSheets();
    EmitBaseCleats();
    EmitBelts();
    EmitRunners();
    EmitSideCleats();
    EmitTopBottomCleats();
    AddCleatRows();
    AddSheetRows();
    if (BD.AddBelts)
        AddBeltRows();
    if (BD.AddLoader)
        AddRunnerRow();
    if (BD.AddHandls)
        AddHandles();
    AddTimberSummary();
    if (BD.AddTape)
        AddTape();
    if (BD.AddGlassine)
        AddGlassine();
    if (BD.AddColor)
        AddPainting();
    if (BD.AddLock)
        AddLocks();
    if (BD.AddHinge)
        AddHinges();
    if (BD.AddLogements)
        AddCradles();
    // Nails are priced only when b exceeds 0.02, but the nail count still enters the weight either
    // way.
    if (b > 0.02L)
        AddNails();
    AddStaples();
    AddWeight();
    return WriteCostBreakdown(FResults, FCatalog, Materials, BD.BoxCnt, CostCaption::I2I4,
                              BD.LastCost, BD.Calculated);
}

void CalculationI2::Start() {
    StartPass();
    // An unpainted box uses white as its base colour, and the sheet colour is derived from the
    // base colour.
    BaseColor = BD.AddColor ? GetColorByIndex(BD.IDColor) : 0xFFFFFFu;
    SheetColor = MixColorPercent(BaseColor, 0, 200);
    // The calculated flag, the nail count and the parts table are cleared before anything else, so
    // a pass that throws midway leaves the flag false.
    BD.Calculated = false;
    BD.Nail_Cnt = 0;
    ClrDOB(BD);

    BD.LoaderType = LoaderHeight(BD.LoaderTypeCID);

    // Short names used by every formula: L, W and H copy the box sizes; t and b copy BoardL and
    // BoardW; bt and bw copy the belt pair; N is the belt count; lt is the runner height taken
    // from LoaderType.
    L = BD.BoxL;
    W = BD.BoxW;
    H = BD.BoxH;
    t = BD.BoardL;
    b = BD.BoardW;
    bt = BD.BeltsL;
    bw = BD.BeltsW;
    N = BD.BeltsCnt;
    lt = BD.LoaderType;
}

void CalculationI2::ComputeDerivedSizes() {
    // BoxV is the inner surface area: L 1, W 0.5 and H 0.4 give 2 x (0.2 + 0.5 + 0.4) = 2.2. The
    // lining is priced on it.
    BD.BoxV = 2 * (H * W + W * L + H * L);
    CentreModel(L, W, H);
    BD.M3in1Cost = FCatalog.GetCostByDID(Did16(BD.BoardTypeCID));
    BD.CoverCost = FCatalog.GetCostByDID(Did16(BD.CoverTypeCID));
    // The sheet thickness c is the cover row's data divided by 1000.
    BD.CoverDepth = FCatalog.GetDataByDID(Did16(BD.CoverTypeCID)) / 1000;
    c = BD.CoverDepth;

    // The outer length and width add a board and a sheet on each side; the height gains 2 x t only
    // when roof or bottom cleats are counted.
    BD.BoxExL = 2 * t + L + 2 * c;
    BD.BoxExW = 2 * t + W + 2 * c;
    long double exH = 2 * c + H;
    if (BD.WidthBoardCnt != 0 || BD.LengthBoardCnt != 0)
        exH += 2 * t;
    BD.BoxExH = exH;
    // The spacing reserves 2 x bw + 0.6 of the outer length: BoxExL 1.1, bw 0.1 and N 3 give (1.1
    // - 0.8 - 0.1) / 2 = 0.1. Fewer than two belts give 0, which also avoids dividing by N - 1 =
    // 0.
    if (N >= 2)
        BD.BeltsSpacing = (BD.BoxExL - (2 * bw + 0.6L) - bw * (N - 2)) / (N - 1);
    else
        BD.BeltsSpacing = 0.0L;
    // ColorV is the outer surface that AddPainting prices; it is taken before the runners and
    // handles enlarge the outer sizes.
    BD.ColorV = 2 * (BD.BoxExH * BD.BoxExW + BD.BoxExW * BD.BoxExL + BD.BoxExH * BD.BoxExL);
}

// Counts the most blocks the Emit methods can push: 6 sheets, 12 base cleats, 4 per belt, 2 or
// LoaderCnt runners, 4 corner cleats for III and VI, 4 or 8 roof and bottom cleats for IV or VI,
// and up to 11 for the handles, tape and lining. ReserveBlocks receives this count before any
// block is pushed.
void CalculationI2::RefuseOversizedModel() const {
    long long blocks = 6 + 12;
    if (BD.AddBelts)
        blocks += 4LL * N;
    if (BD.AddLoader && BD.LoaderCnt != 0)
        blocks += BD.LoaderCnt > 2 ? BD.LoaderCnt : 2;
    if (TypeIIIorVI())
        blocks += 4;
    if (Type() == TBoxType::btIV)
        blocks += 4;
    if (Type() == TBoxType::btVI)
        blocks += 8;
    blocks += 2 + 8 + 1; // handles, tape and lining at most
    ReserveBlocks(static_cast<long double>(blocks));
}

// ----- rows -----

void CalculationI2::AddWoodRow(const QString& name, long double d, long double w, long double l,
                               long double n) {
    // Each timber row is priced at the board type's cost and is also copied into the parts table.
    CaptureRow(TimberRow(name, d, w, l, n, BD.M3in1Cost));
}

// Sheets are priced by area: total is w x l x n at the cover cost, so 0.5 x 0.4 x 2 gives 0.4.
// SheetVolume adds the thickness times that area for AddWeight.
void CalculationI2::AddSheetRow(const QString& name, long double cd, long double w, long double l,
                                long double n) {
    const long double total = w * l * n;
    const long double price = BD.CoverCost;
    const long double sum = price * total;
    const QStringList cells = {name,
                               FloatToStr5(cd),
                               FloatToStr5(w),
                               FloatToStr5(l),
                               QStringLiteral("-"),
                               FloatToShort(n),
                               FloatToStr5(total),
                               FloatToMoney(price),
                               FloatToMoney(sum)};
    MaterialRow(cells, sum);
    SheetVolume += cd * w * l * n;
    CaptureRow(cells);
}

// Copies five cells into the record's parts table: the name, the three sizes shown in millimetres,
// and the count at index 5. Cell 4 is skipped, and cells must hold at least six entries.
void CalculationI2::CaptureRow(const QStringList& cells) {
    const QString row[PrintCols] = {cells.at(0), ShownMillimetres(cells.at(1)),
                                    ShownMillimetres(cells.at(2)), ShownMillimetres(cells.at(3)),
                                    cells.at(5)};
    AddPrintRow(BD.DOB, BD.DOBInd, row);
}

void CalculationI2::AddCleatRows() {
    AddWoodRow(QStringLiteral("Планка (Торцевая и боковая, верт.)"), t, b, H - 2 * b,
               BD.VertBoardCnt);
    AddWoodRow(QStringLiteral("Планка (Торцевая, гориз.)"), t, b, W, 4);
    // Nail_Cnt is assigned here rather than added to, so this method must run before every other
    // method that adds nails.
    BD.Nail_Cnt = 4;
    BD.KFaceLen = W;
    AddWoodRow(QStringLiteral("Планка (Боковая, гориз.)"), t, b, 2 * c + 2 * t + L, 4);
    if (BD.LengthBoardCnt != 0)
        AddWoodRow(QStringLiteral("Планки крыши и дна по длине"), t, b, 2 * c + 2 * t + L, 4);
    if (BD.WidthBoardCnt != 0) {
        // When length cleats are present, the width cleats fit between them and so lose 2 x b.
        const long double across =
            BD.LengthBoardCnt != 0 ? 2 * c + 2 * t + W - 2 * b : 2 * c + 2 * t + W;
        AddWoodRow(QStringLiteral("Планки крыши и дна по ширине"), t, b, across, 4);
    }
}

void CalculationI2::AddSheetRows() {
    AddSheetRow(QStringLiteral("Листы торцевых щитов"), c, W, H, 2);
    AddSheetRow(QStringLiteral("Листы боковых щитов"), c, 2 * c + 2 * t + L, H, 2);
    AddSheetRow(QStringLiteral("Листы крыши и дна"), c, 2 * c + 2 * t + L, 2 * c + 2 * t + W, 2);
    // TapeLen is one band's loop around the outer width and the outer height.
    BD.TapeLen = 2 * BD.BoxExW + 2 * BD.BoxExH;
}

void CalculationI2::AddBeltRows() {
    // Each belt position gets two boards, one on each of two opposite faces.
    const long double n = 2.0L * N;
    if (BeltTypeFromByte(BD.AddBeltType) == TBeltType::btVert) {
        AddWoodRow(QStringLiteral("Пояс. Доски боковин"), bt, bw, H - 2 * t, n);
        AddWoodRow(QStringLiteral("Пояс. Крышки и дна"), bt, bw, 2 * c + W + 2 * t - 2 * bw, n);
    } else {
        AddWoodRow(QStringLiteral("Пояс. Доски боковин"), bt, bw, 2 * c + L, n);
        AddWoodRow(QStringLiteral("Пояс. Доски торцов"), bt, bw, W - 2 * b, n);
    }
}

void CalculationI2::AddRunnerRow() {
    // Each runner takes two nails, and the outer height grows by lt before AddTimberSummary uses
    // it for BoxExV.
    AddWoodRow(QStringLiteral("Доска под погрузчик"), lt, bw, 2 * bt + 2 * t + W, BD.LoaderCnt);
    BD.Nail_Cnt += 2u * BD.LoaderCnt;
    BD.BoxExH = BD.BoxExH + lt;
}

void CalculationI2::AddHandles() {
    if (BD.BrdHandls) {
        // The handle thickness is read from the handle-thickness row through GetCostByDID and then
        // divided by 1000.
        const long double h = FCatalog.GetCostByDID(CatalogRowId::HandleThickness) / 1000;
        AddWoodRow(QStringLiteral("Деревянная ручка"), h, b, W, 2);
        // Gives the thickness, width and length in millimetres followed by the count: h 0.02, b
        // 0.1 and W 0.5 give "20x100x500, 2 шт.".
        BD.NameHandls = FloatToShort(h * 1000) + QStringLiteral("x") + FloatToShort(b * 1000) +
                        QStringLiteral("x") + FloatToShort(W * 1000) + QStringLiteral(", ") +
                        FloatToShort(2) + QStringLiteral(" шт.");
        BD.Nail_Cnt += 8;
        // The handles stand out at both ends, so the outer length grows by 2 x h before BoxExV is
        // taken.
        BD.BoxExL = BD.BoxExL + 2 * h;
        EmitHandles(h);
    } else {
        // Bought handles are looked up through the selector links and priced as two pieces; they
        // add four nails.
        const QString item = FCatalog.GetLinkedItem(links, BD.HandlsTypeCID, CatalogGroup::Handles);
        const long double price =
            FCatalog.GetLinkedCost(links, BD.HandlsTypeCID, CatalogGroup::Handles);
        ItemRow(QStringLiteral("Ручки \"") + item + QStringLiteral("\""), FloatToShort(2), price,
                price * 2);
        BD.Nail_Cnt += 4;
    }
}

void CalculationI2::AddTimberSummary() {
    BD.M3 = TimberVolume;
    SummaryRow(FloatToStr5(TimberVolume));
    BD.BoxExV = 2 * (BD.BoxExH * BD.BoxExW + BD.BoxExW * BD.BoxExL + BD.BoxExH * BD.BoxExL);
}

void CalculationI2::AddTape() {
    // With t 0.025, W 0.5 and H 0.4 this gives (0.55 + 0.45) x 145 / 1000 x 2 = 0.29.
    const long double q = ((2 * t + W) + (2 * t + H)) * 145 / 1000 * 2;
    const long double price = FCatalog.GetCostByDID(Did16(BD.TapeTypeCID));
    ItemRow(QStringLiteral("Лента"), FloatToShort(q), price, price * q);
    RunningMetres += q; // the staples count the tape too
    EmitTape();
}

void CalculationI2::AddGlassine() {
    const long double price = FCatalog.GetCostByDID(CatalogRowId::Glassine);
    // The lining is priced on the inner area BoxV.
    ItemRow(QStringLiteral("Пергамин"), FloatToStr5(BD.BoxV), price, price * BD.BoxV);
    EmitGlassine();
}

void CalculationI2::AddPainting() {
    const long double price = FCatalog.GetCostByDID(CatalogRowId::Paint);
    ItemRow(QStringLiteral("Покраска"), FloatToStr5(BD.ColorV), price, price * BD.ColorV);
}

void CalculationI2::AddLocks() {
    const long double price = FCatalog.GetCostByDID(Did16(BD.LockTypeCID));
    ItemRow(QStringLiteral("Замок"), FloatToShort(BD.Lock_Cnt), price, price * BD.Lock_Cnt);
    // Each lock adds four nails.
    BD.Nail_Cnt += 4u * BD.Lock_Cnt;
}

void CalculationI2::AddHinges() {
    const long double price = FCatalog.GetCostByDID(CatalogRowId::Hinge);
    ItemRow(QStringLiteral("Петли"), FloatToShort(BD.Hinge_Cnt), price, price * BD.Hinge_Cnt);
}

void CalculationI2::AddCradles() {
    LumpSumRow(QStringLiteral("Ложементы"), BD.DataLogements);
}

void CalculationI2::AddNails() {
    const long double m = FCatalog.GetDataByDID(Did16(BD.NailsTypeCID));
    const long double price = FCatalog.GetCostByDID(Did16(BD.NailsTypeCID));
    NailsRow(BD.Nail_Cnt, m, price);
}

void CalculationI2::AddStaples() {
    const long double p = FCatalog.GetCostByDID(Did16(BD.StapleTypeCID));
    const long double k = FCatalog.GetDataByDID(Did16(BD.StapleTypeCID));
    const long double u = p / k; // a pack size of 0 gives an infinite or undefined price
    const long double n = StapleCount(RunningMetres);
    ItemRow(QStringLiteral("Скобы"), FloatToShort(n), p, n * u);
}

// Divides the run into StapleStep pieces and adds one staple: 0.29 m gives round(5.8) + 1 = 7.
long double CalculationI2::StapleCount(long double runLength) {
    return static_cast<long double>(Round(runLength * 1000 / StapleStep)) + 1;
}

void CalculationI2::AddWeight() {
    const long double density = FCatalog.GetDataByDID(CatalogRowId::WoodDensity);
    const long double nail = FCatalog.GetDataByDID(Did16(BD.NailsTypeCID));
    // The sheet's density row is found through the cover row's WID, and that row's data is used as
    // the density.
    const uint32_t sheetDensityRow = FCatalog.GetWIDByDID(Did16(BD.CoverTypeCID));
    const long double sheetDensity = FCatalog.GetDataByDID(Did16(sheetDensityRow));
    // Wood density times the timber volume, plus the nails row's data times the nail count, plus
    // the sheet density times SheetVolume.
    BD.Weight = density * TimberVolume + nail * BD.Nail_Cnt + sheetDensity * SheetVolume;
    SummaryRow(FloatToShort(BD.Weight));
}

// ----- the 3D model -----

void CalculationI2::EmitSheets() {
    // In the model frame the inner space runs from 0 to L, W and H. The end sheets lie just past x
    // = 0 and x = L and the side sheets just past the y limits, while the roof and bottom sheets
    // cover the full outer plan at z = -c and z = H.
    const long double ct = c + t;
    const long double longSide = 2 * c + 2 * t + L;
    const long double wideSide = 2 * c + 2 * t + W;
    NamePart(QStringLiteral("Листы торцевых щитов"));
    PushBlock(L, 0, 0, c, W, H, SheetColor, tmDVP);
    PushBlock(-c, 0, 0, c, W, H, SheetColor, tmDVP);
    NamePart(QStringLiteral("Листы боковых щитов"));
    PushBlock(-ct, -c, 0, longSide, c, H, SheetColor, tmDVP);
    PushBlock(-ct, W, 0, longSide, c, H, SheetColor, tmDVP);
    NamePart(QStringLiteral("Листы крыши и дна"));
    PushBlock(-ct, -ct, -c, longSide, wideSide, c, SheetColor, tmDVP);
    PushBlock(-ct, -ct, H, longSide, wideSide, c, SheetColor, tmDVP);
}

void CalculationI2::EmitBaseCleats() {
    const long double ct = c + t;
    const long double longSide = 2 * c + 2 * t + L;
    const uint32_t k = BaseColor;
    // The end cleats sit outside the end sheets at the bottom (z 0) and the top (z H - b). The
    // side cleats run the full outer length, and the vertical cleats fill the H - 2 x b between
    // them.
    NamePart(QStringLiteral("Планка (Торцевая, гориз.)"));
    PushBlock(-ct, 0, 0, t, W, b, k, tmWood);
    PushBlock(L + c, 0, 0, t, W, b, k, tmWood);
    PushBlock(-ct, 0, H - b, t, W, b, k, tmWood);
    PushBlock(L + c, 0, H - b, t, W, b, k, tmWood);
    NamePart(QStringLiteral("Планка (Боковая, гориз.)"));
    PushBlock(-ct, -ct, 0, longSide, t, b, k, tmWood);
    PushBlock(-ct, -ct, H - b, longSide, t, b, k, tmWood);
    PushBlock(-ct, W + c, 0, longSide, t, b, k, tmWood);
    PushBlock(-ct, W + c, H - b, longSide, t, b, k, tmWood);
    NamePart(QStringLiteral("Планка (Торцевая и боковая, верт.)"));
    PushBlock(-ct, 0, b, t, b, H - 2 * b, k, tmWood);
    PushBlock(-ct, W - b, b, t, b, H - 2 * b, k, tmWood);
    PushBlock(L + c, 0, b, t, b, H - 2 * b, k, tmWood);
    PushBlock(L + c, W - b, b, t, b, H - 2 * b, k, tmWood);
}

void CalculationI2::EmitBelts() {
    // Nothing is drawn when belts are off or their count is 0.
    if (!BD.AddBelts || N == 0)
        return;
    const long double ct = c + t;
    const uint32_t k = BaseColor;
    const bool vertical = BeltTypeFromByte(BD.AddBeltType) == TBeltType::btVert;
    if (!vertical) {
        // Horizontal belts are spaced evenly between the lower and upper cleats: H 0.4, b 0.1, bw
        // 0.1 and N 1 give g = 0.05 and Zk = 0.15.
        const long double g = (H - 2 * b - N * bw) / (N + 1);
        // Types III and VI have corner cleats on the sides, so their side belts start b further
        // along and are 2 x b shorter.
        const long double X0 = TypeIIIorVI() ? b - ct : -ct;
        const long double len = TypeIIIorVI() ? 2 * t + 2 * c + L - 2 * b : 2 * t + 2 * c + L;
        NamePart(QStringLiteral("Пояс. Доски боковин"));
        for (int i = 1; i <= N; ++i) {
            const long double Zk = b + i * g + (i - 1) * bw;
            PushBlock(X0, W + c, Zk, len, bt, bw, k, tmWood);
            PushBlock(X0, -ct, Zk, len, bt, bw, k, tmWood);
        }
        NamePart(QStringLiteral("Пояс. Доски торцов"));
        for (int i = 1; i <= N; ++i) {
            const long double Zk = b + i * g + (i - 1) * bw;
            PushBlock(-c - bt, b, Zk, bt, W - 2 * b, bw, k, tmWood);
            PushBlock(L + c, b, Zk, bt, W - 2 * b, bw, k, tmWood);
        }
        return;
    }
    // Vertical belts are spread along the outer length, with C keeping the corner cleats of III
    // and VI clear. The roof and bottom belts use C2, which is non-zero only for VI.
    const long double C = TypeIIIorVI() ? 2 * b : 0;
    const long double g = (2 * t + L + 2 * c - C - N * bw) / (N + 1);
    NamePart(QStringLiteral("Пояс. Доски боковин"));
    for (int i = 1; i <= N; ++i) {
        const long double Xk = C / 2 - ct + i * g + (i - 1) * bw;
        PushBlock(Xk, W + c, b, bw, bt, H - 2 * b, k, tmWood);
        PushBlock(Xk, -ct, b, bw, bt, H - 2 * b, k, tmWood);
    }
    const long double C2 = Type() == TBoxType::btVI ? 2 * b : 0;
    const long double g2 = (2 * t + L + 2 * c - C2 - N * bw) / (N + 1);
    const long double J2 = 2 * t + W + 2 * c - C2;
    NamePart(QStringLiteral("Пояс. Крышки и дна"));
    for (int i = 1; i <= N; ++i) {
        const long double Xk = C2 / 2 - ct + i * g2 + (i - 1) * bw;
        PushBlock(Xk, C2 / 2 - ct, -(c + bt), bw, J2, bt, k, tmWood);
        PushBlock(Xk, C2 / 2 - ct, H + c, bw, J2, bt, k, tmWood);
    }
}

void CalculationI2::EmitRunners() {
    const uint16_t count = BD.LoaderCnt;
    if (!BD.AddLoader || count == 0)
        return;
    const long double ct = c + t;
    const long double e = RunnerEdge;
    // Type VI runners sit a board lower, below its bottom cleats.
    const long double Z0 = Type() == TBoxType::btVI ? -(c + lt + t) : -(c + lt);
    const long double across = 2 * t + 2 * c + W;
    const uint32_t k = BaseColor;
    NamePart(QStringLiteral("Доска под погрузчик"));
    // Two runners always stand RunnerEdge in from the ends, and any further runners are spread
    // between them.
    PushBlock(e - ct, -ct, Z0, b, across, lt, k, tmWood);
    PushBlock(t + c + L - e - b, -ct, Z0, b, across, lt, k, tmWood);
    if (count > 2) {
        const int n = count - 2;
        const long double g = (2 * t + L + 2 * c - (2 * b + 2 * e) - n * bw) / (n + 1);
        for (int i = 1; i <= n; ++i)
            PushBlock(e - ct + b + i * g + (i - 1) * b, -ct, Z0, b, across, lt, k, tmWood);
    }
}

void CalculationI2::EmitSideCleats() {
    // Only III and VI get these vertical corner cleats on the side faces.
    if (!TypeIIIorVI())
        return;
    const long double ct = c + t;
    const long double far = t + c + L - b;
    const uint32_t k = BaseColor;
    NamePart(QStringLiteral("Планка (Торцевая и боковая, верт.)"));
    PushBlock(-ct, W + c, b, b, t, H - 2 * b, k, tmWood);
    PushBlock(-ct, -ct, b, b, t, H - 2 * b, k, tmWood);
    PushBlock(far, W + c, b, b, t, H - 2 * b, k, tmWood);
    PushBlock(far, -ct, b, b, t, H - 2 * b, k, tmWood);
}

void CalculationI2::EmitTopBottomCleats() {
    const long double ct = c + t;
    const uint32_t k = BaseColor;
    // IV gets only cross cleats at the ends of the roof and bottom. VI gets full-length cleats
    // plus cross cleats 2 x b shorter that fit between them. II and III get neither.
    if (Type() == TBoxType::btIV) {
        const long double across = 2 * t + 2 * c + W;
        const long double far = L + c + t - b;
        NamePart(QStringLiteral("Планки крыши и дна по ширине"));
        PushBlock(-ct, -ct, -ct, b, across, t, k, tmWood);
        PushBlock(far, -ct, -ct, b, across, t, k, tmWood);
        PushBlock(-ct, -ct, H + c, b, across, t, k, tmWood);
        PushBlock(far, -ct, H + c, b, across, t, k, tmWood);
    } else if (Type() == TBoxType::btVI) {
        const long double across = 2 * c + 2 * t + W - 2 * b;
        const long double far = c + t + L - b;
        NamePart(QStringLiteral("Планки крыши и дна по ширине"));
        PushBlock(-ct, b - ct, -ct, b, across, t, k, tmWood);
        PushBlock(far, b - ct, -ct, b, across, t, k, tmWood);
        PushBlock(-ct, b - ct, H + c, b, across, t, k, tmWood);
        PushBlock(far, b - ct, H + c, b, across, t, k, tmWood);
        const long double along = 2 * c + L + 2 * t;
        const long double farY = c + t + W - b;
        NamePart(QStringLiteral("Планки крыши и дна по длине"));
        PushBlock(-ct, -ct, -ct, along, b, t, k, tmWood);
        PushBlock(-ct, farY, -ct, along, b, t, k, tmWood);
        PushBlock(-ct, -ct, H + c, along, b, t, k, tmWood);
        PushBlock(-ct, farY, H + c, along, b, t, k, tmWood);
    }
}

void CalculationI2::EmitHandles(long double h) {
    // The handles are centred on the height and placed outside the end cleats.
    const long double z = H / 2 - b / 2;
    NamePart(QStringLiteral("Деревянная ручка"));
    PushBlock(L + t + c, 0, z, h, W, b, BaseColor, tmWood);
    PushBlock(-(t + c) - h, 0, z, h, W, b, BaseColor, tmWood);
}

void CalculationI2::EmitTape() {
    const long double tw = BD.TapeTypeData;
    const long double tl = BD.TapeL;
    const bool typeIII = Type() == TBoxType::btIII;
    // On III the tape lies on the sheets; on the other types it also passes over the cleat
    // thickness t.
    const long double hb = typeIII ? 2 * c + H : 2 * c + H + 2 * t;
    const long double Z0 = typeIII ? -c : -(t + c);
    const long double Zb = typeIII ? -(tl + c) : -(t + tl + c);
    const long double Zt = typeIII ? H + c : H + t + c;
    // There are two bands, one near each end, and each band is made of two side strips, a bottom
    // strip and a top strip.
    const long double Xs[2] = {L + c + t / 2 - tw, -c - t / 2};
    const long double y0 = -(t + tl + c);
    const long double across = 2 * t + 2 * tl + 2 * c + W;
    NamePart(QStringLiteral("Лента"));
    for (long double X : Xs) {
        PushBlock(X, y0, Z0, tw, tl, hb, TapeColor, tmMetal);
        PushBlock(X, W + t + c, Z0, tw, tl, hb, TapeColor, tmMetal);
        PushBlock(X, y0, Zb, tw, across, tl, TapeColor, tmMetal);
        PushBlock(X, y0, Zt, tw, across, tl, TapeColor, tmMetal);
    }
}

void CalculationI2::EmitGlassine() {
    NamePart(QStringLiteral("Пергамин"));
    // A single block filling the inner space stands for the lining.
    PushBlock(0, 0, 0, L, W, H, GlassineColor, tmPergamin);
}
