// The drawn picture: block colours and textures at the blocks' projected centres, the
// highlight of the selected block without rebuilding the cached geometry, and the cache
// rebuilt when the model, the hidden set or the outline setting changes.
#include "SceneFixture.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The pixel's strongest channel exceeds the other two clearly.
bool Dominant(const QColor& c, int channel) {
    const int v[3] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i)
        if (i != channel && v[channel] < v[i] + 40)
            return false;
    return true;
}

using SceneDrawingTest = SceneFixture;

TEST_F(SceneDrawingTest, BlocksShowTheirColourAndTexture) {
    PushTwoBlocks();
    scene->RenderNow();
    const QColor red = PixelAtCentre(0);
    EXPECT_TRUE(Dominant(red, 0)) << red.name().toStdString();
    // The white wooden block shows the texture untinted: a light pine colour, red over
    // green over blue, far from the white background.
    const QColor wood = PixelAtCentre(1);
    EXPECT_GT(wood.red(), wood.green()) << wood.name().toStdString();
    EXPECT_GT(wood.green(), wood.blue() + 10) << wood.name().toStdString();
    EXPECT_LT(wood.blue(), 200);

    // The same wooden block tinted blue: the texture is modulated by the colour.
    manager.CLRElements();
    manager.Blocks().Trans(TPosition(-0.5, -0.25, -0.15));
    manager.Blocks().PushElement(TPosition(0, 0, 0), TProfile(0.4, 0.5, 0.3), 0x0000FF, tmNone);
    manager.Blocks().PushElement(TPosition(0.6, 0, 0), TProfile(0.4, 0.5, 0.3), 0xFF0000, tmWood);
    scene->RenderNow();
    const QColor tinted = PixelAtCentre(1);
    EXPECT_TRUE(Dominant(tinted, 2)) << tinted.name().toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SceneDrawingTest, SelectedBlockIsDrawnDarkerWithoutRebuildingTheModel) {
    PushTwoBlocks();
    scene->RenderNow();
    const QColor before = PixelAtCentre(1);
    const QColor other = PixelAtCentre(0);
    const int builds = scene->GeometryCache().Builds();
    ASSERT_EQ(HoverCentre(1), 1);
    scene->RenderNow();
    const QColor lit = PixelAtCentre(1);
    // Half of each channel, with a little of the fog's grey added on.
    EXPECT_LT(lit.red(), before.red() * 0.65);
    EXPECT_GT(lit.red(), before.red() * 0.4);
    EXPECT_LT(lit.green(), before.green() * 0.65);
    EXPECT_EQ(scene->GeometryCache().Builds(), builds);
    // The plain drawing, block by block, as without the cache, gives the same picture.
    scene->SetGeometryCache(false);
    scene->RenderNow();
    EXPECT_NEAR(PixelAtCentre(1).red(), lit.red(), 3);
    EXPECT_NEAR(PixelAtCentre(0).red(), other.red(), 3);
}

TEST_F(SceneDrawingTest, CacheIsRebuiltWhenWhatItShowsChanges) {
    PushTwoBlocks();
    scene->RenderNow();
    int builds = scene->GeometryCache().Builds();
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().Builds(), builds) << "an unchanged model is not rebuilt";

    manager.HideElem(0);
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().Builds(), ++builds) << "hiding a block";
    EXPECT_GT(PixelAtCentre(0).lightness(), 240) << "the hidden block is gone";

    scene->SetContour(false);
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().Builds(), ++builds) << "outline setting";

    PushTwoBlocks();
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().Builds(), ++builds) << "a new model";
    EXPECT_TRUE(Dominant(PixelAtCentre(0), 0));
}

// Pixels of two frames that differ by more than a little in any channel.
int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                     std::abs(qBlue(p) - qBlue(q)) > 8;
        }
    return count;
}

int DrawnPixels(const QImage& frame) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += (frame.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; // not the white background
    return count;
}

// The cached geometry places the blocks on the CPU; the block-by-block drawing lets OpenGL
// turn them. Blocks turned about each axis, a mirrored one and all textures must come out the
// same both ways, but for the odd pixel on an edge.
// Blocks turned about each axis, a mirrored one, one of each texture and a plain one, seen
// from the side.
void PushTurnedBlocks(TBoxManager& manager, TCamera& camera) {
    manager.CLRElements();
    manager.Blocks().Trans(TPosition(-0.6, -0.4, -0.2));
    BlockList& blocks = manager.Blocks();
    blocks.PushElement(TPosition(0, 0, 0), TProfile(1.2, 0.8, 0.05), TPosition(), 0xFFFFFF, tmDVP);
    blocks.PushElement(TPosition(0.1, 0.1, 0.05), TProfile(0.3, 0.1, 0.2), TPosition(30, 0, 0),
                       0x3030FF, tmWood);
    blocks.PushElement(TPosition(0.6, 0.1, 0.05), TProfile(0.3, 0.1, 0.2), TPosition(0, 40, 0),
                       0xFFFFFF, tmMetal);
    blocks.PushElement(TPosition(0.3, 0.5, 0.05), TProfile(0.4, 0.1, 0.1), TPosition(10, 20, 65),
                       0x30FF30, tmPergamin);
    blocks.PushElement(TPosition(1.1, 0.7, 0.05), TProfile(-0.3, 0.2, 0.25), TPosition(0, 0, 15),
                       0xFF3030, tmWood);
    blocks.PushElement(TPosition(0.05, 0.6, 0.05), TProfile(0.15, 0.15, 0.2), TPosition(0, 0, 30),
                       0x20C0C0, tmNone);
    camera.AX = -30;
    camera.AY = 20;
}

