// The parts list, sizes, totals and cost lines of a plywood box on cleats.
#include "I2Fixture.h"

#include "families/i2/CalculationI2.h"
#include "model/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using i2test::BoxRig;

// This is the tolerance for sizes and volumes computed in long double. It is far finer than the
// five decimals the result rows print.
constexpr long double Eps = 1e-12L;

TEST(I2CalculationTest, BareTypeII1RowsSizesAndTotals) {
    BoxRig rig("II-1");
    rig.Bare();
    rig.Sized();
    ASSERT_EQ(rig.Calculate(), 0) << rig.box->LastError().toStdString();
    const auto& D = rig.D();

    EXPECT_NEAR(D.CoverDepth, 0.004L, Eps); // the first sheet of the catalog, 4 mm
    // The outer length is 1.2 + 2 × 0.004 sheet + 2 × 0.025 cleat = 1.258, and the width is 0.81 +
    // 0.058 = 0.868. The height of II-1 adds only the two sheets, 0.21 + 0.008 = 0.218, because
    // this type has no cleats on top or bottom.
    EXPECT_NEAR(D.BoxExL, 1.258L, Eps);
    EXPECT_NEAR(D.BoxExW, 0.868L, Eps);
    EXPECT_NEAR(D.BoxExH, 0.218L, Eps);
    EXPECT_NEAR(D.KFaceLen, 0.81L, Eps);
    // The tape runs once around the outer width and height: 2 × 0.868 + 2 × 0.218 = 2.172 m.
    EXPECT_NEAR(D.TapeLen, 2 * 0.868L + 2 * 0.218L, Eps);

    // The dash rows are real rows between the wood and sheets, the fastenings and the cost lines,
    // so row indices below count them. The first dash row carries the wood volume and the second
    // carries the weight.
    const QStringList expectedNames = {
        "Планка (Торцевая и боковая, верт.)",
        "Планка (Торцевая, гориз.)",
        "Планка (Боковая, гориз.)",
        "Листы торцевых щитов",
        "Листы боковых щитов",
        "Листы крыши и дна",
        "-",
        "Гвозди",
        "Скобы",
        "-",
        "Итого за материалы и комплек.",
        "Основная з/плата рабочих",
        "Налоги",
        "Эксплуатационные расходы",
        "Себестоимость",
        "Прибыль",
        "Цена за один ящик без НДС",
        "Цена за один ящик с НДС",
        "Стоимость всех ящиков",
    };
    EXPECT_EQ(rig.Names(), expectedNames);

    // 25 x 45 x 120 mm, 4 pieces: 0.00015525 m³ each with the 15 % allowance, at 6000 per m³.
    EXPECT_EQ(rig.results.Row(0),
              QStringList({"Планка (Торцевая и боковая, верт.)", "0,02500", "0,04500", "0,12000",
                           "0,00016", "4", "0,00062", FloatToMoney(6000), FloatToMoney(3.726L)}));
    // Rows 1 and 2 are the horizontal end and side cleats, cut to the inner width 0.81 and the
    // outer length 1.258, four of each.
    EXPECT_EQ(rig.results.Cell(1, 3), "0,81000");
    EXPECT_EQ(rig.results.Cell(1, 5), "4");
    EXPECT_EQ(rig.results.Cell(2, 3), "1,25800");
    // End sheets: 810 x 210 mm, two of them, 0.3402 m² at 130 per m².
    EXPECT_EQ(rig.results.Row(3),
              QStringList({"Листы торцевых щитов", "0,00400", "0,81000", "0,21000", "-", "2",
                           "0,34020", FloatToMoney(130), FloatToMoney(44.226L)}));
    // The roof and bottom sheets span the outer length by the outer width.
    EXPECT_EQ(rig.results.Cell(5, 2), "1,25800");
    EXPECT_EQ(rig.results.Cell(5, 3), "0,86800");

    // Run length 4 x (0.12 + 0.81 + 1.258) = 8.752 m: Round(175.04) + 1 staples.
    EXPECT_EQ(rig.results.Row(8), QStringList({"Скобы", "", "", "", "", "176", "",
                                               FloatToMoney(415), FloatToMoney(176 * 0.415L)}));
    // Four nails of 3 g at 30 per kg.
    EXPECT_EQ(rig.results.Row(7), QStringList({"Гвозди", "", "", "", "", "4", "0,00300",
                                               FloatToMoney(30), FloatToMoney(0.36L)}));
    // The bare box needs four nails; handles, runners and locks add to this count in the tests
    // below.
    EXPECT_EQ(+D.Nail_Cnt, 4u);

    // Wood volume is the cleat section times the whole run of 8.752 m with the 1.15 allowance, ≈
    // 0.0113229 m³.
    const long double Vw = 0.025L * 0.045L * 1.15L * 8.752L;
    EXPECT_NEAR(D.M3, Vw, Eps);
    EXPECT_EQ(rig.results.Cell(6, 6), FloatToStr5(Vw));
    // 550 kg/m³ boards, 3 g nails, 700 kg/m³ plywood (through the sheet row's WID).
    const long double Vs = 0.004L * 2 * (0.81L * 0.21L + 1.258L * 0.21L + 1.258L * 0.868L);
    // Sheet volume is 0.008 × 1.526224 ≈ 0.0122098 m³. Weight is 550 × 0.0113229 + 0.012 + 700 ×
    // 0.0122098 ≈ 6.2276 + 0.012 + 8.5468 ≈ 14.7864 kg.
    EXPECT_NEAR(D.Weight, 550 * Vw + 0.003L * 4 + 700 * Vs, 1e-9L);
    EXPECT_NEAR(D.Weight, 14.7864494L, 1e-6L);
    EXPECT_EQ(rig.results.Cell(9, 6), FloatToShort(D.Weight));

    // Materials total: the sums of the rows above.
    const long double M = 1.15L * 0.025L * 0.045L * 8.752L * 6000 +
                          130 * 2 * (0.81L * 0.21L + 1.258L * 0.21L + 1.258L * 0.868L) + 0.36L +
                          176 * 0.415L;
    // Row 10 holds the sum of the material and fastening rows above, in its total column.
    EXPECT_EQ(rig.results.Cell(10, 8), FloatToMoney(M));
    EXPECT_TRUE(D.Calculated);
    // A successful run sets the flag in both places: in the stored record and in the box object.
    EXPECT_TRUE(rig.box->Calculated());
    EXPECT_GT(static_cast<long double>(D.LastCost), 0);
}

