// Family I-4 calculation: the 3D model part by part, the parts list, consumables, weight
// and the failures of a calculation.
#include "I4Fixture.h"

#include "families/i4/CBDRulesI4.h"
#include "families/i4/I4Layout.h"
#include "model/ColorMix.h"
#include "model/ModelSizeLimit.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>

using I4::TBoxType;

namespace {

constexpr double kTol = 2e-5; // block coordinates pass through 32-bit floats
constexpr double kPi = 3.14159265358979323846;

class I4Calculation : public I4Fixture {
protected:
    // Blocks matching a test, in emission order.
    std::vector<Block> Blocks(const std::function<bool(const Block&)>& match) const {
        std::vector<Block> out;
        for (int i = 0; i < blocks.Count(); ++i)
            if (match(BlockAt(i)))
                out.push_back(BlockAt(i));
        return out;
    }
    int TurnedBlocks() const {
        return static_cast<int>(
            Blocks([](const Block& b) { return b.ax != 0 || b.ay != 0 || b.az != 0; }).size());
    }
    // A row's cell as a number (decimal comma, no-break spaces and the rouble sign dropped).
    double Number(int row, int column) const {
        QString t = results.Cell(row, column);
        t.remove(QChar(0x00A0)).remove(QChar(0x20BD)).remove(' ').replace(',', '.');
        return t.toDouble();
    }
    static bool Near(double a, double b) { return std::fabs(a - b) < kTol; }
};

TEST_F(I4Calculation, SheetPanelDefaultsBuildTheWholeModel) {
    auto box = Make(TBoxType::btVIII1);
    ASSERT_EQ(Calculate(*box), 0) << qPrintable(box->LastError());
    // Floor 22, lid 25 boards and 4 frame members, 2 cross bars, 4 runners with 4 boards
    // each, per side and end: inner frame 18, two sheets, outer grid 18 (sides also
    // 3 levels of 8 strip legs), bottom glassine.
    EXPECT_EQ(blocks.Count(), 22 + 29 + 2 + 20 + (18 + 2 + 18 + 24) + (18 + 2 + 18) + 1);

    // Floor deck: the last full board first, then the 0.05 strip, then 20 boards from 0.
    const Block last = BlockAt(0);
    EXPECT_NEAR(last.x, 2.05, kTol);
    EXPECT_NEAR(last.l, 0.1, kTol);
    const Block strip = BlockAt(1);
    EXPECT_NEAR(strip.x, 2.0, kTol);
    EXPECT_NEAR(strip.l, 0.05, kTol);
    for (int i = 0; i < 20; ++i) {
        const Block b = BlockAt(2 + i);
        EXPECT_NEAR(b.x, 0.1 * i, kTol) << i;
        EXPECT_NEAR(b.l, 0.1, kTol);
        EXPECT_NEAR(b.y, 0, kTol);
        EXPECT_NEAR(b.w, 1.4, kTol);
        EXPECT_NEAR(b.z, -0.025, kTol);
        EXPECT_NEAR(b.h, 0.025, kTol);
        EXPECT_EQ(b.clr, 0xFFFFFFu);
        EXPECT_EQ(b.mat, tmWood);
    }

    // The first level of corner strips follows the bottom members of the outer side grid.
    const double c = 0.0019, ls = 0.2, FaceD = 0.054;
    const double Xa = -(FaceD + 0.1), Xb = 2.15 + FaceD + 0.1, Ya = -FaceD, Yb = 1.4 + FaceD;
    const double legs[8][4] = {
        {Xa - c, Ya - c, c, ls}, {Xa - c, Ya - c, ls, c},      {Xa - c, Yb - ls, c, ls},
        {Xa - c, Yb, ls, c},     {Xb, Yb - ls, c, ls},         {Xb - ls + c, Yb, ls, c},
        {Xb, Ya, c, ls},         {Xb - ls + c, Ya - c, ls, c},
    };
    const int firstLeg = 22 + 29 + 2 + 20 + 18 + 2 + 2;
    for (int i = 0; i < 8; ++i) {
        const Block b = BlockAt(firstLeg + i);
        EXPECT_NEAR(b.x, legs[i][0], kTol) << "leg " << i + 1;
        EXPECT_NEAR(b.y, legs[i][1], kTol) << "leg " << i + 1;
        EXPECT_NEAR(b.z, 0.0, kTol);
        EXPECT_NEAR(b.l, legs[i][2], kTol);
        EXPECT_NEAR(b.w, legs[i][3], kTol);
        EXPECT_NEAR(b.h, 0.05, kTol);
        EXPECT_EQ(b.clr, 0x757578u);
        EXPECT_EQ(b.mat, tmMetal);
    }

    EXPECT_TRUE(box->BoxData.Calculated);
    EXPECT_NEAR(static_cast<double>(box->BoxData.BoxExL), 2.458, 1e-12);
    EXPECT_EQ(+box->BoxData.BoardBottomCount, 22u);
    EXPECT_EQ(+box->BoxData.BoardTopCount, 25u);
}

// The parts list of the sheet panel defaults (4 mm sheet, one belt of each kind, so
// grids of 3 by 3; outer length 2.458, panel height 2.35), worked out by hand.
TEST_F(I4Calculation, SheetPanelDefaultsListEveryPart) {
    auto box = Make(TBoxType::btVIII1);
    box->BoxData.AddGlassineTop = box->BoxData.AddGlassineFace = true;
    box->BoxData.AddGlassineSide = true;
    ASSERT_EQ(Calculate(*box), 0) << qPrintable(box->LastError());
    struct Row {
        const char* caption;
        const char *t, *b, *l, *v, *n;
    };
    // nullptr: a piece volume on a rounding tie, not checked.
    const Row expected[] = {
        {"Полозья (внешний брус)", "0,10000", "0,10000", "2,45800", "0,02827", "2"},
        {"Полозья (внутренний брус)", "0,10000", "0,10000", "2,45800", "0,02827", "2"},
        {"Поперечины (внутренний брус)", "0,10000", "0,10000", "1,40000", "0,01610", "2"},
        {"Доски (Настил)", "0,02500", "0,10000", "1,40000", nullptr, "22"},
        {"Доски (Подполозные, крайние)", "0,02500", "0,10000", "0,30000", "0,00086", "8"},
        {"Доски (Подполозные, внутренние)", "0,02500", "0,10000", "0,30000", "0,00086", "8"},
        // Lid boards as drawn: across the width and both end panels.
        {"Доски (Крышка)", "0,02500", "0,10000", "1,50800", "0,00434", "25"},
        {"Доски (Крышка, рамка, поперечн.)", "0,02500", "0,10000", "1,20000", "0,00345", "2"},
        {"Доски (Крышка, рамка, продольн.)", "0,02500", "0,10000", "2,35000", "0,00676", "2"},
        {"Доски (Торц. рамка, внутр.)", "0,02500", "0,10000", "2,35000", "0,00676", "6"},
        {"Доски (Торц. рамка, внутр.)", "0,02500", "0,10000", "0,55000", "0,00158", "12"},
        {"Доски (Торц. рамка, внешн.)", "0,02500", "0,10000", "1,40000", nullptr, "6"},
        {"Доски (Торц. рамка, внешн.)", "0,02500", "0,10000", "1,02500", "0,00295", "12"},
        {"Листы торцевых щитов", "0,00400", "1,40000", "2,35000", "3,29000", "2"},
        {"Доски (Боковая рамка, внутр.)", "0,02500", "0,10000", "2,35000", "0,00676", "6"},
        {"Доски (Боковая рамка, внутр.)", "0,02500", "0,10000", "1,07900", "0,00310", "12"},
        {"Доски (Боковая рамка, внешн.)", "0,02500", "0,10000", "2,45800", "0,00707", "6"},
        {"Доски (Боковая рамка, внешн.)", "0,02500", "0,10000", "1,02500", "0,00295", "12"},
        {"Листы боковых щитов", "0,00400", "2,45800", "2,35000", "5,77630", "2"},
    };
    for (int r = 0; r < static_cast<int>(std::size(expected)); ++r) {
        const Row& e = expected[r];
        SCOPED_TRACE(r);
        EXPECT_EQ(results.Cell(r, 0), QString::fromUtf8(e.caption));
        EXPECT_EQ(results.Cell(r, 1), QLatin1String(e.t));
        EXPECT_EQ(results.Cell(r, 2), QLatin1String(e.b));
        EXPECT_EQ(results.Cell(r, 3), QLatin1String(e.l));
        if (e.v) {
            EXPECT_EQ(results.Cell(r, 4), QLatin1String(e.v));
        }
        EXPECT_EQ(results.Cell(r, 5), QLatin1String(e.n));
    }
    EXPECT_EQ(results.Cell(13, 6), QStringLiteral("6,58000")); // sheets: total area
    EXPECT_EQ(results.Cell(19, 0), QStringLiteral("-"));

    // Both panels of a kind are lined; each area is that of the pair.
    struct Area {
        const char* caption;
        const char* area;
    };
    for (const Area& a :
         {Area{"Пергамин (Дно)", "3,01000"}, Area{"Пергамин (Крышка)", "3,29000"},
          Area{"Пергамин (Торц. щит)", "6,58000"}, Area{"Пергамин (Боков. щит)", "11,55260"}}) {
        const int row = RowOf(QString::fromUtf8(a.caption));
        ASSERT_GE(row, 0) << a.caption;
        EXPECT_EQ(results.Cell(row, 5), QLatin1String(a.area)) << a.caption;
    }
    EXPECT_NEAR(static_cast<double>(box->BoxData.GlassineFaceSize), 6.58, 1e-12);
    EXPECT_NEAR(static_cast<double>(box->BoxData.GlassineSideSize), 11.5526, 1e-12);

    // Studs: 4 runners with 0.2 m of M8 each; strips: 4 per horizontal belt and 8.
    const int studs = RowOf(QStringLiteral("Шпилька"));
    EXPECT_EQ(results.Cell(studs, 5), QStringLiteral("4"));
    EXPECT_EQ(results.Cell(RowOf(QStringLiteral("Полоска")), 5), QStringLiteral("12"));
    // Nails: 188.528 m of timber at one per 100 mm, plus 4 per stud and per strip.
    EXPECT_EQ(results.Cell(RowOf(QStringLiteral("Гвозди")), 5), QStringLiteral("1949,28"));
    EXPECT_EQ(+box->BoxData.Nail_Cnt, 1950u);

    // End panels print the count of one panel.
    const auto& end = box->BoxData.DOBOf[3];
    EXPECT_EQ(end.NextRow, 6);
    const char* const endCounts[] = {"3", "6", "3", "6", "1"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(end.Rows.Cells[r][4].toQString(), QLatin1String(endCounts[r])) << r;
    EXPECT_EQ(end.Rows.Cells[1][3].toQString(), QStringLiteral("550"));
    EXPECT_EQ(end.Rows.Cells[4][1].toQString(), QStringLiteral("4"));
    EXPECT_EQ(box->BoxData.DOBOf[1].Rows.Cells[0][3].toQString(), QStringLiteral("1 508"));

    // Glassine sheets: bottom, lid, both end panels, both side panels, last in the model.
    const double t = 0.005;
    const double sheets[6][6] = {
        {0, 0, 0, 2.15, 1.4, t},
        {-0.1, 0, 2.3 + 0.025 - t, 2.35, 1.4, t},
        {-0.125, 0, -0.025, t, 1.4, 2.35},
        {2.15 + 0.125 - t, 0, -0.025, t, 1.4, 2.35},
        {-0.154, -0.025, -0.025, 2.458, t, 2.35},
        {-0.154, 1.4 + 0.025 - t, -0.025, 2.458, t, 2.35},
    };
    for (int i = 0; i < 6; ++i) {
        const Block b = BlockAt(blocks.Count() - 6 + i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(b.x, sheets[i][0], kTol);
        EXPECT_NEAR(b.y, sheets[i][1], kTol);
        EXPECT_NEAR(b.z, sheets[i][2], kTol);
        EXPECT_NEAR(b.l, sheets[i][3], kTol);
        EXPECT_NEAR(b.w, sheets[i][4], kTol);
        EXPECT_NEAR(b.h, sheets[i][5], kTol);
        EXPECT_EQ(b.clr, 0x666666u);
        EXPECT_EQ(b.mat, tmPergamin);
    }
}

TEST_F(I4Calculation, ExcludingTheInnerFrameDropsItsPartsAndThinsThePanels) {
    auto box = Make(TBoxType::btVIII1);
    box->BoxData.ExcludeInFrame = true;
    ASSERT_EQ(Calculate(*box), 0);
    EXPECT_NEAR(static_cast<double>(box->BoxData.FaceD), 0.025 + 0.004, 1e-15);
    EXPECT_EQ(blocks.Count(), 174 - 2 * 18);
    EXPECT_EQ(RowOf(QStringLiteral("Доски (Торц. рамка, внутр.)")), -1);
    EXPECT_EQ(RowOf(QStringLiteral("Доски (Боковая рамка, внутр.)")), -1);
    EXPECT_EQ(CountRows(QStringLiteral("Доски (Торц. рамка, внешн.)")), 2);
    // Outer sheets sit right against the inner faces.
    EXPECT_EQ(Blocks([](const Block& b) {
                  return b.mat == tmDVP && Near(b.y, 1.4) && Near(b.w, 0.004);
              }).size(),
              1u);
}

TEST_F(I4Calculation, PanelsWithoutBeltsAreFramedTwoByTwo) {
    auto box = Make(TBoxType::btVIII1);
    auto& BD = box->BoxData;
    BD.AddHorzBeltsF = BD.AddHorzBeltsS = BD.AddVertBeltsF = BD.AddVertBeltsS = false;
    ASSERT_EQ(Calculate(*box), 0);
    // Each grid has 2 members and one bay of 2 pieces on both panels: 8 blocks; the side
    // grid has 2 levels of strips.
    EXPECT_EQ(blocks.Count(), 22 + 29 + 2 + 20 + (8 + 2 + 8 + 16) + (8 + 2 + 8) + 1);
    const int inner = RowOf(QStringLiteral("Доски (Торц. рамка, внутр.)"));
    ASSERT_GE(inner, 0);
    EXPECT_EQ(results.Cell(inner, 5), QStringLiteral("4"));
    EXPECT_EQ(results.Cell(inner + 1, 5), QStringLiteral("4"));
    EXPECT_NEAR(Number(inner + 1, 3), 1.2, 1e-9);
    const int strips = RowOf(QStringLiteral("Полоска"));
    ASSERT_GE(strips, 0);
    EXPECT_EQ(results.Cell(strips, 5), QStringLiteral("8"));
}

TEST_F(I4Calculation, HorizontalBeltsAddStripsPerBelt) {
    auto box = Make(TBoxType::btVIII1);
    box->BoxData.HorzBeltsFCnt = 3;
    box->BoxData.HorzBeltsSCnt = 2;
    ASSERT_EQ(Calculate(*box), 0);
    EXPECT_EQ(results.Cell(RowOf(QStringLiteral("Полоска")), 5), QStringLiteral("20"));
}

TEST_F(I4Calculation, BoardPanelsSpreadTheGapAndKeepNoSheet) {
    auto box = Make(TBoxType::btVIII2);
    box->BoxData.SpanSize = 0.01L;
    box->BoxData.CoverTypeID = 58; // a 20 mm sheet chosen on another type
    ASSERT_EQ(Calculate(*box), 0);
    const auto& BD = box->BoxData;
    EXPECT_EQ(BD.CoverDepth, 0.0L);
    EXPECT_NEAR(static_cast<double>(BD.FaceD), 0.05, 1e-15);
    EXPECT_NEAR(static_cast<double>(BD.BeltsFS), 0.55, 1e-15);
    EXPECT_NEAR(static_cast<double>(BD.BeltsSS), (2.15 - 0.2 - 0.2) / 3, 1e-15);

    // End boards: 12 per panel, the gap spread to (1.4 - 1.2) / 11.
    const double gap = 0.2 / 11;
    for (double X : {-(0.1 + 0.025 + 0.025), 2.15 + 0.1 + 0.025}) {
        const auto boards = Blocks([&](const Block& b) {
            return Near(b.x, X) && Near(b.l, 0.025) && Near(b.h, 2.35) && Near(b.w, 0.1);
        });
        ASSERT_EQ(boards.size(), 12u) << X;
        for (int i = 0; i < 12; ++i)
            EXPECT_NEAR(boards[static_cast<size_t>(i)].y, i * (0.1 + gap), kTol);
    }
    EXPECT_EQ(RowOf(QStringLiteral("Листы торцевых щитов")), -1);
    EXPECT_EQ(Blocks([](const Block& b) { return b.mat == tmDVP && Near(b.h, 2.35); }).size(), 0u);

    // No sheet mass in the weight: boards, nails, then the studs with washers and nuts.
    const long double studs = (2 * 0.0288L + 0.395L * 0.2L + 2 * 0.0108L) * 4;
    const long double expected = 550 * BD.M3 + 0.0038L * BD.Nail_Cnt + studs;
    EXPECT_NEAR(static_cast<double>(BD.Weight), static_cast<double>(expected), 1e-9);
}

// The panel rows of the board panel defaults with crosses (outer length 2.45, panel
// height 2.35, 1 belt on the end panels and 2 on the sides), worked out by hand.
TEST_F(I4Calculation, BoardPanelDefaultsListEveryPanelPart) {
    auto box = Make(TBoxType::btVIII2);
    box->BoxData.StrengType = 2;
    ASSERT_EQ(Calculate(*box), 0) << qPrintable(box->LastError());
    struct Row {
        const char *caption, *l, *n, *printed;
    };
    const Row expected[] = {
        {"Доски (Крышка)", "1,50000", "25", "25"},
        {"Доски (Крышка, рамка, поперечн.)", "1,20000", "2", "2"},
        {"Доски (Крышка, рамка, продольн.)", "2,35000", "2", "2"},
        {"Доски (Торц. рамка, внешн.)", "2,35000", "28", "14"},
        {"Доски (Торц. рамка, внутр.)", "1,40000", "4", "2"},
        {"Доски (Торц. рамка, пояса)", "2,15000", "6", "3"},
        // Braces as fitted: bays of 0.65 by 2.25 on the end panels, 0.78333 on the sides.
        {"Доски (Торц. рамка, укрепл.)", "2,41143", "8", "4"},
        {"Доски (Боков. рамка, внешн.)", "2,35000", "50", "25"},
        {"Доски (Боков. рамка, внутр.)", "2,45000", "4", "2"},
        {"Доски (Боков. рамка, пояса)", "2,15000", "8", "4"},
        {"Доски (Боков. рамка, укрепл.)", "2,44529", "12", "6"},
    };
    const int first = RowOf(QStringLiteral("Доски (Крышка)"));
    ASSERT_EQ(first, 6);
    int printed[4] = {0, 0, 0, 0};
    const int groups[] = {2, 2, 2, 4, 4, 4, 4, 3, 3, 3, 3};
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const Row& e = expected[i];
        const int r = first + i;
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(results.Cell(r, 0), QString::fromUtf8(e.caption));
        EXPECT_EQ(results.Cell(r, 1), QStringLiteral("0,02500"));
        EXPECT_EQ(results.Cell(r, 2), QStringLiteral("0,10000"));
        EXPECT_EQ(results.Cell(r, 3), QLatin1String(e.l));
        EXPECT_EQ(results.Cell(r, 5), QLatin1String(e.n));
        const int g = groups[i] - 1;
        EXPECT_EQ(box->BoxData.DOBOf[g].Rows.Cells[printed[g]++][4].toQString(),
                  QLatin1String(e.printed));
    }
    EXPECT_EQ(results.Cell(first + 11, 0), QStringLiteral("-"));
    EXPECT_EQ(results.Cell(RowOf(QStringLiteral("Полоска")), 5), QStringLiteral("8"));
}

TEST_F(I4Calculation, BracingFollowsTheKindChosen) {
    struct Case {
        int32_t StrengType;
        int perBay;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 1}}) {
        SCOPED_TRACE(c.StrengType);
        auto box = Make(TBoxType::btVIII2);
        box->BoxData.StrengType = c.StrengType;
        ASSERT_EQ(Calculate(*box), 0);
        const int endRow = RowOf(QStringLiteral("Доски (Торц. рамка, укрепл.)"));
        const int sideRow = RowOf(QStringLiteral("Доски (Боков. рамка, укрепл.)"));
        // End panels: 1 belt, 2 bays; side panels: 2 belts, 3 bays; both panels of each.
        EXPECT_EQ(TurnedBlocks(), 2 * (2 + 3) * c.perBay);
        if (c.perBay == 0) {
            EXPECT_EQ(endRow, -1);
            EXPECT_EQ(sideRow, -1);
            continue;
        }
        ASSERT_GE(endRow, 0);
        ASSERT_GE(sideRow, 0);
        EXPECT_EQ(results.Cell(endRow, 5), QString::number(2 * 2 * c.perBay));
        EXPECT_EQ(results.Cell(sideRow, 5), QString::number(2 * 3 * c.perBay));
    }