TEST_F(SceneDrawingTest, CachedDrawingShowsWhatBlockByBlockDrawingShows) {
    PushTurnedBlocks(manager, scene->Camera());
    const QImage cached = scene->grabFramebuffer();
    scene->SetGeometryCache(false);
    // The first block's outline is lit with the normal the frame before left current, so the
    // first frame drawn block by block still carries the cached drawing's.
    scene->grabFramebuffer();
    const QImage plain = scene->grabFramebuffer();
    ASSERT_EQ(cached.size(), plain.size());
    EXPECT_GT(DrawnPixels(plain), Width * Height / 10) << "the model fills the view";
    EXPECT_LT(DifferingPixels(cached, plain), Width * Height / 500);
}

// The frame is opaque everywhere: the window composes it (and a grab reads it) as
// premultiplied colour, so a transparent background or the coverage a smoothed outline left
// in alpha showed as light dashes and false-coloured dots along the outlines.
TEST_F(SceneDrawingTest, FrameIsOpaqueAlongTheOutlinesAndAround) {
    PushTurnedBlocks(manager, scene->Camera());
    for (bool own : {true, false}) {
        scene->SetOwnShading(own);
        const QImage frame = scene->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(DrawnPixels(frame), Width * Height / 10);
        int translucent = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                translucent += qAlpha(frame.pixel(x, y)) != 255;
        EXPECT_EQ(translucent, 0) << (own ? "own shading" : "fixed pipeline");
    }
}

// The scene's own programs light, texture and fog the faces and outlines as the fixed-function
// pipeline does (a context without GLSL draws with that), but for rounding, with the fog of a
// far view and outlines off as well.
TEST_F(SceneDrawingTest, OwnShadingDrawsWhatTheFixedPipelineDraws) {
    PushTurnedBlocks(manager, scene->Camera());
    for (const auto& [zoom, contour] : {std::pair{15.0f, true}, {60.0f, false}}) {
        scene->Camera().Zoom = zoom;
        scene->SetContour(contour);
        scene->SetOwnShading(true);
        const QImage own = scene->grabFramebuffer();
        ASSERT_TRUE(scene->OwnShading()) << "the test context runs GLSL";
        scene->SetOwnShading(false);
        const QImage fixed = scene->grabFramebuffer();
        EXPECT_FALSE(scene->OwnShading());
        ASSERT_EQ(own.size(), fixed.size());
        EXPECT_GT(DrawnPixels(fixed), Width * Height / (contour ? 10 : 200)) << zoom;
        EXPECT_LE(LargestDifference(own, fixed), 2) << zoom;
    }
}

// The faces of the nearest block are drawn first, and turning the eye to the other side
// turns the order round; an unmoved eye keeps the order without sorting again.
TEST_F(SceneDrawingTest, NearestBlockIsDrawnFirst) {
    manager.CLRElements();
    manager.Blocks().Trans(TPosition(-0.2, -0.75, -0.15));
    manager.Blocks().PushElement(TPosition(0, 0, 0), TProfile(0.4, 0.5, 0.3), 0x0000FF, tmWood);
    manager.Blocks().PushElement(TPosition(0, 1, 0), TProfile(0.4, 0.5, 0.3), 0x00FF00, tmWood);
    // The eye looks from +Y down on the model at angle 0, from -Y half a turn later.
    scene->Camera().AX = 0;
    scene->Camera().AY = 0;
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().DrawOrder(), (std::vector<int>{1, 0}));
    const int sorts = scene->GeometryCache().Sorts();
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().Sorts(), sorts);
    scene->Camera().AX = 180;
    scene->RenderNow();
    EXPECT_EQ(scene->GeometryCache().DrawOrder(), (std::vector<int>{0, 1}));
    EXPECT_EQ(scene->GeometryCache().Sorts(), sorts + 1);
}

TEST_F(SceneDrawingTest, MaxFpsSetsTheFrameInterval) {
    EXPECT_EQ(scene->FrameInterval(), 40);
    scene->SetMaxFPS(10);
    EXPECT_EQ(scene->FrameInterval(), 100);
    scene->SetMaxFPS(40);
    EXPECT_EQ(scene->FrameInterval(), 25);
    scene->Start();
    EXPECT_TRUE(scene->FrameTimerActive());
    scene->Stop();
    EXPECT_FALSE(scene->FrameTimerActive());
}

TEST_F(SceneDrawingTest, FrameKeepsAnglesWithinOneTurn) {
    const struct {
        float in, out;
    } cases[] = {{725, 5}, {-725, -5}, {360, 360}, {361, 1}, {-361, -1}, {300, 300}};
    for (const auto& c : cases) {
        scene->Camera().AX = c.in;
        scene->Camera().AY = c.in;
        scene->RenderNow();
        EXPECT_FLOAT_EQ(scene->Camera().AX, c.out) << c.in;
        EXPECT_FLOAT_EQ(scene->Camera().AY, c.out) << c.in;
    }
}

} // namespace
