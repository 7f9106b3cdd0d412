// Blocks hidden behind nearer ones are left out of the frame, and the picture and picking stay
// as they are when every block is drawn.
#include "SceneFixture.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using HiddenBlockCullingTest = SceneFixture;

// Which channels of the pixel are strong (bit 0 red, 1 green, 2 blue).
int StrongChannels(const QColor& c) {
    return (c.red() > 120) | (c.green() > 120) << 1 | (c.blue() > 120) << 2;
}

constexpr uint32_t Blue = 0xFF0000, Red = 0x0000FF, Green = 0x00FF00, Magenta = 0xFF00FF,
                   Yellow = 0x00FFFF;
enum { PlateA, PlateB, UnderGap, UnderPlate, PastEdge, Frame, UnderFrame };

// Seen from above: two plates with a slot between them right under the eye, and below them a
// block under the slot, one wholly under a plate, one reaching past a plate's edge; beside them
// an outline-only block over a block.
void PushPlates(TBoxManager& manager) {
    manager.CLRElements();
    BlockList& blocks = manager.Blocks();
    blocks.Trans(TPosition(-0.5, -0.5, -0.3));
    blocks.PushElement(TPosition(0.15, -0.5, 0.5), TProfile(0.3, 2, 0.05), Blue, tmNone);
    blocks.PushElement(TPosition(0.55, -0.5, 0.5), TProfile(0.3, 2, 0.05), Blue, tmNone);
    blocks.PushElement(TPosition(0.35, 0.3, 0), TProfile(0.3, 0.4, 0.1), Red, tmNone);
    blocks.PushElement(TPosition(0.2, 0.3, 0), TProfile(0.15, 0.3, 0.1), Green, tmNone);
    blocks.PushElement(TPosition(0.7, 0.3, 0), TProfile(0.35, 0.3, 0.1), Magenta, tmNone);
    blocks.PushElement(TPosition(-0.35, -0.5, 0.5), TProfile(0.4, 2, 0.05), Blue, tmNone);
    blocks.At(Frame).FILL = false;
    blocks.PushElement(TPosition(-0.33, 0.3, 0), TProfile(0.08, 0.3, 0.1), Yellow, tmWood);
}

TEST_F(HiddenBlockCullingTest, OnlyTheBlockWhollyBehindAPlateIsLeftOut) {
    PushPlates(manager);
    scene->Camera().AX = 0;
    scene->Camera().AY = 0;
    const QImage culled = scene->grabFramebuffer();
    EXPECT_EQ(scene->GeometryCache().BlocksDropped(), 1);
    // The blocks seen through the slot, past the plate's edge and through the outline-only block,
    // at points of their top faces (given as fractions of their extents).
    const struct {
        const char* what;
        int id;
        float along;
        int channels;
    } seen[] = {
        {"through the slot", UnderGap, 0.5f, 1},
        {"past the plate's edge", PastEdge, 0.92f, 1 | 4},
        {"under the outline-only block", UnderFrame, 0.5f, 1 | 2},
        {"the plate", PlateA, 0.5f, 4},
    };
    for (const auto& s : seen) {
        const TBoxObject& b = manager.List().at(s.id);
        const QPointF p =
            scene->Project(b.XYZ.X + b.LWH.L * s.along, b.XYZ.Y + b.LWH.W / 2, b.XYZ.Z + b.LWH.H);
        EXPECT_EQ(StrongChannels(scene->PixelAt(int(p.x()), int(p.y()))), s.channels) << s.what;
    }
    scene->SetHiddenBlockCulling(false);
    const QImage all = scene->grabFramebuffer();
    EXPECT_EQ(scene->GeometryCache().BlocksDropped(), 0);
    EXPECT_EQ(LargestDifference(culled, all), 0);
}