    // The first brace: side panel at Y BoxW + d, bay 1, rising; its length and angle.
    auto box = Make(TBoxType::btVIII2);
    box->BoxData.StrengType = 2;
    ASSERT_EQ(Calculate(*box), 0);
    const double w = 0.1, Lx = 2.45, H = 2.35;
    const double sA = (Lx - 4 * w) / 3 + w, sC = H - w;
    const double dx = sA - w, dy = sC + w, d = std::hypot(dx, dy);
    const double Lb = std::sqrt(dx * dx + dy * dy - w * w);
    const double theta = (std::asin(dx / d) - std::asin(Lb / d)) * 180 / kPi;
    const auto braces = Blocks([](const Block& b) { return b.ax != 0 || b.ay != 0 || b.az != 0; });
    ASSERT_FALSE(braces.empty());
    const Block& first = braces.front();
    EXPECT_NEAR(first.x, -(0.1 + 0.05) + w, kTol);
    EXPECT_NEAR(first.y, 1.4 + 0.025, kTol);
    EXPECT_NEAR(first.z, -0.025, kTol);
    EXPECT_NEAR(first.h, Lb, kTol);
    EXPECT_NEAR(first.ax, 180, 1e-4);
    EXPECT_NEAR(first.ay, 90 - theta, 1e-4);
    const Block& falling = braces[1];
    EXPECT_NEAR(falling.y, 1.4 + 0.025 - 0.02, kTol);
    EXPECT_NEAR(falling.z, 2.3 + 0.025, kTol);
    EXPECT_NEAR(falling.ay, 90 + theta, 1e-4);
    EXPECT_NEAR(falling.az, 180, 1e-4);
    EXPECT_NEAR(Number(RowOf(QStringLiteral("Доски (Боков. рамка, укрепл.)")), 3), Lb, 1e-5);
}

