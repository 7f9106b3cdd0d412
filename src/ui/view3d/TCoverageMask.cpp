#include "TCoverageMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint64_t FullTile = ~uint64_t(0);
constexpr int MaxPoints = 16;
constexpr double NarrowestCover = 16;

using ScreenPoint = TCoverageMask::ScreenPoint;

double Cross(const ScreenPoint& o, const ScreenPoint& a, const ScreenPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, counter-clockwise, without repeated or collinear points
// (Andrew's monotone chain); returns how many points it has.
int ConvexHull(const ScreenPoint* points, int count, ScreenPoint* hull) {
    ScreenPoint sorted[MaxPoints];
    std::copy(points, points + count, sorted);
    std::sort(sorted, sorted + count, [](const ScreenPoint& a, const ScreenPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    int n = 0;
    for (int i = 0; i < count; ++i) {
        while (n >= 2 && Cross(hull[n - 2], hull[n - 1], sorted[i]) <= 0)
            --n;
        hull[n++] = sorted[i];
    }
    for (int i = count - 2, lower = n + 1; i >= 0; --i) {
        while (n >= lower && Cross(hull[n - 2], hull[n - 1], sorted[i]) <= 0)
            --n;
        hull[n++] = sorted[i];
    }
    return std::max(n - 1, 0);
}

// The first and the last pixel whose centre lies within left..right, clamped to 0..last; an
// int conversion instead of the library's ceil and floor, which cost a call each on every row.
void CentresWithin(double left, double right, int last, int& from, int& to) {
    const double low = std::max(left - 0.5, -1.0), high = std::min(right - 0.5, last + 1.0);
    from = int(low);
    from += from < low;
    to = int(high);
    to -= to > high;
    from = std::max(from, 0);
    to = std::min(to, last);
}

} // namespace

void TCoverageMask::Reset(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    FTilesX = (FWidth + 7) / 8;
    FTilesY = (FHeight + 7) / 8;
    FTiles.assign(size_t(FTilesX) * FTilesY, Tile{0, std::numeric_limits<double>::infinity()});
    FGroupsX = (FTilesX + 7) / 8;
    const int groupsY = (FTilesY + 7) / 8;
    FGroups.resize(size_t(FGroupsX) * groupsY);
    for (int gy = 0; gy < groupsY; ++gy)
        for (int gx = 0; gx < FGroupsX; ++gx)
            FGroups[size_t(gy) * FGroupsX + gx] = {std::min(FTilesX - gx * 8, 8) *
                                                       std::min(FTilesY - gy * 8, 8),
                                                   0, -std::numeric_limits<double>::infinity()};
}

double TCoverageMask::Depths::Least(double x0, double y0, double x1, double y1) const {
    double least = nearest;
    for (int i = 0; i < planes; ++i) {
        const double* p = plane[i];
        // The least of a plane over a rectangle lies at the corner its slopes point away from.
        least = std::max(least, p[0] * (p[0] > 0 ? x0 : x1) + p[1] * (p[1] > 0 ? y0 : y1) + p[2]);
    }
    return least;
}

bool TCoverageMask::Hides(int x0, int y0, int x1, int y1, double nearest) const {
    Depths depths;
    depths.nearest = depths.farthest = nearest;
    return Hides(x0, y0, x1, y1, depths, 0);
}

// A group of tiles wholly covered nearer than the block, over the part of the rectangle in it,
// is passed at once; the others tile by tile.
bool TCoverageMask::Hides(int x0, int y0, int x1, int y1, const Depths& depths,
                          double reach) const {
    if (x0 > x1 || y0 > y1 || x0 < 0 || y0 < 0 || x1 >= FWidth || y1 >= FHeight)
        return false;
    for (int gy = y0 >> 6; gy <= y1 >> 6; ++gy) {
        const int gy0 = std::max(y0, gy * 64), gy1 = std::min(y1, gy * 64 + 63);
        for (int gx = x0 >> 6; gx <= x1 >> 6; ++gx) {
            const int gx0 = std::max(x0, gx * 64), gx1 = std::min(x1, gx * 64 + 63);
            const Group& group = FGroups[size_t(gy) * FGroupsX + gx];
            if (group.full == group.tiles &&
                group.depth < depths.Least(gx0 + 0.5 - reach, gy0 + 0.5 - reach, gx1 + 0.5 + reach,
                                           gy1 + 0.5 + reach) -
                                  DepthMargin)
                continue;
            if (!TilesHide(gx0, gy0, gx1, gy1, depths, reach))
                return false;
        }
    }
    return true;
}

bool TCoverageMask::TilesHide(int x0, int y0, int x1, int y1, const Depths& depths,
                              double reach) const {
    for (int ty = y0 >> 3; ty <= y1 >> 3; ++ty) {
        const int r0 = std::max(y0 - ty * 8, 0), r1 = std::min(y1 - ty * 8, 7);
        uint64_t rows = 0;
        for (int r = r0; r <= r1; ++r)
            rows |= uint64_t(0xFF) << (8 * r);
        for (int tx = x0 >> 3; tx <= x1 >> 3; ++tx) {
            const Tile& tile = FTiles[size_t(ty) * FTilesX + tx];
            const int c0 = std::max(x0 - tx * 8, 0), c1 = std::min(x1 - tx * 8, 7);
            const uint64_t needed = rows & (RowBits(c0, c1) * 0x0101010101010101u);
            if ((tile.mask & needed) != needed)
                return false;
            // The pixel centres of the rectangle in this tile, widened by the reach.
            const double least = depths.Least(tx * 8 + c0 + 0.5 - reach, ty * 8 + r0 + 0.5 - reach,
                                              tx * 8 + c1 + 0.5 + reach, ty * 8 + r1 + 0.5 + reach);
            if (!(tile.depth < least - DepthMargin))
                return false;
        }
    }
    return true;
}

bool TCoverageMask::Covered(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return false;
    return FTiles[size_t(y >> 3) * FTilesX + (x >> 3)].mask >> ((y & 7) * 8 + (x & 7)) & 1;
}

// A tile keeps one depth for all its covered pixels, the farthest. A fully covered tile is
// not made farther by what lies behind it; a fully covering outline replaces what the tile
// held, since it covers every pixel no farther than its own depth.
void TCoverageMask::Merge(int tx, int ty, uint64_t bits, double depth) {
    Tile& tile = FTiles[size_t(ty) * FTilesX + tx];
    if (bits == 0)
        return;
    if ((tile.mask & bits) == bits && tile.depth <= depth)
        return;
    const bool wasFull = tile.mask == FullTile;
    if (bits == FullTile) {
        tile = {FullTile, depth};
    } else if (tile.mask == 0) {
        tile = {bits, depth};
    } else {
        tile.mask |= bits;
        tile.depth = std::max(tile.depth, depth);
    }
    // A full tile's depth only comes nearer, so the group's farthest stays an upper bound.
    if (!wasFull && tile.mask == FullTile) {
        Group& group = FGroups[size_t(ty >> 3) * FGroupsX + (tx >> 3)];
        ++group.full;
        group.depth = std::max(group.depth, tile.depth);
    }
}

void TCoverageMask::Cover(const ScreenPoint* points, int count, const Depths& depths) {
    if (count < 3 || count > MaxPoints || FTiles.empty())
        return;
    ScreenPoint hull[MaxPoints + 1];
    const int n = ConvexHull(points, count, hull);
    if (n < 3)
        return;
    // An outline narrower on average than a tile and its margins fills no tile by itself, and
    // beside another one the margins leave a seam open: it is not worth the rows it takes.
    double twiceArea = 0, left = hull[0].x, right = left, bottom = hull[0].y, top = bottom;
    for (int i = 0; i < n; ++i) {
        const ScreenPoint& p = hull[i];
        const ScreenPoint& q = hull[(i + 1) % n];
        twiceArea += p.x * q.y - q.x * p.y;
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    if (twiceArea < 2 * NarrowestCover * std::max(right - left, top - bottom))
        return;
    // Each edge bounds the rows' spans from the left or the right: inside where
    // x >= slope·y + offset (left) or x <= slope·y + offset (right), with the centre of the
    // pixel at least the margin inside; an edge along a row bounds the rows instead.
    double slope[2][MaxPoints], offset[2][MaxPoints];
    int bounds[2] = {0, 0};
    double low = hull[0].y, high = hull[0].y;
    for (int i = 1; i < n; ++i) {
        low = std::min(low, hull[i].y);
        high = std::max(high, hull[i].y);
    }
    // No centre nearer than the margin to the lowest or the highest corner lies inside.
    low += Margin;
    high -= Margin;
    for (int i = 0; i < n; ++i) {
        const ScreenPoint& p = hull[i];
        const ScreenPoint& q = hull[(i + 1) % n];
        // Left of p → q is inside, as the hull runs counter-clockwise:
        // a·x + b·y + c >= margin · length.
        const double a = -(q.y - p.y), b = q.x - p.x;
        const double c = -(a * p.x + b * p.y) - Margin * std::hypot(a, b);
        if (a == 0) {
            // b > 0: y >= -c / b (the bottom edge); b < 0: y <= -c / b (the top edge).
            if (b > 0)
                low = std::max(low, -c / b);
            else
                high = std::min(high, -c / b);
            continue;
        }
        const int side = a > 0 ? 0 : 1;
        slope[side][bounds[side]] = -b / a;
        offset[side][bounds[side]] = -c / a;
        ++bounds[side];
    }
    const int rowFirst = std::max(int(std::ceil(low - 0.5)), 0);
    const int rowLast = std::min(int(std::floor(high - 0.5)), FHeight - 1);
    if (rowFirst > rowLast)
        return;
    // The farthest the surface lies over a tile is taken over the whole tile and a pixel more
    // on each side, so the driver's rounding of the corners cannot take it farther: per plane,
    // a part for the tile row and one for the tile's column.
    const int planes = depths.planes;
    double towardsX[3] = {}, stepX[3] = {}, fromRow[3] = {};
    for (int i = 0; i < planes; ++i) {
        const double* p = depths.plane[i];
        towardsX[i] = p[0] * (p[0] > 0 ? 9 : -1);
        stepX[i] = p[0] * 8;
    }
    for (int ty = rowFirst >> 3; ty <= rowLast >> 3; ++ty) {
        for (int i = 0; i < planes; ++i) {
            const double* p = depths.plane[i];
            fromRow[i] = p[1] * (ty * 8 + (p[1] > 0 ? 9 : -1)) + p[2] + towardsX[i];
        }
        // The covered pixels of each row of the tile row, as a span first..last.
        int first[8], last[8];
        int spanLow = FWidth, spanHigh = -1, fullLow = 0, fullHigh = FWidth - 1;
        for (int r = 0; r < 8; ++r) {
            const int y = ty * 8 + r;
            first[r] = FWidth, last[r] = -1;
            if (y >= rowFirst && y <= rowLast) {
                const double yc = y + 0.5;
                double left = -std::numeric_limits<double>::infinity();
                double right = std::numeric_limits<double>::infinity();
                for (int i = 0; i < bounds[0]; ++i)
                    left = std::max(left, slope[0][i] * yc + offset[0][i]);
                for (int i = 0; i < bounds[1]; ++i)
                    right = std::min(right, slope[1][i] * yc + offset[1][i]);
                int from = 0, to = -1;
                if (left <= right)
                    CentresWithin(left, right, FWidth - 1, from, to);
                if (from <= to) {
                    first[r] = from, last[r] = to;
                    spanLow = std::min(spanLow, first[r]);
                    spanHigh = std::max(spanHigh, last[r]);
                }
            }
            fullLow = std::max(fullLow, first[r]);
            fullHigh = std::min(fullHigh, last[r]);
        }
        if (spanHigh < 0)
            continue;
        for (int tx = spanLow >> 3; tx <= spanHigh >> 3; ++tx) {
            const Tile& tile = FTiles[size_t(ty) * FTilesX + tx];
            if (tile.mask == FullTile && tile.depth <= depths.nearest)
                continue; // nothing of this block can make it nearer
            uint64_t bits = ~uint64_t(0);
            if (tx * 8 < fullLow || tx * 8 + 7 > fullHigh) {
                // A tile the outline's edges cross: its rows one by one.
                bits = 0;
                for (int r = 0; r < 8; ++r) {
                    const int x0 = std::max(first[r] - tx * 8, 0);
                    const int x1 = std::min(last[r] - tx * 8, 7);
                    if (x0 <= x1)
                        bits |= RowBits(x0, x1) << (8 * r);
                }
                if (bits == 0)
                    continue;
            }
            double depth = depths.farthest;
            if (planes > 0) {
                double most = fromRow[0] + stepX[0] * tx;
                for (int i = 1; i < planes; ++i)
                    most = std::max(most, fromRow[i] + stepX[i] * tx);
                depth = std::min(depth, most);
            }
            Merge(tx, ty, bits, depth);
        }
    }
}
