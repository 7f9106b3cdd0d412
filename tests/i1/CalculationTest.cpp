// The calculation pass of the board panel boxes: the board fill rule, counts and rows, nails,
// the order and geometry of the 3D blocks, the belt rules and what a failure leaves behind.
#include "I1Fixture.h"

#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using I1::TBoxType;

// Checks the calculation pass of the board panel boxes through I1Bench. A test either calls
// Calculate, or calls PrepareForCalculation and then Calc directly, so that a raw value can be set
// between the two. It then reads the results table by row and column, the fields of TMinBoxData,
// and the blocks of bench.blocks by list index. Because the checks use indices, they pin the order
// in which blocks are emitted as well as their geometry. Eps is the float tolerance used for scene
// coordinates.
constexpr float Eps = 1e-4f;

// A block as stored: corner 10 x pos + 0.01, extent 10 x size − 0.01 (scene units).
void ExpectBlock(const TBoxObject& b, long double x, long double y, long double z, long double l,
                 long double w, long double h) {
    // Scene values are ten times the metre value. The corner is shifted by +0.01 and the extent
    // shortened by 0.01. For example, x = −0.05 is stored as −0.49 and l = 1.2 as 11.99.
    EXPECT_NEAR(b.XYZ.X, 10 * x + 0.01, Eps);
    EXPECT_NEAR(b.XYZ.Y, 10 * y + 0.01, Eps);
    EXPECT_NEAR(b.XYZ.Z, 10 * z + 0.01, Eps);
    EXPECT_NEAR(b.LWH.L, 10 * l - 0.01, Eps);
    EXPECT_NEAR(b.LWH.W, 10 * w - 0.01, Eps);
    EXPECT_NEAR(b.LWH.H, 10 * h - 0.01, Eps);
}

// Counts the blocks whose colour and material both match exactly.
int CountBlocks(const BlockList& m, uint32_t clr, TMaterial mat) {
    int n = 0;
    for (const TBoxObject& b : m.List())
        n += b.CLR == clr && b.Material == mat;
    return n;
}

// Any nonzero angle on any axis counts as rotated. Only braces and crosses are turned, so this
// counts them.
int CountRotated(const BlockList& m) {
    int n = 0;
    for (const TBoxObject& b : m.List())
        n += b.ANG.X != 0 || b.ANG.Y != 0 || b.ANG.Z != 0;
    return n;
}

TEST(I1Calculation, DefaultsOfTypeI1) {
    I1Bench bench(TBoxType::btI1);
    ASSERT_EQ(bench.Calculate(), 0) << qPrintable(bench.box->LastError());
    const I1::TMinBoxData& d = bench.D();
    EXPECT_TRUE(d.Calculated);
    EXPECT_TRUE(bench.box->Calculated());
    EXPECT_EQ(bench.currentBID, "I-1");
    // With the defaults, the side boards count 12, the lid and bottom boards count 7 each, and
    // BoardBottomCount is 11.
    EXPECT_EQ(+d.Board_Side_Cnt, 12);
    EXPECT_EQ(+d.Board_Top_Cnt, 7);
    EXPECT_EQ(+d.Board_Bottom_Cnt, 7);
    EXPECT_EQ(+d.BoardBottomCount, 11u);
    EXPECT_NEAR(d.LenMainBoard.get(), 1.2L, 1e-15L);
    EXPECT_EQ(+d.BeltsCntEx, 2);
    EXPECT_EQ(d.LoaderType.get(), 0.025L);
    EXPECT_EQ(d.FaceD.get(), 0.05L);
    // Nails: 48 + 16 + 48 + 14 + 14, belts 108, braces 48 + 48, fork-lift 14, handles 8,
    // tape 76, blinds 4.
    EXPECT_EQ(+d.Nail_Cnt, 446u);

    const QStringList names = {"Торцевая доска (верт.)",
                               "Торцевая доска (гориз.)",
                               "Доски торцевого щита",
                               "Доски бокового щита",
                               "Доски крышки",
                               "Доски дна",
                               "Пояс. Доски бокового щита",
                               "Пояс. Доски дна и/или крышки",
                               "Укосины/Кресты бокового щита",
                               "Укосины/Кресты торцевого щита",
                               "Доска под погрузчик",
                               "Деревянная ручка",
                               "-",
                               "Полоска",
                               "Лента",
                               "Жалюзи",
                               "Гвозди",
                               "-",
                               "Итого за материалы и комплектующие",
                               "Основная з/плата рабочих",
                               "Налоги",
                               "Эксплуатационные расходы",
                               "Себестоимость",
                               "Прибыль",
                               "Цена за один ящик без НДС",
                               "Цена за один ящик с НДС",
                               "Стоимость всех ящиков"};
    // The row names pin the table's order, including the "-" separator rows. RowOf and the column
    // checks below depend on this order.
    EXPECT_EQ(bench.Names(), names);
    // The first row reads thickness 0.025, width 0.1, length 0.56, a unit volume of 0.00161, and a
    // count of 4. The total volume is 4 × 0.00161 = 0.00644, and the cost is 6000 times that.
    EXPECT_EQ(bench.results.Row(0),
              QStringList({"Торцевая доска (верт.)", "0,02500", "0,10000", "0,56000", "0,00161",
                           "4", "0,00644", FloatToMoney(6000), FloatToMoney(6000 * 0.00644L)}));
    EXPECT_EQ(bench.results.Cell(2, 5), "12");
    EXPECT_EQ(bench.results.Cell(8, 5), "2");  // braces: 2 x 2 − 2
    EXPECT_EQ(bench.results.Cell(13, 5), "8"); // strips: 2 belts x 4
    // Row 12 is the first separator. Its column 6 carries the total volume M3 in five-decimal
    // form.
    EXPECT_EQ(bench.results.Cell(12, 6), FloatToStr5(d.M3));
    EXPECT_EQ(bench.results.Cell(16, 5), "446");
    EXPECT_EQ(bench.results.Cell(16, 6), "0,00380");
    // The weight is 550 times M3, plus 0.0038 for each of the 446 nails. EXPECT_EQ requires the
    // same order of operations as the code under test.
    EXPECT_EQ(d.Weight.get(), 550 * d.M3.get() + 0.0038L * 446);
    // After the pass, the last row of the table, the total for all boxes, is selected.
    EXPECT_EQ(bench.results.SelectedRow(), bench.results.RowCount() - 1);

    // The first print table holds the twelve body rows, sizes in millimetres.
    EXPECT_EQ(d.DOBOf[0].NextRow, 13);
    // NextRow 13 means twelve rows were written to the first print table. The second table stays
    // at its starting value 1, while the runner types reach 7 there.
    EXPECT_EQ(d.DOBOf[1].NextRow, 1);
    const auto& row0 = d.DOBOf[0].Rows.Cells[0];
    EXPECT_EQ(row0[1].toQString() + "|" + row0[2].toQString() + "|" + row0[3].toQString() + "|" +
                  row0[4].toQString(),
              "25|100|560|4");
    // Lengths in the print table are in millimetres with a space between thousands, so 1.2 m
    // prints as "1 200".
    EXPECT_EQ(d.DOBOf[0].Rows.Cells[3][3].toQString(), "1 200");

    // Outer sizes: belts add 2 x 25 mm, fork-lift boards 25 mm, wooden handles 2 x 20 mm.
    EXPECT_NEAR(d.BoxExW.get(), 0.7L, 1e-15L);
    EXPECT_NEAR(d.BoxExH.get(), 0.61L + 0.05L + 0.025L, 1e-15L);
    EXPECT_NEAR(d.BoxExL.get(), 1.24L, 1e-15L);
    // The tape length is twice 0.65 plus twice 0.61. ColorV, BoxExV and BoxV are surface areas
    // 2(ab + bc + ca) of the painted, outer and inner boxes: 0.61 × 0.65 × 1.2, 0.685 × 0.7 × 1.24
    // and 0.56 × 0.6 × 1.1.
    EXPECT_NEAR(d.TapeLen.get(), 2 * 0.65L + 2 * 0.61L, 1e-15L);
    EXPECT_NEAR(d.ColorV.get(), 2 * (0.61L * 0.65L + 0.65L * 1.2L + 0.61L * 1.2L), 1e-15L);
    EXPECT_NEAR(d.BoxExV.get(), 2 * (0.685L * 0.7L + 0.7L * 1.24L + 0.685L * 1.24L), 1e-15L);
    EXPECT_NEAR(d.BoxV.get(), 2 * (0.56L * 0.6L + 0.6L * 1.1L + 0.56L * 1.1L), 1e-15L);
}