// End panel frames of board panel boxes go level by level, both panels at each step, and
// each bay's crosses follow the piece that closes it (rising then falling, far panel first).
TEST_F(I4Calculation, BoardPanelFrameEmitsBracesAfterEachBay) {
    auto box = Make(TBoxType::btVIII2);
    box->BoxData.StrengType = 2;
    ASSERT_EQ(Calculate(*box), 0);
    int first = -1;
    for (int i = 0; i < blocks.Count() && first < 0; ++i) {
        const Block b = BlockAt(i);
        if (Near(b.x, -0.125) && Near(b.l, 0.025) && Near(b.w, 1.4) && Near(b.h, 0.1))
            first = i;
    }
    ASSERT_GE(first, 0);
    struct Expect {
        double x, y, z;
        bool turned;
    };
    // Members at X -0.125 and 2.25; bottom at Z -0.025, top at 2.225; pieces from Z 0.075
    // every 0.65 along Y; a brace of bay i at Y (i - 1)·0.65 + 0.1125.
    const Expect expected[] = {
        {-0.125, 0, -0.025, false},   {2.25, 0, -0.025, false},     {-0.125, 0, 2.225, false},
        {2.25, 0, 2.225, false},      {-0.125, 0, 0.075, false},    {2.25, 0, 0.075, false},
        {-0.125, 0.65, 0.075, false}, {2.25, 0.65, 0.075, false},   {2.275, 0.1125, -0.025, true},
        {2.25, 0.1125, 2.325, true},  {-0.1, 0.1125, -0.025, true}, {-0.125, 0.1125, 2.325, true},
        {-0.125, 1.3, 0.075, false},  {2.25, 1.3, 0.075, false},    {2.275, 0.7625, -0.025, true},
        {2.25, 0.7625, 2.325, true},  {-0.1, 0.7625, -0.025, true}, {-0.125, 0.7625, 2.325, true},
    };
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const Block b = BlockAt(first + i);
        const Expect& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(b.x, e.x, kTol);
        EXPECT_NEAR(b.y, e.y, kTol);
        EXPECT_NEAR(b.z, e.z, kTol);
        EXPECT_EQ(b.ax != 0, e.turned);
    }
    // Then the end boards, 14 on each panel.
    EXPECT_NEAR(BlockAt(first + 18).x, -0.15, kTol);
    EXPECT_NEAR(BlockAt(first + 18).l, 0.025, kTol);
}