// Types IV and VI add cleats on top and bottom, so their height grows by 2 × 0.025. Their width
// row is 0.868 long, and in VI it is shortened by two cleat widths to 0.778. III and VI have eight
// vertical cleats; II-1 and IV have four.
TEST(I2CalculationTest, TopAndBottomCleatRowsFollowTheType) {
    struct Case {
        const char* bid;
        bool lengthRow;
        bool widthRow;
        long double widthRowLength;
        long double exH;
        const char* verticalCount;
    };
    const long double c = 0.004L, t = 0.025L, b = 0.045L, W = 0.81L, H = 0.21L;
    const Case cases[] = {
        {"II-1", false, false, 0, 2 * c + H, "4"},
        {"III", false, false, 0, 2 * c + H, "8"},
        {"IV", false, true, 2 * c + 2 * t + W, 2 * c + H + 2 * t, "4"},
        {"VI", true, true, 2 * c + 2 * t + W - 2 * b, 2 * c + H + 2 * t, "8"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bid);
        BoxRig rig(k.bid);
        rig.Bare();
        rig.Sized();
        ASSERT_EQ(rig.Calculate(), 0);
        EXPECT_EQ(rig.results.Cell(0, 5), k.verticalCount);
        const int lengthRow = rig.RowOf("Планки крыши и дна по длине");
        const int widthRow = rig.RowOf("Планки крыши и дна по ширине");
        EXPECT_EQ(lengthRow >= 0, k.lengthRow);
        EXPECT_EQ(widthRow >= 0, k.widthRow);
        if (k.lengthRow) {
            // When present, the length row follows the three wall cleat rows at index 3, and the
            // width row comes right after it.
            EXPECT_EQ(lengthRow, 3);
            EXPECT_EQ(rig.results.Cell(lengthRow, 3), "1,25800");
        }
        if (k.widthRow) {
            EXPECT_EQ(widthRow, k.lengthRow ? 4 : 3);
            EXPECT_EQ(rig.results.Cell(widthRow, 3), FloatToStr5(k.widthRowLength));
            EXPECT_EQ(rig.results.Cell(widthRow, 5), "4");
        }
        EXPECT_NEAR(rig.D().BoxExH, k.exH, Eps);
    }
}

