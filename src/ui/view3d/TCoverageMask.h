// Which pixels of a frame are surely covered by the opaque blocks drawn so far, and how deep
// they lie at most, so a block wholly behind them can be left out of the frame. The window is
// held in 8 × 8-pixel tiles, each with a 64-bit mask of its covered pixels and one depth: the
// farthest depth of whatever covered them. A pixel counts as covered only when its centre lies
// inside a covering outline by a margin, so the rounding of the driver's own rasterisation never
// leaves one of them open. Groups of 8 × 8 tiles keep how many of their tiles are wholly covered
// and the farthest depth of those, so a large block behind a wall is judged a group at a time.
#pragma once

#include <cstdint>
#include <vector>

class TCoverageMask {
public:
    // A point in window pixels, from the bottom-left corner as OpenGL counts them.
    struct ScreenPoint {
        double x, y;
    };

    // How far inside an outline a pixel's centre must lie to count as covered.
    static constexpr double Margin = 1;
    // How much nearer, in normalised depth, a cover must lie than a block for the block to be
    // hidden: more than the driver's rounding of the depths it interpolates.
    static constexpr double DepthMargin = 1e-5;

    // How deep a block's surface lies on the screen, in normalised depth: between its nearest
    // and its farthest corner, and, where the planes of its faces towards the eye are known
    // (depth = a·x + b·y + c each), at the farthest of them at each point.
    struct Depths {
        double nearest = 0, farthest = 0;
        int planes = 0;
        double plane[3][3] = {};
        // The least depth the surface has over the rectangle x0..x1 × y0..y1 (in window
        // coordinates, not pixel indices).
        double Least(double x0, double y0, double x1, double y1) const;
    };

    // An empty mask of width × height pixels.
    void Reset(int width, int height);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Whether every pixel of the rectangle x0..x1 × y0..y1 (inclusive pixel indices, within the
    // window) is covered by something nearer than a block of the given depths can draw there. A
    // block's drawing reaches up to reach pixels beyond its surface (its outline).
    bool Hides(int x0, int y0, int x1, int y1, const Depths& depths, double reach) const;
    // The same for a block whose depth is not known beyond its nearest point.
    bool Hides(int x0, int y0, int x1, int y1, double nearest) const;
    // Covers the pixels inside the convex hull of the points, a block's outline on the screen,
    // whose surface lies at the given depths.
    void Cover(const ScreenPoint* points, int count, const Depths& depths);
    // Whether pixel (x, y) counts as covered, at any depth.
    bool Covered(int x, int y) const;

private:
    struct Tile {
        uint64_t mask;
        double depth;
    };
    // 8 × 8 tiles: how many of them lie in the window, how many are wholly covered and the
    // farthest depth those were covered at.
    struct Group {
        int tiles;
        int full;
        double depth;
    };
    bool TilesHide(int x0, int y0, int x1, int y1, const Depths& depths, double reach) const;
    // Bits of the pixels x0..x1 (0..7) of one row of a tile.
    static uint64_t RowBits(int x0, int x1) { return (0xFFu >> (7 - x1)) & (0xFFu << x0); }
    void Merge(int tx, int ty, uint64_t bits, double depth);

    int FWidth = 0, FHeight = 0, FTilesX = 0, FTilesY = 0, FGroupsX = 0;
    std::vector<Tile> FTiles;
    std::vector<Group> FGroups;
};