TEST_F(I4Calculation, NailsNeedBoardsWiderThanTwoCentimetres) {
    for (long double width : {0.02L, 0.0201L}) {
        SCOPED_TRACE(static_cast<double>(width));
        auto box = Make(TBoxType::btVII1);
        box->BoxData.BoardW = width;
        ASSERT_EQ(Calculate(*box), 0);
        const auto& BD = box->BoxData;
        const int nails = RowOf(QStringLiteral("Гвозди"));
        if (width <= 0.02L) {
            EXPECT_EQ(nails, -1);
            // Only the nails counted for 2 studs and 8 strips, and they still weigh.
            EXPECT_EQ(+BD.Nail_Cnt, 4u * 2 + 4u * 8);
        } else {
            ASSERT_GE(nails, 0);
            EXPECT_GT(+BD.Nail_Cnt, 40u);
            EXPECT_EQ(results.Cell(nails, 6), QStringLiteral("0,00380"));
        }
        const long double sheet =
            700 * (BD.CoverDepth * BD.BoxExW * BD.BoxExL + 2 * BD.CoverDepth * BD.BoxW * BD.FaceH +
                   2 * BD.CoverDepth * BD.TimberOutL * BD.SideH);
        const long double studs = (2 * 0.0288L + 0.395L * 0.2L + 2 * 0.0108L) * 2;
        EXPECT_NEAR(static_cast<double>(BD.Weight),
                    static_cast<double>(550 * BD.M3 + 0.0038L * BD.Nail_Cnt + sheet + studs), 1e-9);
    }
}