// Widths of 0.02 and 0.0200001 fall on either side of the cut. At exactly 20 mm the nails row is
// left out, yet the four nails still add their 0.012 kg to the weight.
TEST(I2CalculationTest, NarrowCleatsNeedNoNailsRowButTheNailsStillWeigh) {
    BoxRig narrow("II-1");
    narrow.Bare();
    narrow.Sized();
    narrow.D().BoardW = 0.02L;
    ASSERT_EQ(narrow.Calculate(), 0);
    EXPECT_EQ(narrow.RowOf("Гвозди"), -1);

    BoxRig wider("II-1");
    wider.Bare();
    wider.Sized();
    wider.D().BoardW = 0.0200001L;
    ASSERT_EQ(wider.Calculate(), 0);
    EXPECT_GE(wider.RowOf("Гвозди"), 0);

    const auto& D = narrow.D();
    const long double nailMass = 0.003L * D.Nail_Cnt;
    const long double Vs = 0.004L * 2 * (0.81L * 0.21L + 1.258L * 0.21L + 1.258L * 0.868L);
    EXPECT_NEAR(D.Weight, 550 * D.M3 + nailMass + 700 * Vs, 1e-12L);
    EXPECT_EQ(+D.Nail_Cnt, 4u);
}

// Each case computes count = round(run / 0.05) + 1 with halves going to even. For 1.125: 22.5 →
// 22, so 23. For 1.075: 21.5 → 22, so 23. For 1.025: 20.5 → 20, so 21. A zero run still gives one
// staple.
TEST(I2CalculationTest, StaplesRoundTheirCountHalfToEven) {
    // One staple per 50 mm of run length, plus one; 1.125 m is exactly 22.5 steps.
    struct Case {
        long double runLength;
        long double staples;
    };
    for (const Case& k :
         {Case{1.0L, 21}, Case{1.025L, 21}, Case{1.125L, 23}, Case{1.075L, 23}, Case{0, 1}}) {
        EXPECT_EQ(CalculationI2::StapleCount(k.runLength), k.staples)
            << static_cast<double>(k.runLength);
    }
}

