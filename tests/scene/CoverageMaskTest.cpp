// The coverage mask the scene culls hidden blocks with: which pixels an outline covers, and
// when a rectangle counts as hidden.
#include "ui/view3d/TCoverageMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Point = TCoverageMask::ScreenPoint;
using Depths = TCoverageMask::Depths;

// A surface level at one depth.
Depths Level(double depth) {
    Depths d;
    d.nearest = d.farthest = depth;
    return d;
}

// The 8 corners of a box turned on the screen: a hexagon with two corners inside it.
const std::vector<Point> Hexagon = {{20.3, 11.7}, {47.9, 18.2}, {52.6, 39.4}, {33.1, 50.8},
                                    {12.4, 41.5}, {9.8, 24.6},  {30, 30},     {25.5, 22.1}};
const int HexagonOutline[6] = {0, 1, 2, 3, 4, 5};

// Whether the pixel's centre lies inside the counter-clockwise outline by the mask's margin.
bool InsideByMargin(const std::vector<Point>& points, const int* outline, int n, int x, int y) {
    const double cx = x + 0.5, cy = y + 0.5;
    for (int i = 0; i < n; ++i) {
        const Point& p = points[size_t(outline[i])];
        const Point& q = points[size_t(outline[(i + 1) % n])];
        const double cross = (q.x - p.x) * (cy - p.y) - (q.y - p.y) * (cx - p.x);
        if (cross / std::hypot(q.x - p.x, q.y - p.y) < TCoverageMask::Margin)
            return false;
    }
    return true;
}

TEST(CoverageMaskTest, CoversThePixelsInsideTheHullByTheMargin) {
    TCoverageMask mask;
    mask.Reset(70, 61); // not a whole number of tiles
    mask.Cover(Hexagon.data(), int(Hexagon.size()), Level(0.5));
    int covered = 0;
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 70; ++x) {
            const bool expected = InsideByMargin(Hexagon, HexagonOutline, 6, x, y);
            EXPECT_EQ(mask.Covered(x, y), expected) << x << ", " << y;
            covered += expected;
        }
    EXPECT_GT(covered, 800);
}

TEST(CoverageMaskTest, HidesOnlyRectanglesWhollyCoveredByNearerPixels) {
    TCoverageMask mask;
    mask.Reset(64, 64);
    const Point square[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    mask.Cover(square, 4, Level(0.5));
    // Pixel 48's centre lies 1.5 inside the edge at 50, pixel 49's only 0.5.
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        double depth;
        bool hidden;
    } cases[] = {
        {"inside, behind", 20, 20, 40, 40, 0.6, true},
        {"up to the margin", 11, 11, 48, 48, 0.6, true},
        {"one pixel past the margin", 11, 11, 49, 48, 0.6, false},
        {"level with the cover", 20, 20, 40, 40, 0.5, false},
        {"in front of the cover", 20, 20, 40, 40, 0.4, false},
        {"reaching out of the window", 20, 20, 64, 40, 0.6, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask.Hides(c.x0, c.y0, c.x1, c.y1, c.depth), c.hidden) << c.what;
}

// The blocks come nearest first, so later covers are mostly farther: one that adds nothing to a
// tile must not make the tile's depth farther, and covers side by side join.
TEST(CoverageMaskTest, FartherCoversDoNotWeakenNearerOnes) {
    TCoverageMask mask;
    mask.Reset(64, 64);
    const Point wall[4] = {{-5, -5}, {70, -5}, {70, 70}, {-5, 70}};
    mask.Cover(wall, 4, Level(0.2));
    const Point behind[3] = {{5, 5}, {40, 8}, {20, 30}};
    mask.Cover(behind, 3, Level(0.9));
    EXPECT_TRUE(mask.Hides(0, 0, 63, 63, 0.5));

    mask.Reset(64, 64);
    const Point left[4] = {{-5, -5}, {33, -5}, {33, 70}, {-5, 70}};
    const Point right[4] = {{31, -5}, {70, -5}, {70, 70}, {31, 70}};
    mask.Cover(left, 4, Level(0.3));
    mask.Cover(right, 4, Level(0.4));
    EXPECT_TRUE(mask.Hides(0, 0, 63, 63, 0.45));
    EXPECT_FALSE(mask.Hides(0, 0, 63, 63, 0.35)) << "the right half lies farther";
    EXPECT_TRUE(mask.Hides(0, 0, 20, 63, 0.35)) << "tiles wholly on the left keep its depth";
}

// A cover slanting away (depth 0.1 + 0.001·x) hides what lies behind its near part although its
// far end lies deeper; a block slanting the same way is judged by its depth where it is.
TEST(CoverageMaskTest, SlantedSurfacesAreJudgedByTheirDepthAtEachTile) {
    TCoverageMask mask;
    mask.Reset(64, 64);
    Depths slanted;
    slanted.nearest = 0.1, slanted.farthest = 0.1 + 0.001 * 70;
    slanted.planes = 1;
    slanted.plane[0][0] = 0.001, slanted.plane[0][2] = 0.1;
    const Point wall[4] = {{-5, -5}, {70, -5}, {70, 70}, {-5, 70}};
    mask.Cover(wall, 4, slanted);
    Depths block = slanted;
    block.nearest += 0.02, block.farthest += 0.02, block.plane[0][2] += 0.02;
    const struct {
        const char* what;
        int x0, x1;
        Depths depths;
        bool hidden;
    } cases[] = {
        {"level behind the near part", 0, 10, Level(0.13), true},
        {"level behind the far part", 40, 60, Level(0.13), false},
        {"slanted, everywhere behind", 0, 63, block, true},
        {"its nearest corner alone is not behind", 0, 63, Level(block.nearest), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask.Hides(c.x0, 0, c.x1, 63, c.depths, 0), c.hidden) << c.what;
}

} // namespace