TEST_F(I4Calculation, NailedBoxLidIsASheetOnAGrid) {
    auto box = Make(TBoxType::btVII1);
    ASSERT_EQ(Calculate(*box), 0);
    const auto& BD = box->BoxData;
    const int floor = static_cast<int>(I4::BoardRunCount(BD.BoxL, BD.BoardW, 0));
    const Block board = BlockAt(floor);
    EXPECT_NEAR(board.x, 1.3 + 0.1 - 0.1, kTol);
    EXPECT_NEAR(board.z, 0.7, kTol);
    const Block sheet = BlockAt(floor + 2);
    EXPECT_EQ(sheet.mat, tmDVP);
    EXPECT_EQ(sheet.clr, MixColorPercent(0xFFFFFF, 0, 200));
    EXPECT_NEAR(sheet.l, static_cast<double>(BD.BoxExL), kTol);
    EXPECT_NEAR(sheet.w, static_cast<double>(BD.BoxExW), kTol);
    // Two lengthwise members, then 2 + 2 crosswise pieces in the bay.
    EXPECT_NEAR(BlockAt(floor + 3).l, static_cast<double>(BD.BoxExL), kTol);
    EXPECT_NEAR(BlockAt(floor + 4).y, static_cast<double>(BD.BoxExW - BD.FaceD) - 0.1, kTol);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(BlockAt(floor + 5 + i).w, static_cast<double>(BD.BoxExW) - 0.2, kTol) << i;
    EXPECT_TRUE(BD.ExcludeInFrame);

    // Lid and panel rows: 4 mm sheet, no inner frames (outer length 1.558, width 0.758,
    // panel height 0.75); 2 lid belts, 2 vertical side belts, no other belts.
    struct Row {
        const char *caption, *t, *b, *l, *n;
    };
    const Row expected[] = {
        {"Доски (Крышка, изнутри)", "0,02500", "0,10000", "0,70000", "2"},
        {"Доски (Крышка, рамка, поперечн.)", "0,02500", "0,10000", "0,50000", "4"},
        {"Доски (Крышка, рамка, продольн.)", "0,02500", "0,10000", "1,55800", "2"},
        {"Лист крышки", "0,00400", "0,75800", "1,55800", "1"},
        {"Доски (Торц. рамка, внешн.)", "0,02500", "0,10000", "0,70000", "4"},
        {"Доски (Торц. рамка, внешн.)", "0,02500", "0,10000", "0,55000", "4"},
        {"Листы торцевых щитов", "0,00400", "0,70000", "0,75000", "2"},
        {"Доски (Боковая рамка, внешн.)", "0,02500", "0,10000", "1,55800", "4"},
        {"Доски (Боковая рамка, внешн.)", "0,02500", "0,10000", "0,55000", "8"},
        {"Листы боковых щитов", "0,00400", "1,55800", "0,75000", "2"},
    };
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const Row& e = expected[i];
        const int r = 6 + i;
        SCOPED_TRACE(i);
        EXPECT_EQ(results.Cell(r, 0), QString::fromUtf8(e.caption));
        EXPECT_EQ(results.Cell(r, 1), QLatin1String(e.t));
        EXPECT_EQ(results.Cell(r, 2), QLatin1String(e.b));
        EXPECT_EQ(results.Cell(r, 3), QLatin1String(e.l));
        EXPECT_EQ(results.Cell(r, 5), QLatin1String(e.n));
    }
    EXPECT_EQ(results.Cell(16, 0), QStringLiteral("-"));
    EXPECT_NEAR(static_cast<double>(BD.TopVL), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(BD.TopHL), 1.558, 1e-15);
}