TEST(I1Calculation, RecommendedBeltsGrowWithTheLength) {
    // (LM − 0.8 − c x 0.1) / c must not exceed 0.8 for the smallest c; then c + 2 belts.
    const std::pair<long double, int> cases[] = {{1.1L, 2}, {2.0L, 4}, {3.0L, 5}, {6.0L, 8}};
    // The four lengths give 2, 4, 5 and 8 belts, so the belt count grows with the length.
    for (const auto& [length, belts] : cases) {
        I1Bench bench(TBoxType::btI1);
        bench.D().BoxL = length;
        ASSERT_EQ(bench.Calculate(), 0);
        EXPECT_EQ(+bench.D().BeltsCntEx, belts) << double(length);
    }
}

TEST(I1Calculation, BlocksOfTheDefaultI1InTheirOrder) {
    I1Bench bench(TBoxType::btI1);
    ASSERT_EQ(bench.Calculate(), 0);
    const std::vector<TBoxObject>& b = bench.blocks.List();
    ASSERT_EQ(b.size(), 86u);
    // Each translation component is minus half of ten times an inner size, which centres the
    // model: 1.1 gives −5.5, 0.6 gives −3.0 and 0.56 gives −2.8.
    EXPECT_NEAR(bench.blocks.TRS.X, -5.5f, Eps);
    EXPECT_NEAR(bench.blocks.TRS.Y, -3.0f, Eps);
    EXPECT_NEAR(bench.blocks.TRS.Z, -2.8f, Eps);

    // Near wall: full board flush with the top, the ripped board of 0.06 below it, then four.
    ExpectBlock(b[0], -0.05L, -0.025L, 0.46L, 1.2L, 0.025L, 0.1L);
    // Each row of a wall is a pair of blocks: a long wall board along x, then an end board across
    // y at x = −0.025. The rows go downward from z 0.46 to 0.4 (the ripped row) and then 0.3.
    ExpectBlock(b[1], -0.025L, 0, 0.46L, 0.025L, 0.6L, 0.1L);
    ExpectBlock(b[2], -0.05L, -0.025L, 0.4L, 1.2L, 0.025L, 0.06L);
    ExpectBlock(b[3], -0.025L, 0, 0.4L, 0.025L, 0.6L, 0.06L);
    ExpectBlock(b[10], -0.05L, -0.025L, 0.3L, 1.2L, 0.025L, 0.1L);
    // Each wall takes twelve blocks (six row pairs), so the far wall at y 0.6 begins at index 12,
    // and the bottom begins at index 24.
    ExpectBlock(b[12], -0.05L, 0.6L, 0.46L, 1.2L, 0.025L, 0.1L); // far wall
    ExpectBlock(b[13], 1.1L, 0, 0.46L, 0.025L, 0.6L, 0.1L);
    ExpectBlock(b[24], -0.05L, 0.525L, -0.025L, 1.2L, 0.1L, 0.025L); // bottom, full board
    ExpectBlock(b[31], -0.05L, 0.525L, 0.56L, 1.2L, 0.1L, 0.025L);   // lid

    // Two belts on a 1.2 m box stand 0.3 from the ends: fork-lift board, upright, across.
    ExpectBlock(b[38], 0.25L, -0.05L, -0.075L, 0.1L, 0.7L, 0.025L);
    ExpectBlock(b[39], 0.25L, -0.05L, -0.025L, 0.1L, 0.025L, 0.61L);
    ExpectBlock(b[40], 0.25L, -0.05L, -0.05L, 0.1L, 0.7L, 0.025L);
    // Strips are 0.02 wide, 0.0019 thick and 0.2 long. They take their own colour and the metal
    // material.
    ExpectBlock(b[41], 0.29L, -0.05L, 0.61L, 0.02L, 0.2L, 0.0019L); // first corner strip
    EXPECT_EQ(b[41].CLR, 0x757578u);
    EXPECT_EQ(b[41].Material, tmMetal);
    ExpectBlock(b[54], 0.75L, -0.05L, -0.025L, 0.1L, 0.025L, 0.61L);

    // One diagonal brace per bay and side, tilted towards the next belt.
    const TBoxObject& brace = b[49];
    // e is the bay between belts, (1.2 − 0.8) / 1 = 0.4, and h is the belt height 0.61. dd
    // shortens the diagonal by 0.01, the square of the 0.1 brace width. For these values q ≈
    // 0.7294 and dd ≈ 0.7225. The factor converts radians to degrees.
    const long double e = (1.2L - 0.8L) / 1, h = 0.61L;
    const long double dd = std::sqrt(e * e + h * h - 0.01L), q = std::sqrt(e * e + h * h);
    const long double A = (std::asin(e / q) - std::asin(dd / q)) * 57.295779513082320877L;
    EXPECT_NEAR(brace.LWH.H, 10 * dd - 0.01, Eps);
    EXPECT_NEAR(brace.ANG.X, 180, Eps);
    EXPECT_NEAR(brace.ANG.Y, 90 - A, 1e-3);
    // The brace starts at x 0.35, just past the first belt's board (0.25 + 0.1). It sits 0.025 +
    // 0.002 inside the wall face at −0.05.
    EXPECT_NEAR(brace.XYZ.X, 10 * 0.35 + 0.01, Eps);
    EXPECT_NEAR(brace.XYZ.Y, 10 * (-0.05 + 0.025 + 0.002) + 0.01, Eps);
    EXPECT_EQ(CountRotated(bench.blocks), 4); // two side braces, two end braces

    ExpectBlock(b[66], -0.05L, 0, 0, 0.025L, 0.1L, 0.56L);  // end-frame planks after their row
    ExpectBlock(b[76], 1.15L, 0, 0.23L, 0.02L, 0.6L, 0.1L); // wooden handle, far end
    EXPECT_EQ(b[85].CLR, 0xCDCDD2u);                        // the last tape loop
}