// Where nearer blocks hide few, the frames after a test draw every block, the same picture,
// and the eighth frame tests again; the outline edges a test leaves out do not change that.
TEST_F(HiddenBlockCullingTest, FewHiddenBlocksAreLookedForAgainOnlyNowAndThen) {
    PushPlates(manager);
    for (int i = 0; i < 10; ++i)
        manager.Blocks().PushElement(TPosition(-0.45 + 0.14 * i, 0.3, 0.6),
                                     TProfile(0.05, 0.05, 0.05), Green, tmNone);
    scene->Camera().AX = 0;
    scene->Camera().AY = 0;
    const QImage tested = scene->grabFramebuffer();
    ASSERT_EQ(scene->GeometryCache().BlocksDropped(), 1);
    EXPECT_GT(scene->GeometryCache().EdgesDropped(), 0);
    std::vector<int> dropped;
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(LargestDifference(tested, scene->grabFramebuffer()), 0) << frame;
        dropped.push_back(scene->GeometryCache().BlocksDropped());
    }
    EXPECT_EQ(dropped, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
}

// The outline edges of the blocks kept are judged one by one: seen from above, the edges of the
// block under the slot that lie under the plates are left out, those crossing the slot are drawn,
// and so are the plates' own, which lie on their faces; seen aslant, a block's edges between two
// of its faces lie inside its own outline and stay. The picture is that of drawing every edge.
TEST_F(HiddenBlockCullingTest, OutlineEdgesUnderNearerFacesAreLeftOut) {
    PushPlates(manager);
    const struct { float ax, ay; } views[] = {{0, 0}, {30, 25}, {130, 35}};
    for (const auto& v : views) {
        scene->SetHiddenBlockCulling(true);
        scene->Camera().AX = v.ax;
        scene->Camera().AY = v.ay;
        const QImage culled = scene->grabFramebuffer();
        const int edgesDropped = scene->GeometryCache().EdgesDropped();
        const int edgesDrawn = scene->GeometryCache().EdgesDrawn();
        scene->SetHiddenBlockCulling(false);
        const QImage all = scene->grabFramebuffer();
        EXPECT_EQ(LargestDifference(culled, all), 0) << v.ax << ", " << v.ay;
        EXPECT_GT(edgesDrawn, 0);
        if (v.ax == 0 && v.ay == 0) {
            EXPECT_GE(edgesDropped, 2);
        }
    }
}

// The largest default model close up, as the window opens it on the reset button: most of the
// boards behind the near side are left out, and the picture and picking are those of drawing
// every block, cached or block by block.
TEST_F(HiddenBlockCullingTest, LargestDefaultModelCloseUpLooksAndPicksTheSame) {
    CalculateDefault("VIII-2");
    ASSERT_EQ(manager.Count(), 192);
    scene->RenderNow(); // takes the calculation's camera request
    scene->Camera().ResetAngles();
    scene->Camera().ResetTrans();
    scene->Camera().Zoom = TCamera::DefaultZoom;

    auto pickGrid = [&] {
        manager.Select(-1);
        scene->RenderNow();
        std::vector<int> picked;
        for (int y = 10; y < Height; y += 25)
            for (int x = 10; x < Width; x += 25) {
                scene->MouseMove(x, y);
                picked.push_back(SelectedId());
            }
        manager.Select(-1);
        return picked;
    };
    const QImage culled = scene->grabFramebuffer();
    const int dropped = scene->GeometryCache().BlocksDropped();
    const int edgesDropped = scene->GeometryCache().EdgesDropped();
    const std::vector<int> culledPicks = pickGrid();
    scene->SetHiddenBlockCulling(false);
    const QImage all = scene->grabFramebuffer();
    const std::vector<int> allPicks = pickGrid();
    scene->SetGeometryCache(false);
    scene->grabFramebuffer(); // the first frame still carries the cached drawing's normal
    const QImage plain = scene->grabFramebuffer();

    EXPECT_GT(dropped, 40);
    EXPECT_GT(edgesDropped, 100);
    EXPECT_EQ(LargestDifference(culled, all), 0);
    EXPECT_EQ(culledPicks, allPicks);
    EXPECT_GT(std::count_if(allPicks.begin(), allPicks.end(), [](int id) { return id >= 0; }),
              int(allPicks.size()) / 2);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = culled.pixel(x, y), q = plain.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                         std::abs(qBlue(p) - qBlue(q)) > 8;
        }
    EXPECT_LT(differing, Width * Height / 500);
}

} // namespace
