// The 3D blocks of a plywood box on cleats: which blocks, where, and in what order.
#include "I2Fixture.h"

#include "model/ColorMix.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using i2test::BoxRig;

// A block as the calculation hands it over: corner and extent in metres.
struct Block {
    long double x, y, z, l, w, h;
};

// The manager keeps 10 x corner + 0.01 and 10 x extent - 0.01 (scene units).
void ExpectBlock(const TBoxObject& o, const Block& e, int index) {
    SCOPED_TRACE(testing::Message() << "block " << index);
    const double tol = 1e-4;
    EXPECT_NEAR(o.XYZ.X, double(10 * e.x + 0.01L), tol);
    EXPECT_NEAR(o.XYZ.Y, double(10 * e.y + 0.01L), tol);
    EXPECT_NEAR(o.XYZ.Z, double(10 * e.z + 0.01L), tol);
    EXPECT_NEAR(o.LWH.L, double(10 * e.l - 0.01L), tol);
    EXPECT_NEAR(o.LWH.W, double(10 * e.w - 0.01L), tol);
    EXPECT_NEAR(o.LWH.H, double(10 * e.h - 0.01L), tol);
    EXPECT_EQ(o.ANG.X, 0.0f);
    EXPECT_EQ(o.ANG.Y, 0.0f);
    EXPECT_EQ(o.ANG.Z, 0.0f);
}

const long double L = 1.2L, W = 0.81L, H = 0.21L, t = 0.025L, b = 0.045L, c = 0.004L, bt = 0.025L,
                  bw = 0.045L, ct = c + t;

TEST(I2ModelTest, BareTypeII1IsSixSheetsAndTwelveCleats) {
    BoxRig rig("II-1");
    rig.Bare();
    rig.Sized();
    ASSERT_EQ(rig.Calculate(), 0);
    const auto& list = rig.blocks.List();
    ASSERT_EQ(list.size(), 18u);

    const long double longSide = 2 * c + 2 * t + L, wideSide = 2 * c + 2 * t + W;
    const std::vector<Block> expected = {
        // sheets
        {L, 0, 0, c, W, H},
        {-c, 0, 0, c, W, H},
        {-ct, -c, 0, longSide, c, H},
        {-ct, W, 0, longSide, c, H},
        {-ct, -ct, -c, longSide, wideSide, c},
        {-ct, -ct, H, longSide, wideSide, c},
        // end and side cleats
        {-ct, 0, 0, t, W, b},
        {L + c, 0, 0, t, W, b},
        {-ct, 0, H - b, t, W, b},
        {L + c, 0, H - b, t, W, b},
        {-ct, -ct, 0, longSide, t, b},
        {-ct, -ct, H - b, longSide, t, b},
        {-ct, W + c, 0, longSide, t, b},
        {-ct, W + c, H - b, longSide, t, b},
        {-ct, 0, b, t, b, H - 2 * b},
        {-ct, W - b, b, t, b, H - 2 * b},
        {L + c, 0, b, t, b, H - 2 * b},
        {L + c, W - b, b, t, b, H - 2 * b},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectBlock(list[i], expected[i], int(i));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list[i].Material, tmDVP);
        EXPECT_EQ(list[i].CLR, 0xFDFDFDu); // white, each channel x 254 div 256
    }
    for (size_t i = 6; i < 18; ++i) {
        EXPECT_EQ(list[i].Material, tmWood);
        EXPECT_EQ(list[i].CLR, 0xFFFFFFu);
    }
    EXPECT_NEAR(rig.blocks.TRS.X, -6.0, 1e-5);
    EXPECT_NEAR(rig.blocks.TRS.Y, -4.05, 1e-5);
    EXPECT_NEAR(rig.blocks.TRS.Z, -1.05, 1e-5);
}