// With one belt the spacing is 0. With three, (1.258 − 0.69 − 0.045) / 2 = 0.2615 in either
// direction. Direction 0 cuts side boards of 1.208 and end boards of 0.72. Direction 1 cuts side
// boards of 0.16 and roof and bottom boards of 0.778. The side row always holds 2 × N pieces, and
// the second belt row follows it directly.
TEST(I2CalculationTest, BeltSpacingAndBeltRowsByDirection) {
    struct Case {
        uint16_t N;
        uint8_t direction;
        long double spacing;
        const char* secondRow;
        long double sideLength;
        long double secondLength;
    };
    const long double c = 0.004L, t = 0.025L, b = 0.045L, bw = 0.045L, L = 1.2L, W = 0.81L,
                      H = 0.21L;
    const Case cases[] = {
        {1, 0, 0, "Пояс. Доски торцов", 2 * c + L, W - 2 * b},
        {3, 0, (1.258L - 0.69L - 0.045L) / 2, "Пояс. Доски торцов", 2 * c + L, W - 2 * b},
        {3, 1, 0.2615L, "Пояс. Крышки и дна", H - 2 * t, 2 * c + W + 2 * t - 2 * bw},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.N << " belts, direction " << int(k.direction));
        BoxRig rig("II-1");
        rig.Bare();
        rig.Sized();
        rig.D().AddBelts = true;
        rig.D().BeltsCnt = k.N;
        rig.D().AddBeltType = k.direction;
        ASSERT_EQ(rig.Calculate(), 0);
        EXPECT_NEAR(rig.D().BeltsSpacing, k.spacing, Eps);
        const QStringList side = rig.RowNamed("Пояс. Доски боковин");
        ASSERT_FALSE(side.isEmpty());
        EXPECT_EQ(side.at(3), FloatToStr5(k.sideLength));
        EXPECT_EQ(side.at(5), QString::number(2 * k.N));
        EXPECT_EQ(rig.RowOf(k.secondRow), rig.RowOf("Пояс. Доски боковин") + 1);
        EXPECT_EQ(rig.RowNamed(k.secondRow).at(3), FloatToStr5(k.secondLength));
    }
}

// The tape row gives (0.86 + 0.26) × 145 / 1000 × 2 = 0.3248 and prices it per unit at 40.70. That
// figure also enters the staple run: 0.96 + 3.24 + 5.032 + 0.3248 = 9.5568 m → 191 + 1 = 192
// staples. TapeTypeData reads the 30 mm width as 0.03.
TEST(I2CalculationTest, TapeQuantityIsTwoBandsOf145PerMetre) {
    BoxRig rig("III");
    rig.Bare();
    rig.Sized();
    rig.D().AddTape = true;
    rig.D().TapeTypeCID = 26; // 0.5 x 30, 40.70 per kg
    ASSERT_EQ(rig.Calculate(), 0);
    // (0.86 + 0.26) x 145 / 1000 x 2
    const QStringList tape = rig.RowNamed("Лента");
    EXPECT_EQ(tape, QStringList({"Лента", "", "", "", "", "0,3248", "", FloatToMoney(40.7L),
                                 FloatToMoney(40.7L * 0.3248L)}));
    // The tape counts into the run length the staples cover: 4 x (0.12 + 0.81 + 1.258) +
    // 4 x 0.12 (the side verticals of type III) + 0.3248.
    EXPECT_EQ(rig.RowNamed("Скобы").at(5), FloatToShort(CalculationI2::StapleCount(
                                               8 * 0.12L + 4 * 0.81L + 4 * 1.258L + 0.3248L)));
    EXPECT_NEAR(rig.D().TapeTypeData, 0.03L, Eps);
}

// Two 20 mm wooden handles add 0.04 to the outer length and change the outer volume, but the
// painted quantity stays that of the plain box.
TEST(I2CalculationTest, WoodenHandlesLengthenTheBoxButNotThePaintedArea) {
    BoxRig plain("II-1");
    plain.Bare();
    plain.Sized();
    plain.D().AddColor = true;
    ASSERT_EQ(plain.Calculate(), 0);

    BoxRig handled("II-1");
    handled.Bare();
    handled.Sized();
    handled.D().AddColor = true;
    handled.D().AddHandls = true;
    handled.D().BrdHandls = true;
    ASSERT_EQ(handled.Calculate(), 0);

    const auto& D = handled.D();
    EXPECT_NEAR(D.BoxExL, plain.D().BoxExL + 0.04L, Eps); // two 20 mm handles
    EXPECT_EQ(static_cast<long double>(D.ColorV), static_cast<long double>(plain.D().ColorV));
    EXPECT_NE(static_cast<long double>(D.BoxExV), static_cast<long double>(plain.D().BoxExV));
    EXPECT_EQ(D.NameHandls.toQString(), "20x45x810, 2 шт.");
    // Each wooden handle adds four nails, giving 4 + 8.
    EXPECT_EQ(+D.Nail_Cnt, 4u + 8u);
    const QStringList row = handled.RowNamed("Деревянная ручка");
    ASSERT_FALSE(row.isEmpty());
    // Each handle piece is 0.02 × 0.045 × 0.81 × 1.15 ≈ 0.00084 m³, and two are cut.
    EXPECT_EQ(row.mid(1, 5), QStringList({"0,02000", "0,04500", "0,81000", "0,00084", "2"}));
    EXPECT_EQ(handled.RowNamed("Покраска").at(5), FloatToStr5(plain.D().ColorV));
}