TEST_F(I4Calculation, PaintedBoxIsColouredAndPriced) {
    auto box = Make(TBoxType::btVIII1);
    box->BoxData.AddColor = true;
    box->BoxData.IDColor = 2;
    box->BoxData.AddLogements = true;
    box->BoxData.DataLogements = 250;
    ASSERT_EQ(Calculate(*box), 0);
    EXPECT_EQ(BlockAt(0).clr, 0xFF9900u);
    const int paint = RowOf(QStringLiteral("Покраска"));
    ASSERT_GE(paint, 0);
    EXPECT_NEAR(Number(paint, 5), static_cast<double>(box->BoxData.ColorV), 1e-5);
    EXPECT_EQ(results.Cell(RowOf(QStringLiteral("Ложементы")), 8), FloatToMoney(250));
    EXPECT_EQ(box->BoxData.NameColor.toQString(), QStringLiteral("Синий"));
}

TEST_F(I4Calculation, MissingCatalogRowFailsWithItsId) {
    std::vector<CatalogRow> rows = DefaultCatalogRows();
    std::erase_if(rows, [](const CatalogRow& r) { return r.DID == 68; });
    catalog.SetRows(rows);
    auto box = Make(TBoxType::btVIII1);
    ASSERT_TRUE(box->PrepareForCalculation());
    box->BoxData.LastCost = 123;
    EXPECT_EQ(box->Calc(), -1);
    EXPECT_EQ(box->LastError(), QStringLiteral("Нет элемента под ID 68"));
    EXPECT_FALSE(box->Calculated());
    EXPECT_FALSE(box->BoxData.Calculated);
    EXPECT_EQ(box->BoxData.LastCost, 123.0L);
    // What was built so far stays: the model and the list up to the timber total.
    EXPECT_EQ(blocks.Count(), 174);
    EXPECT_EQ(results.Cell(results.RowCount() - 1, 0), QStringLiteral("-"));
}