TEST(I2ModelTest, TypeVIWithEverythingEmitsFiftyBlocksInGroupOrder) {
    BoxRig rig("VI");
    rig.Sized();
    auto& D = rig.D();
    D.AddHandls = false;
    D.AddBelts = true;
    D.BeltsCnt = 2;
    D.AddBeltType = 1; // vertical
    D.AddLoader = true;
    D.LoaderCnt = 3;
    D.AddTape = true;
    D.AddGlassine = true;
    D.AddColor = true;
    D.IDColor = 0;
    ASSERT_EQ(rig.Calculate(), 0);
    const auto& list = rig.blocks.List();
    ASSERT_EQ(list.size(), 50u);

    const uint32_t base = 0x254CEB;
    const uint32_t sheet = MixColorPercent(base, 0, 200);
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const TMaterial m = i < 6 ? tmDVP : i < 41 ? tmWood : i < 49 ? tmMetal : tmPergamin;
        const uint32_t k = i < 6 ? sheet : i < 41 ? base : i < 49 ? 0xCDCDD2u : 0x666666u;
        EXPECT_EQ(list[i].Material, m);
        EXPECT_EQ(list[i].CLR, k);
    }

    const long double lt = 0.025L, tw = D.TapeTypeData, tl = 0.002L;
    EXPECT_NEAR(tw, 0.02L, 1e-12L); // the first tape of the catalog, 20 mm
    // Vertical belts: the side pairs first, then the bottom/top pairs; type VI keeps them b
    // clear of the extra cleats at both ends.
    const long double g = (2 * t + L + 2 * c - 2 * b - 2 * bw) / 3;
    const long double X1 = b - ct + g, X2 = b - ct + 2 * g + bw;
    const long double J = 2 * t + W + 2 * c - 2 * b;
    const std::vector<std::pair<int, Block>> expected = {
        {18, {X1, W + c, b, bw, bt, H - 2 * b}},
        {19, {X1, -ct, b, bw, bt, H - 2 * b}},
        {20, {X2, W + c, b, bw, bt, H - 2 * b}},
        {22, {X1, b - ct, -(c + bt), bw, J, bt}},
        {23, {X1, b - ct, H + c, bw, J, bt}},
        {25, {X2, b - ct, H + c, bw, J, bt}},
        // runners hang below the bottom length cleats
        {26, {0.05L - ct, -ct, -(c + lt + t), b, 2 * t + 2 * c + W, lt}},
        {27, {t + c + L - 0.05L - b, -ct, -(c + lt + t), b, 2 * t + 2 * c + W, lt}},
        {28,
         {0.05L - ct + b + (2 * t + L + 2 * c - (2 * b + 0.1L) - bw) / 2, -ct, -(c + lt + t), b,
          2 * t + 2 * c + W, lt}},
        // extra side cleats
        {29, {-ct, W + c, b, b, t, H - 2 * b}},
        {32, {t + c + L - b, -ct, b, b, t, H - 2 * b}},
        // top and bottom: across the width between the length cleats, then along the length
        {33, {-ct, b - ct, -ct, b, 2 * c + 2 * t + W - 2 * b, t}},
        {36, {c + t + L - b, b - ct, H + c, b, 2 * c + 2 * t + W - 2 * b, t}},
        {37, {-ct, -ct, -ct, 2 * c + L + 2 * t, b, t}},
        {40, {-ct, c + t + W - b, H + c, 2 * c + L + 2 * t, b, t}},
        // tape: two bands of four strips, the far band first
        {41, {L + c + t / 2 - tw, -(t + tl + c), -(t + c), tw, tl, 2 * c + H + 2 * t}},
        {42, {L + c + t / 2 - tw, W + t + c, -(t + c), tw, tl, 2 * c + H + 2 * t}},
        {43,
         {L + c + t / 2 - tw, -(t + tl + c), -(t + tl + c), tw, 2 * t + 2 * tl + 2 * c + W, tl}},
        {44, {L + c + t / 2 - tw, -(t + tl + c), H + t + c, tw, 2 * t + 2 * tl + 2 * c + W, tl}},
        {45, {-c - t / 2, -(t + tl + c), -(t + c), tw, tl, 2 * c + H + 2 * t}},
        {49, {0, 0, 0, L, W, H}},
    };
    for (const auto& [i, e] : expected)
        ExpectBlock(list[i], e, i);
}