// Bought handles appear as a priced item row with no sizes: 2 at 100 makes 200. They add four
// nails, so the count is 8.
TEST(I2CalculationTest, BoughtHandlesAreAnItemRow) {
    BoxRig rig("II-1");
    rig.Bare();
    rig.Sized();
    rig.D().AddHandls = true;
    rig.D().BrdHandls = false;
    ASSERT_EQ(rig.Calculate(), 0);
    EXPECT_EQ(rig.RowNamed("Ручки \"Металлические\""),
              QStringList({"Ручки \"Металлические\"", "", "", "", "", "2", "", FloatToMoney(100),
                           FloatToMoney(200)}));
    EXPECT_EQ(+rig.D().Nail_Cnt, 8u);
}

// The extras follow the roof and bottom sheet row with no gaps, in the fixed order listed below.
// The runner type's 0.075 adds to the outer height: 0.008 + 0.21 + 0.05 + 0.075 = 0.343. Runners
// are cut 0.05 + 0.05 + 0.81 = 0.91 long.
TEST(I2CalculationTest, ExtrasAddTheirRowsInOrder) {
    BoxRig rig("VI");
    rig.Sized();
    auto& D = rig.D();
    D.AddBelts = false;
    D.AddHandls = false;
    D.AddLoader = true;
    D.LoaderCnt = 3;
    D.LoaderTypeCID = 2;
    D.AddTape = true;
    D.AddGlassine = true;
    D.AddColor = true;
    D.AddLock = true;
    D.Lock_Cnt = 2;
    D.AddHinge = true;
    D.Hinge_Cnt = 3;
    D.AddLogements = true;
    D.DataLogements = 250;
    ASSERT_EQ(rig.Calculate(), 0);
    const QStringList names = rig.Names();
    const QStringList order = {
        "Доска под погрузчик", "-",      "Лента", "Пергамин", "Покраска", "Замок", "Петли",
        "Ложементы",           "Гвозди", "Скобы"};
    int at = names.indexOf("Листы крыши и дна");
    for (const QString& name : order) {
        const int next = names.indexOf(name, at + 1);
        EXPECT_EQ(next, at + 1) << name.toStdString();
        at = next;
    }
    EXPECT_NEAR(D.LoaderType, 0.075L, Eps);
    EXPECT_NEAR(D.BoxExH, 2 * 0.004L + 0.21L + 2 * 0.025L + 0.075L, Eps);
    EXPECT_EQ(rig.RowNamed("Доска под погрузчик").mid(1, 3),
              QStringList({"0,07500", "0,04500", FloatToStr5(2 * 0.025L + 2 * 0.025L + 0.81L)}));
    // The glassine quantity is the inner volume BoxV.
    EXPECT_EQ(rig.RowNamed("Пергамин").at(5), FloatToStr5(D.BoxV));
    EXPECT_EQ(rig.RowNamed("Замок"), QStringList({"Замок", "", "", "", "", "2", "",
                                                  FloatToMoney(100), FloatToMoney(200)}));
    EXPECT_EQ(rig.RowNamed("Петли").at(8), FloatToMoney(300));
    // The logements row fills only its total column, with the value from DataLogements.
    EXPECT_EQ(rig.RowNamed("Ложементы"),
              QStringList({"Ложементы", "", "", "", "", "", "", "", FloatToMoney(250)}));
    // 4 + 2 per runner + 4 per lock
    EXPECT_EQ(+D.Nail_Cnt, 4u + 6u + 8u);
}