// The first lookup that misses names the failure, in the order the prices are read:
// washer, nut, stud, then their masses; board density before the sheet density.
TEST_F(I4Calculation, MissingCatalogRowsFailAtTheFirstLookup) {
    struct Case {
        std::vector<int32_t> missing;
        const char* id;
    };
    const Case cases[] = {
        {{67, 68, 62}, "67"},
        {{68, 62}, "68"},
        {{62}, "62"},
        {{59, 60}, "59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        catalog.SetRows(DefaultCatalogRows());
        auto box = Make(TBoxType::btVIII1);
        ASSERT_TRUE(box->PrepareForCalculation());
        ASSERT_EQ(+box->BoxData.PinTypeID, 62);
        std::vector<CatalogRow> rows = DefaultCatalogRows();
        std::erase_if(rows, [&](const CatalogRow& r) {
            return std::find(c.missing.begin(), c.missing.end(), r.DID) != c.missing.end();
        });
        catalog.SetRows(rows);
        EXPECT_EQ(box->Calc(), -1);
        EXPECT_EQ(box->LastError(), QStringLiteral("Нет элемента под ID ") + QLatin1String(c.id));
    }
}

// Stored records the page would never produce must not crash, hang or run away.
TEST_F(I4Calculation, OddStoredRecordsEndCleanly) {
    const QString tooBig = ModelTooLargeMessage();
    struct Case {
        const char* what;
        std::function<void(I4::TMinBoxData&)> change;
        bool ok;
        TBoxType type = TBoxType::btVIII1;
    };
    const Case cases[] = {
        {"no under-runner boards", [](auto& BD) { BD.BoardBottomC = 0; }, true},
        {"belt counts 0 with flags on",
         [](auto& BD) {
             BD.HorzBeltsFCnt = BD.VertBeltsFCnt = BD.HorzBeltsSCnt = BD.VertBeltsSCnt = 0;
         },
         true},
        {"span narrower than a board", [](auto& BD) { BD.BoxW = 0.05L; }, true},
        {"slatted span narrower than a board",
         [](auto& BD) {
             BD.BoxW = 0.05L;
             BD.SpanSize = 0.01L;
         },
         true, TBoxType::btVIII2},
        {"gap wider than the span", [](auto& BD) { BD.SpanSize = 5; }, true, TBoxType::btVIII2},
        {"NaN gap", [](auto& BD) { BD.SpanSize = std::nanl(""); }, true, TBoxType::btVIII2},
        {"NaN length", [](auto& BD) { BD.BoxL = std::nanl(""); }, true},
        {"infinite height", [](auto& BD) { BD.BoxH = HUGE_VALL; }, true},
        {"huge length", [](auto& BD) { BD.BoxL = 1e12L; }, false},
        {"hair-thin boards", [](auto& BD) { BD.BoardW = 1e-7L; }, false},
        {"many belts", [](auto& BD) { BD.VertBeltsSCnt = BD.HorzBeltsSCnt = 65535; }, false},
        {"many runners",
         [](auto& BD) {
             BD.TimberInCnt = 65535;
             BD.BoardBottomC = 65535;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = Make(c.type);
        ASSERT_TRUE(box->PrepareForCalculation());
        c.change(box->BoxData);
        const int result = box->Calc();
        EXPECT_LE(blocks.Count(), 200000);
        if (c.ok) {
            EXPECT_EQ(result, 0) << qPrintable(box->LastError());
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(box->LastError(), tooBig);
        }
    }

    auto box = Make(TBoxType::btVIII1);
    ASSERT_TRUE(box->PrepareForCalculation());
    box->BoxData.BoardBottomC = 0;
    ASSERT_EQ(box->Calc(), 0);
    const int outer = RowOf(QStringLiteral("Доски (Подполозные, крайние)"));
    EXPECT_EQ(results.Cell(outer, 5), QStringLiteral("0"));
    EXPECT_TRUE(Blocks([](const Block& b) { return Near(b.l, 0.3) && Near(b.h, 0.025); }).empty());
}

} // namespace
