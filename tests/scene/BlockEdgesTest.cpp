// Which faces of a block an eye sees, and so which outline edges can show: the cached drawing
// leaves out the edges between two faces turned away from the eye.
#include "ui/view3d/BlockDrawing.h"

#include <gtest/gtest.h>

namespace {

// Faces as BlockFaces numbers them.
constexpr uint8_t Bottom = 1, Top = 2, XAtL = 4, XAtZero = 8, YAtZero = 16, YAtW = 32;

TBoxObject Block(TProfile extent, TPosition angles = {}) {
    TBoxObject b;
    b.LWH = extent;
    b.ANG = angles;
    return b;
}

TEST(BlockEdgesTest, EdgesShowExactlyBesideASeenFace) {
    const struct {
        const char* what;
        TBoxObject block;
        std::array<float, 3> eye;
        uint8_t faces;
        int edges;
    } cases[] = {
        {"three faces towards the eye", Block({1, 1, 1}), {5, -5, 5}, Top | XAtL | YAtZero, 9},
        {"straight above: only the top", Block({1, 1, 1}), {0.5f, 0.5f, 5}, Top, 4},
        {"in the plane of the top: seen edge-on", Block({1, 1, 1}), {5, 0.5f, 1}, Top | XAtL, 7},
        {"inside: every edge", Block({1, 1, 1}), {0.5f, 0.5f, 0.5f}, 0x3F, 12},
        {"negative length: x = 0 is the outer face at +X",
         Block({-1, 1, 1}),
         {5, 0.5f, 0.5f},
         XAtZero,
         4},
        {"turned a quarter about Z: its y = W face looks to -X",
         Block({1, 1, 1}, {0, 0, 90}),
         {-5, 0.5f, 0.5f},
         YAtW,
         4},
        {"flat: both faces of a zero height", Block({1, 1, 0}), {0.5f, 0.5f, 5}, Top | Bottom, 8},
    };
    for (const auto& c : cases) {
        const BlockPlacement place(c.block);
        const uint8_t faces = FacesTowards(c.block.LWH, place, c.eye);
        EXPECT_EQ(faces, c.faces) << c.what;
        int edges = 0;
        for (int e = 0; e < 12; ++e)
            edges += EdgeSeen(e, faces);
        EXPECT_EQ(edges, c.edges) << c.what;
    }
}

// Every edge the table of faces names runs along both faces it joins: its two ends lie on each.
TEST(BlockEdgesTest, EdgeFacesMatchTheEdges) {
    const float L = 1, W = 2, H = 3;
    const auto ends = BlockEdges(L, W, H);
    const auto faces = BlockFaces(L, W, H);
    for (int e = 0; e < 12; ++e) {
        for (int side = 0; side < 2; ++side) {
            const BlockFace& f = faces[EdgeFaces[e][side]];
            const float normal[3] = {f.nx, f.ny, f.nz};
            for (int end = 0; end < 2; ++end) {
                float along = 0, plane = 0;
                for (int a = 0; a < 3; ++a) {
                    along += normal[a] * ends[2 * e + end][a];
                    plane += normal[a] * f.v[0][a];
                }
                EXPECT_FLOAT_EQ(along, plane) << "edge " << e << " face " << EdgeFaces[e][side];
            }
        }
    }
}

} // namespace