// DOBInd starts at 1, like the print tables' next-row cursor, so 12 filled rows leave it at 13.
// Sizes are printed in whole millimetres with a space between thousands, as in "1 258".
TEST(I2CalculationTest, PartsTableTakesEveryWoodAndSheetRowWithTheWoodenHandles) {
    BoxRig rig("VI");
    rig.Sized();
    auto& D = rig.D();
    D.AddBelts = true;
    D.AddLoader = true;
    D.AddHandls = true;
    D.BrdHandls = true;
    ASSERT_EQ(rig.Calculate(), 0);
    // 5 cleat rows, 3 sheet rows, 2 belt rows, the runner row and the handle row: the shop
    // cuts the handles from this table too.
    EXPECT_EQ(D.DOBInd, 13);
    const QStringList names = {"Планка (Торцевая и боковая, верт.)",
                               "Планка (Торцевая, гориз.)",
                               "Планка (Боковая, гориз.)",
                               "Планки крыши и дна по длине",
                               "Планки крыши и дна по ширине",
                               "Листы торцевых щитов",
                               "Листы боковых щитов",
                               "Листы крыши и дна",
                               "Пояс. Доски боковин",
                               "Пояс. Доски торцов",
                               "Доска под погрузчик",
                               "Деревянная ручка"};
    for (int r = 0; r < names.size(); ++r)
        EXPECT_EQ(D.DOB.Cells[r][0].toQString(), names.at(r)) << r;
    // The rows past the last part keep empty first cells.
    for (int r = 12; r < PrintRows; ++r)
        EXPECT_EQ(D.DOB.Cells[r][0].len, 0) << r;
    auto row = [&](int r) {
        QStringList cells;
        for (int k = 0; k < PrintCols; ++k)
            cells << D.DOB.Cells[r][k].toQString();
        return cells;
    };
    EXPECT_EQ(row(2), QStringList({"Планка (Боковая, гориз.)", "25", "45", "1 258", "4"}));
    EXPECT_EQ(row(7), QStringList({"Листы крыши и дна", "4", "1 258", "868", "2"}));
    EXPECT_EQ(row(10), QStringList({"Доска под погрузчик", "25", "45", "910", "2"}));
    EXPECT_EQ(row(11), QStringList({"Деревянная ручка", "20", "45", "810", "2"}));

    // A second calculation starts the table afresh; bought handles are no part to cut.
    D.AddBelts = false;
    D.BrdHandls = false;
    ASSERT_EQ(rig.Calculate(), 0);
    // The second pass writes nine parts. The runner row moves up to index 8, and every later row
    // is cleared, so no row from the first pass survives.
    EXPECT_EQ(D.DOBInd, 10);
    EXPECT_EQ(row(8), QStringList({"Доска под погрузчик", "25", "45", "910", "2"}));
    for (int r = 9; r < PrintRows; ++r)
        EXPECT_EQ(D.DOB.Cells[r][0].len, 0) << r;
}