TEST(I2ModelTest, HorizontalBeltsSitInTheFreeHeight) {
    struct Case {
        const char* bid;
        long double x0;
        long double length;
    };
    // Types III and VI start the side belts b in from the ends, clear of the extra cleats.
    for (const Case& k :
         {Case{"II-1", -ct, 2 * t + 2 * c + L}, Case{"III", b - ct, 2 * t + 2 * c + L - 2 * b}}) {
        SCOPED_TRACE(k.bid);
        BoxRig rig(k.bid);
        rig.Bare();
        rig.Sized();
        rig.D().AddBelts = true;
        rig.D().BeltsCnt = 1;
        rig.D().AddBeltType = 0;
        ASSERT_EQ(rig.Calculate(), 0);
        const auto& list = rig.blocks.List();
        ASSERT_GE(list.size(), 22u);
        // One belt sits half-way in the height between the horizontal cleats.
        const long double z = b + (H - 2 * b - bw) / 2;
        ExpectBlock(list[18], {k.x0, W + c, z, k.length, bt, bw}, 18);
        ExpectBlock(list[19], {k.x0, -ct, z, k.length, bt, bw}, 19);
        ExpectBlock(list[20], {-c - bt, b, z, bt, W - 2 * b, bw}, 20);
        ExpectBlock(list[21], {L + c, b, z, bt, W - 2 * b, bw}, 21);
    }
}

TEST(I2ModelTest, RunnersAlwaysComeInPairsAtTheEnds) {
    struct Case {
        const char* bid;
        uint16_t count;
        int blocks;
        long double z;
    };
    const long double lt = 0.025L;
    for (const Case& k : {Case{"III", 1, 2, -(c + lt)}, Case{"III", 4, 4, -(c + lt)},
                          Case{"VI", 2, 2, -(c + lt + t)}}) {
        SCOPED_TRACE(testing::Message() << k.bid << " with " << k.count);
        BoxRig rig(k.bid);
        rig.Bare();
        rig.Sized();
        rig.D().AddLoader = true;
        rig.D().LoaderCnt = k.count;
        ASSERT_EQ(rig.Calculate(), 0);
        const int first = 18 + 4; // after the extra side cleats of III and VI
        const int topBottom = rig.box->Data().FBoxType == 3 ? 8 : 0;
        ASSERT_EQ(int(rig.blocks.Count()), first + k.blocks + topBottom);
        const long double across = 2 * t + 2 * c + W;
        const auto& list = rig.blocks.List();
        ExpectBlock(list[18], {0.05L - ct, -ct, k.z, b, across, lt}, 18);
        ExpectBlock(list[19], {t + c + L - 0.05L - b, -ct, k.z, b, across, lt}, 19);
        if (k.count == 4) {
            const long double g = (2 * t + L + 2 * c - (2 * b + 0.1L) - 2 * bw) / 3;
            ExpectBlock(list[20], {0.05L - ct + b + g, -ct, k.z, b, across, lt}, 20);
            ExpectBlock(list[21], {0.05L - ct + b + 2 * g + b, -ct, k.z, b, across, lt}, 21);
        }
    }
}

TEST(I2ModelTest, LateGroupsFollowTheirRows) {
    // Handles, then tape, then the lining, after the six fixed groups.
    BoxRig rig("III");
    rig.Bare();
    rig.Sized();
    rig.D().AddHandls = true;
    rig.D().BrdHandls = true;
    rig.D().AddTape = true;
    rig.D().AddGlassine = true;
    ASSERT_EQ(rig.Calculate(), 0);
    const auto& list = rig.blocks.List();
    ASSERT_EQ(list.size(), 18u + 4 + 2 + 8 + 1);
    const long double h = 0.02L;
    ExpectBlock(list[22], {L + t + c, 0, H / 2 - b / 2, h, W, b}, 22);
    ExpectBlock(list[23], {-(t + c) - h, 0, H / 2 - b / 2, h, W, b}, 23);
    EXPECT_EQ(list[23].Material, tmWood);
    // Type III bands span the sheets only.
    const long double tw = rig.D().TapeTypeData, tl = 0.002L;
    ExpectBlock(list[24], {L + c + t / 2 - tw, -(t + tl + c), -c, tw, tl, 2 * c + H}, 24);
    ExpectBlock(list[26],
                {L + c + t / 2 - tw, -(t + tl + c), -(tl + c), tw, 2 * t + 2 * tl + 2 * c + W, tl},
                26);
    ExpectBlock(list[27],
                {L + c + t / 2 - tw, -(t + tl + c), H + c, tw, 2 * t + 2 * tl + 2 * c + W, tl}, 27);
    EXPECT_EQ(list[32].Material, tmPergamin);
}

} // namespace