// The first case gives exactly four boards of 0.125 in 0.5, yet each wall still has 10 blocks: the
// ripped row is emitted with height 0. The second case is a 0.05 high wall under one 0.1 board.
// The full board is set at −0.05 so that its top is flush with 0.05, and a 0.05 ripped row
// follows.
TEST(I1Calculation, WallFillOfWholeAndShortHeights) {
    struct Case {
        const char* what;
        long double boardW, height;
        int wallBlocksPerSide;
        long double rippedH, fullZ;
    };
    const Case cases[] = {
        {"whole number of boards", 0.125L, 0.5L, 10, 0, 0.375L},
        {"below one board", 0.1L, 0.05L, 4, 0.05L, -0.05L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        I1Bench bench(TBoxType::btI1);
        bench.D().BoardW = c.boardW;
        bench.D().BoxH = c.height;
        ASSERT_EQ(bench.Calculate(), 0);
        const std::vector<TBoxObject>& b = bench.blocks.List();
        EXPECT_NEAR(b[0].XYZ.Z, 10 * c.fullZ + 0.01, Eps);
        EXPECT_NEAR(b[2].LWH.H, 10 * c.rippedH - 0.01, Eps);  // pushed even at width 0
        // Index wallBlocksPerSide is the first far-wall block, at y 0.6. The block just before it
        // is the near wall's last end board, at y 0.
        EXPECT_NEAR(b[c.wallBlocksPerSide].XYZ.Y, 6.01, Eps); // the far wall follows
        EXPECT_NEAR(b[c.wallBlocksPerSide - 1].XYZ.Y, 0.01, Eps);
    }
}

TEST(I1Calculation, SlattedWallsShareTheGapEvenly) {
    I1Bench bench(TBoxType::btI2);
    ASSERT_EQ(bench.Calculate(), 0);
    const std::vector<TBoxObject>& b = bench.blocks.List();
    // (0.05 + 0.56) / 0.15 gives four boards; the gap (0.56 − 0.4) / 3.
    const long double g = (0.56L - 0.4L) / 3;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(b[2 * k].XYZ.Z, 10 * k * (0.1 + g) + 0.01, Eps) << k;
    EXPECT_NEAR(b[8].XYZ.Y, 6.01, Eps);
    EXPECT_EQ(+bench.D().Board_Side_Cnt, 2 * 4);

    // A span of one board puts it at the start instead of dividing by zero.
    I1Bench one(TBoxType::btI2);
    // A 0.12 height holds a single board, so its pair of blocks is the whole near wall and index 2
    // is already the far wall.
    one.D().BoxH = 0.12L;
    ASSERT_EQ(one.Calculate(), 0);
    EXPECT_NEAR(one.blocks.List()[0].XYZ.Z, 0.01, Eps);
    EXPECT_NEAR(one.blocks.List()[2].XYZ.Y, 6.01, Eps);
}

// The choice is set after PrepareForCalculation, so the raw value reaches Calc, including the
// out-of-range 7 and −1. Choices 0 to 3 give heights in steps of 0.025, and the out-of-range ones
// give 0.025.
TEST(I1Calculation, ForkLiftHeightByChoice) {
    const std::pair<int32_t, long double> cases[] = {{0, 0.025L}, {1, 0.05L},  {2, 0.075L},
                                                     {3, 0.1L},   {7, 0.025L}, {-1, 0.025L}};
    I1Bench bench(TBoxType::btI1);
    ASSERT_TRUE(bench.box->PrepareForCalculation());
    for (const auto& [choice, height] : cases) {
        bench.D().LoaderTypeCID = choice;
        ASSERT_EQ(bench.box->Calc(), 0);
        EXPECT_EQ(bench.D().LoaderType.get(), height) << choice;
        // Column 1 of the fork-lift row shows the chosen height, formatted in five-decimal form.
        EXPECT_EQ(bench.results.Cell(bench.RowOf("Доска под погрузчик"), 1), FloatToStr5(height));
    }
}

TEST(I1Calculation, RunnerTypesHaveNoBottomBoardsNorLowBeltPartsNorForkLift) {
    for (TBoxType type : {TBoxType::btI3, TBoxType::btI4}) {
        SCOPED_TRACE(static_cast<int>(type));
        I1Bench bench(type);
        ASSERT_EQ(bench.Calculate(), 0) << qPrintable(bench.box->LastError());
        const QStringList names = bench.Names();
        EXPECT_FALSE(names.contains("Доски дна"));
        EXPECT_FALSE(names.contains("Доска под погрузчик"));
        EXPECT_TRUE(names.contains("Поперечины (внутренний брус)"));
        EXPECT_EQ(bench.results.Cell(bench.RowOf("Пояс. Доски дна и/или крышки"), 5), "2");
        EXPECT_EQ(bench.results.Cell(bench.RowOf("Полоска"), 5), "4");
        // Each of the two belts carries four corner strips.
        EXPECT_EQ(CountBlocks(bench.blocks, 0x757578, tmMetal), 2 * 4);
        // With TimberInCnt 0 this count falls to 4, so two of these six blocks follow the inner
        // runners.
        EXPECT_EQ(CountBlocks(bench.blocks, 0xFDFDFD, tmDVP), 2 + 2 + 2);
        EXPECT_EQ(bench.D().DOBOf[1].NextRow, 7);
        // The floor deck is tight whatever the gap: 11 full boards of 0.1 across the width.
        int deck = 0;
        // The deck boards are found by their scene sizes: 0.99 is 0.1 m, 5.99 is 0.6 m and 0.24 is
        // 0.025 m.
        for (const TBoxObject& b : bench.blocks.List())
            deck += std::fabs(b.LWH.L - 0.99f) < Eps && std::fabs(b.LWH.W - 5.99f) < Eps &&
                    std::fabs(b.LWH.H - 0.24f) < Eps;
        EXPECT_EQ(deck, 11);
    }
    I1Bench bench(TBoxType::btI3);
    ASSERT_EQ(bench.Calculate(), 0);
    EXPECT_EQ(bench.blocks.Count(), 101);
    EXPECT_EQ(+bench.D().Board_Side_Cnt, 2 * 6); // (0.56 + 0.025) / 0.1
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Доски (Настил)"), 5), "11");
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Доски (Подполозные, крайние)"), 5), "8");
    // The outer height of a runner type adds 0.125 and 0.05 to the 0.61 body.
    EXPECT_NEAR(bench.D().BoxExH.get(), 0.61L + 0.125L + 0.05L, 1e-15L);
}

TEST(I1Calculation, NoInnerRunnersMeansNoBoardsUnderThem) {
    I1Bench bench(TBoxType::btI3);
    bench.D().TimberInCnt = 0;
    ASSERT_EQ(bench.Calculate(), 0);
    EXPECT_EQ(CountBlocks(bench.blocks, 0xFDFDFD, tmDVP), 4);
    int underRunner = 0;
    for (const TBoxObject& b : bench.blocks.List())
        underRunner += std::fabs(b.LWH.L - 2.99f) < Eps && std::fabs(b.LWH.H - 0.24f) < Eps;
    EXPECT_EQ(underRunner, 2 * 4);
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Полозья (внутренний брус)"), 5), "0");
    // Each of the two inner runners removes five blocks: the runner itself and its four boards.
    EXPECT_EQ(bench.blocks.Count(), 101 - 2 * 5);
}

TEST(I1Calculation, BeltsOffDropBracingForkLiftAndStrips) {
    I1Bench bench(TBoxType::btI1);
    bench.D().AddBelts = false;
    ASSERT_EQ(bench.Calculate(), 0);
    const QStringList names = bench.Names();
    for (const char* gone : {"Пояс. Доски бокового щита", "Укосины/Кресты бокового щита",
                             "Укосины/Кресты торцевого щита", "Доска под погрузчик", "Полоска"})
        EXPECT_FALSE(names.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_EQ(CountRotated(bench.blocks), 0);
    EXPECT_EQ(CountBlocks(bench.blocks, 0x757578, tmMetal), 0);
    // Without belts the nails drop by 108 for the belts, 48 + 48 for the braces and 14 for the
    // fork-lift boards, giving 228.
    EXPECT_EQ(+bench.D().Nail_Cnt, 446u - 108 - 48 - 48 - 14);
}

TEST(I1Calculation, CrossesDoubleTheBracing) {
    I1Bench bench(TBoxType::btI1);
    bench.D().SSideType = 1;
    bench.D().SFaceType = 1;
    ASSERT_EQ(bench.Calculate(), 0);
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Укосины/Кресты бокового щита"), 5), "4");
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Укосины/Кресты торцевого щита"), 5), "4");
    // Crosses double the bracing, so there are twice the turned blocks and 48 more nails on each
    // of the side and end walls.
    EXPECT_EQ(CountRotated(bench.blocks), 8);
    EXPECT_EQ(+bench.D().Nail_Cnt, 446u + 48 + 48);

    // Side crosses of the first bay: rising from the bottom, then falling from the top, near
    // side then far side; the belts stand 0.3 from the ends, 0.4 apart.
    const std::vector<TBoxObject>& b = bench.blocks.List();
    // Four extra side braces raise the default 86 blocks to 90, and they shift the later indices.
    ASSERT_EQ(b.size(), 90u);
    const long double e = 0.4L, h = 0.61L;
    const long double d = std::sqrt(e * e + h * h - 0.01L), q = std::sqrt(e * e + h * h);
    const long double A = (std::asin(e / q) - std::asin(d / q)) * 57.295779513082320877L;
    struct Brace {
        int index;
        long double x, y, z, ay, az;
    };
    // A falling brace starts at z 0.585 and is turned by 180 about z. The near-side braces sit at
    // y −0.023 and −0.048, and the far-side braces at 0.648 and 0.623.
    const Brace braces[] = {{49, 0.35L, -0.023L, -0.025L, 90 - A, 0},
                            {50, 0.35L, -0.048L, 0.585L, A + 90, 180},
                            {53, 0.35L, 0.648L, -0.025L, 90 - A, 0},
                            {54, 0.35L, 0.623L, 0.585L, A + 90, 180}};
    for (const Brace& c : braces) {
        SCOPED_TRACE(c.index);
        ExpectBlock(b[c.index], c.x, c.y, c.z, 0.1L, 0.025L, d);
        EXPECT_NEAR(b[c.index].ANG.X, 180, 1e-3);
        EXPECT_NEAR(b[c.index].ANG.Y, c.ay, 1e-3);
        EXPECT_NEAR(b[c.index].ANG.Z, c.az, 1e-3);
    }

    // End crosses after the eight end-frame planks: far wall, near wall, then both again.
    const long double D = std::sqrt(0.36L * 0.36L + 0.4L * 0.4L + 0.01L);
    const long double B = std::asin(0.36L / D) * 57.295779513082320877L;
    const Brace ends[] = {{76, 1.124L, 0.1L, 0.05L, B, 0},
                          {77, -0.049L, 0.1L, 0.05L, B, 0},
                          {78, 1.124L, 0.55L, 0.15L, 180 - B, 0},
                          {79, -0.049L, 0.55L, 0.15L, 180 - B, 0}};
    for (const Brace& c : ends) {
        SCOPED_TRACE(c.index);
        ExpectBlock(b[c.index], c.x, c.y, c.z, 0.025L, D + 0.05L, 0.1L);
        EXPECT_NEAR(b[c.index].ANG.X, c.ay, 1e-3); // turned about the length only
        EXPECT_EQ(b[c.index].ANG.Y, 0);
        EXPECT_EQ(b[c.index].ANG.Z, 0);
    }
}

TEST(I1Calculation, WoodenAndBoughtHandles) {
    struct Case {
        bool wooden;
        const char* row;
        unsigned nails;
        int blocks;
    };
    // Bought handles drop the 8 handle nails, add 4 nails, remove the two handle blocks (86 to 84)
    // and keep the outer length at 1.2 instead of 1.24.
    const Case cases[] = {{true, "Деревянная ручка", 446, 86},
                          {false, "Ручки \"Металлические\"", 446 - 8 + 4, 84}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        I1Bench bench(TBoxType::btI1);
        bench.D().BrdHandls = c.wooden;
        ASSERT_EQ(bench.Calculate(), 0) << qPrintable(bench.box->LastError());
        const int r = bench.RowOf(QString::fromUtf8(c.row));
        ASSERT_GE(r, 0);
        EXPECT_EQ(bench.results.Cell(r, 5), "2");
        EXPECT_EQ(+bench.D().Nail_Cnt, c.nails);
        EXPECT_EQ(bench.blocks.Count(), c.blocks);
        EXPECT_NEAR(bench.D().BoxExL.get(), c.wooden ? 1.24L : 1.2L, 1e-15L);
    }
}

TEST(I1Calculation, OptionalItemsAndTheirNails) {
    I1Bench bench(TBoxType::btI1);
    I1::TMinBoxData& d = bench.D();
    d.AddGlassine = true;
    d.AddColor = true;
    d.IDColor = 4;
    d.AddLock = true;
    d.Lock_Cnt = 3;
    d.AddHinge = true;
    d.Hinge_Cnt = 2;
    d.Blind_Cnt = 2;
    d.AddBox = true;
    d.AddLogements = true;
    d.DataLogements = 1234.5L;
    ASSERT_EQ(bench.Calculate(), 0);
    // Glassine is costed on BoxV and paint on ColorV, both shown in five-decimal form in column 5.
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Пергамин"), 5), FloatToStr5(d.BoxV));
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Покраска"), 5), FloatToStr5(d.ColorV));
    // Three locks cost 3 × 100.
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Замок"), 8), FloatToMoney(3 * 100));
    EXPECT_EQ(bench.results.Cell(bench.RowOf("Петли"), 5), "2");
    // The Ложементы row fills only the money column, which takes DataLogements as it was entered.
    EXPECT_EQ(bench.results.Row(bench.RowOf("Ложементы")),
              QStringList({"Ложементы", "", "", "", "", "", "", "", FloatToMoney(1234.5L)}));
    // Together the optional items add 18 nails to the default 446.
    EXPECT_EQ(+d.Nail_Cnt, 446u + 12 + 4 + 2);
    // Painted wood, the bars one shade darker, the liner inside.
    EXPECT_EQ(bench.blocks.List()[0].CLR, 0x505050u);
    // The liner is a single block with its own colour and the pergamin material.
    EXPECT_EQ(CountBlocks(bench.blocks, 0x666666, tmPergamin), 1);
}

TEST(I1Calculation, MissingCatalogRowEndsThePassWhereItIsRead) {
    struct Case {
        int32_t did;
        const char* lastRow;
    };
    const Case cases[] = {
        {44, "Доска под погрузчик"},
        {59, "Гвозди"},
        {34, "Итого за материалы и комплектующие"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        // CatalogWithout drops one catalog entry. The pass fails when it first reads that entry,
        // so the last table row shows how far it got.
        I1Bench bench(TBoxType::btI1, CatalogWithout(c.did));
        // LastCost is set before the pass and still reads 99 after it, so a failed pass leaves it
        // unchanged.
        bench.D().LastCost = 99;
        ASSERT_TRUE(bench.box->PrepareForCalculation());
        EXPECT_EQ(bench.box->Calc(), -1);
        EXPECT_FALSE(bench.box->Calculated());
        EXPECT_FALSE(bench.D().Calculated);
        // The error message names the missing ID.
        EXPECT_EQ(bench.box->LastError(), "Нет элемента под ID " + QString::number(c.did));
        EXPECT_EQ(bench.Names().last(), QString::fromUtf8(c.lastRow));
        EXPECT_EQ(bench.D().LastCost.get(), 99);
    }
}

TEST(I1Calculation, CorruptStoredValuesNeitherCrashNorHang) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        const char* what;
        TBoxType type;
        void (*spoil)(I1::TMinBoxData&, long double, long double);
        // For each spoiled value the table fixes the outcome: 0 or −1. Zero, tiny or huge sizes
        // and counts give −1. NaN height, one or no belts, and a negative gap still complete.
        int expected; // what Calc returns: 0, or -1 with a message
    };
    const Case cases[] = {
        {"zero board width", TBoxType::btI1,
         [](I1::TMinBoxData& d, long double, long double) { d.BoardW = 0; }, -1},
        {"NaN height", TBoxType::btI2,
         [](I1::TMinBoxData& d, long double n, long double) { d.BoxH = n; }, 0},
        {"infinite length", TBoxType::btI3,
         [](I1::TMinBoxData& d, long double, long double i) { d.BoxL = i; },
         -1}, // the model would be too large
        {"one belt", TBoxType::btI1,
         [](I1::TMinBoxData& d, long double, long double) { d.BeltsCnt = 1; }, 0},
        {"no belts", TBoxType::btI4,
         [](I1::TMinBoxData& d, long double, long double) { d.BeltsCnt = 0; }, 0},
        {"huge runner counts", TBoxType::btI4,
         [](I1::TMinBoxData& d, long double, long double) {
             d.TimberInCnt = 65535;
             d.BoardBottomC = 65535;
         },
         -1},
        {"tiny boards", TBoxType::btI1,
         [](I1::TMinBoxData& d, long double, long double) { d.BoardW = 1e-12L; }, -1},
        {"negative gap", TBoxType::btI2,
         [](I1::TMinBoxData& d, long double, long double) { d.SpanSize = -0.5L; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        I1Bench bench(c.type);
        ASSERT_TRUE(bench.box->PrepareForCalculation());
        // The spoil is applied after PrepareForCalculation, so these values reach Calc without
        // being refused there.
        c.spoil(bench.D(), nan, inf);
        const int rc = bench.box->Calc();
        EXPECT_EQ(rc, c.expected) << qPrintable(bench.box->LastError());
        // The model stays under 200000 blocks whatever the outcome.
        EXPECT_LE(bench.blocks.Count(), 200000);
        // LastError is empty exactly when Calc returned 0.
        EXPECT_EQ(bench.box->LastError().isEmpty(), rc == 0);
    }
}

} // namespace

namespace {

// Stored records of random bytes: the pass ends (done or failed) with a bounded model.
TEST(I1Calculation, RandomStoredRecordsEndCleanly) {
    I1Bench bench(TBoxType::btI1);
    uint32_t seed = 12345;
    auto next = [&seed] {
        // This linear congruential step uses a fixed seed, so all 300 blobs are the same on every
        // run. The top byte of each step becomes the next byte of the blob.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<char>(seed >> 24);
    };
    int done = 0;
    for (int i = 0; i < 300; ++i) {
        QByteArray blob(40192, 0);
        for (char& c : blob)
            c = next();
        // SetRecordBytes overwrites the whole design with the random bytes.
        bench.box->SetRecordBytes(blob);
        // On odd iterations the catalog choices are reset to values the bench's catalog holds, so
        // those passes can reach the end.
        if (i % 2) { // keep the catalog choices valid so the pass runs to its end
            I1::TMinBoxData& d = bench.D();
            d.BoardTypeCID = 15;
            d.PoloskaTypeCID = 27;
            d.TapeTypeCID = 25;
            d.NailsTypeCID = 23;
            d.LockTypeCID = 6;
            d.HandlsTypeCID = 0;
        }
        const int rc = bench.box->Calc();
        ASSERT_TRUE(rc == 0 || rc == -1);
        ASSERT_LE(bench.blocks.Count(), 200000);
        done += rc == 0;
    }
    // At least one random record must calculate fully, so the pass is exercised past its early
    // checks.
    EXPECT_GT(done, 0);
}

} // namespace

namespace {

TEST(I1Calculation, SizeThatCannotBeReadBackLeavesItsPrintCellsEmpty) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* what;
        bool faceNaN;
        const char* cells; // thickness|width|length|count of the first print row
    };
    const Case cases[] = {
        {"undefined height", false, "25|100||4"},
        {"undefined plank thickness", true, "|||4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        I1Bench bench(TBoxType::btI1);
        ASSERT_TRUE(bench.box->PrepareForCalculation());
        if (c.faceNaN) {
            bench.D().OwnerFaceBoardLCheck = true;
            bench.D().OwnerFaceBoardL = nan;
        } else {
            bench.D().BoxH = nan;
        }
        // The return value is not checked, because the print row is written before the pass ends
        // either way.
        bench.box->Calc();
        ASSERT_GE(bench.results.RowCount(), 1);
        const auto& row = bench.D().DOBOf[0].Rows.Cells[0];
        EXPECT_EQ(row[0].toQString(), "Торцевая доска (верт.)");
        // A NaN height empties only the length cell. A NaN plank thickness empties thickness,
        // width and length. The count of 4 remains in both cases.
        EXPECT_EQ(row[1].toQString() + "|" + row[2].toQString() + "|" + row[3].toQString() + "|" +
                      row[4].toQString(),
                  c.cells);
    }
}

} // namespace

namespace {

TEST(I1Calculation, BeltsEvenlySpacedOrHeldFromTheEnds) {
    struct Case {
        long double length;
        long double first, second; // X of the two belts
    };
    // 1.2 m boards: (1.2 − 0.2) / 3 > 0.3, so 0.3 from the ends; 0.7 m: even spacing of 0.5 / 3.
    const Case cases[] = {{1.1L, 0.25L, 0.75L},
                          {0.6L, -0.05L + 0.5L / 3, -0.05L + 0.5L / 3 + 0.1L + 0.5L / 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.length));
        I1Bench bench(TBoxType::btI1);
        bench.D().BoxL = c.length;
        ASSERT_EQ(bench.Calculate(), 0);
        const std::vector<TBoxObject>& b = bench.blocks.List();
        // b[39] and b[54] are the uprights of the first and second belts. For length 0.6 the first
        // stands at −0.05 + 0.1667 ≈ 0.1167, and the second 0.1 + 0.1667 further on, at ≈ 0.3833.
        EXPECT_NEAR(b[39].XYZ.X, 10 * c.first + 0.01, Eps);
        EXPECT_NEAR(b[54].XYZ.X, 10 * c.second + 0.01, Eps);
    }
}

TEST(I1Calculation, CornerStripsOfTheFirstBelt) {
    // Legs of 200 mm over the belt's four outer corners: the lid and bottom legs first, then
    // the upright legs below, then above.
    I1Bench bench(TBoxType::btI1);
    ASSERT_EQ(bench.Calculate(), 0);
    const std::vector<TBoxObject>& b = bench.blocks.List();
    ASSERT_EQ(b.size(), 86u);
    // a is the strip width, s its thickness and G the leg length. x 0.29 centres the 0.02 strip on
    // the 0.1 belt that starts at 0.25.
    const long double a = 0.02L, s = 0.0019L, G = 0.2L, x = 0.29L;
    struct Strip {
        long double y, z, w, h;
    };
    // The legs at z −0.0519 lie below the bottom by the thickness s (−0.05 − 0.0019). The legs at
    // y 0.45 end at 0.65 (0.45 + G).
    const Strip strips[] = {{-0.05L, 0.61L, G, s},      {-0.05L, -0.0519L, G, s},
                            {0.45L, 0.61L, G, s},       {0.45L, -0.0519L, G, s},
                            {-0.0519L, -0.0519L, s, G}, {0.65L, -0.0519L, s, G},
                            {-0.0519L, 0.4119L, s, G},  {0.65L, 0.4119L, s, G}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        ExpectBlock(b[41 + i], x, strips[i].y, strips[i].z, a, strips[i].w, strips[i].h);
        EXPECT_EQ(b[41 + i].CLR, 0x757578u);
        EXPECT_EQ(b[41 + i].Material, tmMetal);
    }
}

TEST(I1Calculation, TapeLoopsAroundBothEnds) {
    // Tape 20 x 2 mm: two uprights and two loops at each end wall, far end first; on runners
    // the tape starts at the floor instead of under the bottom boards.
    struct Case {
        TBoxType type;
        long double farX, z0, height, lowZ;
    };
    const Case cases[] = {{TBoxType::btI1, 1.1025L, -0.025L, 0.61L, -0.027L},
                          {TBoxType::btI3, 1.3025L, 0, 0.585L, -0.002L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        I1Bench bench(c.type);
        ASSERT_EQ(bench.Calculate(), 0);
        const std::vector<TBoxObject>& b = bench.blocks.List();
        ASSERT_GE(b.size(), 8u);
        // The tape blocks are always the last eight: four at the far end, then four at the near
        // end.
        const size_t first = b.size() - 8;
        for (int u = 0; u < 2; ++u) {
            const long double x = u == 0 ? c.farX : -0.0225L;
            const TBoxObject* t = &b[first + 4 * u];
            ExpectBlock(t[0], x, -0.027L, c.z0, 0.02L, 0.002L, c.height);
            ExpectBlock(t[1], x, 0.625L, c.z0, 0.02L, 0.002L, c.height);
            // A loop spans 0.654 across y: from −0.027 to 0.625, plus the 0.002 upright.
            ExpectBlock(t[2], x, -0.027L, c.lowZ, 0.02L, 0.654L, 0.002L);
            ExpectBlock(t[3], x, -0.027L, 0.585L, 0.02L, 0.654L, 0.002L);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(t[i].CLR, 0xCDCDD2u);
                EXPECT_EQ(t[i].Material, tmMetal);
            }
        }
    }
}

TEST(I1Calculation, OuterHeightOfRunnerTypesAddsTheSkidPartsInTurn) {
    // Sizes where (H + 0.05) + 0.035 and H + (0.05 + 0.035) differ in the last bit.
    I1Bench bench(TBoxType::btI3);
    I1::TMinBoxData& d = bench.D();
    d.AddBelts = false;
    d.BoxH = 0.1L;
    d.TimberOutH = 0.05L;
    d.BoardBottomH = 0.035L;
    ASSERT_EQ(bench.Calculate(), 0);
    const long double BL = 0.025L, H0 = 0.1L, TOH = 0.05L, BBH = 0.035L;
    const long double exH = BL + BL + H0 + TOH + BBH;
    const long double exW = 2 * BL + 0.6L, exL = 2 * BL + 2 * BL + (1.1L + 2 * 0.1L);
    // Long double addition is not associative, so the exact EXPECT_EQ holds only if BoxExH is
    // summed in this order.
    ASSERT_NE(exH, BL + BL + H0 + (TOH + BBH)); // the case tells the two orders apart
    EXPECT_EQ(d.BoxExH.get(), exH);
    // ColorV and TapeLen must use the same outer height, so they compare exactly as well.
    EXPECT_EQ(d.ColorV.get(), 2 * (exH * exW + exW * exL + exH * exL));
    EXPECT_EQ(d.TapeLen.get(), 2 * exW + 2 * exH);
}

TEST(I1Calculation, CrossBarsRunnersAndTheirBoards) {
    I1Bench bench(TBoxType::btI3);
    ASSERT_EQ(bench.Calculate(), 0);
    const std::vector<TBoxObject>& b = bench.blocks.List();
    const long double TOL = 1.1L + 0.2L + 0.05L + 2 * (long double)0.025f;
    // TOL ≈ 1.4, so four 0.3 boards leave five equal gaps of w ≈ 0.04.
    const long double w = (TOL - 4 * 0.3L) / 5; // gap between under-runner boards
    // After 24 wall blocks, 7 lid boards and 12 floor deck boards.
    ExpectBlock(b[43], 1.2L, 0, 0, 0.1L, 0.6L, 0.1L); // far cross bar
    ExpectBlock(b[44], 0, 0, 0, 0.1L, 0.6L, 0.1L);    // near cross bar
    EXPECT_EQ(b[43].Material, tmDVP);
    ExpectBlock(b[45], -0.05L, -0.025L, -0.1L, TOL, 0.1L, 0.1L); // near outer runner
    ExpectBlock(b[46], w - 0.05L, -0.025L, -0.125L, 0.3L, 0.1L, 0.025L);
    ExpectBlock(b[47], 0.3L + 2 * w - 0.05L, -0.025L, -0.125L, 0.3L, 0.1L, 0.025L);
    EXPECT_EQ(b[46].Material, tmWood);
    ExpectBlock(b[50], -0.05L, 0.525L, -0.1L, TOL, 0.1L, 0.1L); // far outer runner
    // Inner runners share the width left between the outer ones: gaps of 0.1.
    ExpectBlock(b[55], -0.05L, 0.15L, -0.1L, TOL, 0.1L, 0.1L);
    ExpectBlock(b[56], w - 0.05L, 0.15L, -0.125L, 0.3L, 0.1L, 0.025L);
    ExpectBlock(b[60], -0.05L, 0.35L, -0.1L, TOL, 0.1L, 0.1L);
    // Boards under a runner follow each other at a pitch of 0.3 + w. The fourth board under the
    // second inner runner starts at 3 × (0.3 + w) + w − 0.05.
    ExpectBlock(b[64], 3 * (0.3L + w) + w - 0.05L, 0.35L, -0.125L, 0.3L, 0.1L, 0.025L);
    // b[65] is 0.61 high, the height of the first belt upright, so the runner parts end at index
    // 64.
    EXPECT_NEAR(b[65].LWH.H, 10 * 0.61 - 0.01, Eps); // the first belt upright follows
}

} // namespace