// When item 44 is missing, the run stops at the handle row with −1 and an error that names the id.
// The six cleat and sheet rows and their 18 blocks stay, Calculated is false, and LastCost keeps
// 123.
TEST(I2CalculationTest, MissingCatalogRowStopsTheCalculationKeepingTheRowsSoFar) {
    BoxRig rig("II-1", CatalogWithout(44));
    rig.Bare();
    rig.Sized();
    rig.D().AddHandls = true;
    rig.D().BrdHandls = true;
    rig.D().LastCost = 123.0L;
    EXPECT_EQ(rig.Calculate(), -1);
    EXPECT_EQ(rig.box->LastError(), "Нет элемента под ID 44");
    EXPECT_FALSE(rig.box->Calculated());
    EXPECT_FALSE(rig.D().Calculated);
    EXPECT_EQ(rig.results.RowCount(), 6); // cleats and sheets
    EXPECT_EQ(rig.blocks.Count(), 18);
    EXPECT_EQ(static_cast<long double>(rig.D().LastCost), 123.0L);

    // When item 37 is missing, the run stops after the cost-price row has been written.
    BoxRig noRate("II-1", CatalogWithout(37));
    noRate.Bare();
    noRate.Sized();
    EXPECT_EQ(noRate.Calculate(), -1);
    EXPECT_EQ(noRate.box->LastError(), "Нет элемента под ID 37");
    EXPECT_EQ(noRate.results.Cell(noRate.results.RowCount() - 1, 0), "Себестоимость");
}

// Calc runs on the record exactly as it was changed. A zero belt count, which preparation would
// raise to 1, gives belt rows of quantity 0 and adds no belt blocks to the 22.
TEST(I2CalculationTest, CorruptRecordsCalculateWithoutCrashing) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    {
        // Belts wanted but none counted: belt rows of quantity 0 and no belt blocks.
        BoxRig rig("III");
        rig.Bare();
        rig.Sized();
        ASSERT_EQ(rig.Calculate(), 0);
        rig.D().AddBelts = true;
        rig.D().BeltsCnt = 0;
        ASSERT_EQ(rig.box->Calc(), 0);
        EXPECT_EQ(rig.RowNamed("Пояс. Доски боковин").at(5), "0");
        EXPECT_EQ(rig.blocks.Count(), 6 + 12 + 4);
    }
    {
        // A staple pack of 0 pieces: the unit price is infinite, the calculation goes on.
        std::vector<CatalogRow> rows = DefaultCatalogRows();
        // A staple item with a pack size of 0 only makes that price infinite. The staples row is
        // still written and the run returns 0.
        for (CatalogRow& r : rows)
            if (r.DID == 48)
                r.Data = 0;
        BoxRig rig("II-1", rows);
        rig.Bare();
        rig.Sized();
        EXPECT_EQ(rig.Calculate(), 0);
        EXPECT_FALSE(rig.RowNamed("Скобы").isEmpty());
    }
    {
        // Sizes that are not numbers, read straight from a stored record.
        BoxRig rig("VI");
        // This first result is not checked; the call only fills the record before the sizes are
        // spoiled.
        rig.Calculate();
        auto& D = rig.D();
        D.BoxL = nan;
        D.BoardW = nan;
        D.BeltsW = nan;
        D.AddBelts = true;
        D.BeltsCnt = 3;
        D.AddLoader = true;
        D.LoaderCnt = 5;
        EXPECT_EQ(rig.box->Calc(), 0);
        EXPECT_EQ(D.DOB.Cells[0][1].toQString(), "25");
        // Four blocks per belt and one per runner: three belts give 12 and five runners give 5,
        // alongside the fixed blocks.
        EXPECT_EQ(rig.blocks.Count(), 6 + 12 + 12 + 5 + 4 + 8 + 2 + 8);
    }
    {
        // So many belts that the model would be too large: refused with a clear message.
        BoxRig rig("VI");
        rig.Sized();
        ASSERT_EQ(rig.Calculate(), 0);
        rig.D().AddBelts = true;
        // A count of 60000 belts is refused with −1 and an error message, and the block list is
        // left empty.
        rig.D().BeltsCnt = 60000;
        EXPECT_EQ(rig.box->Calc(), -1);
        EXPECT_TRUE(rig.box->LastError().startsWith("Слишком большая модель ящика"))
            << rig.box->LastError().toStdString();
        EXPECT_EQ(rig.blocks.Count(), 0);
    }
}

} // namespace
