// The capture: the frame, its border, the caption at the bottom and the tiled watermark,
// saved as a JPEG at the snapshot size whatever the panel's, without the hover highlight;
// and no capture without an initialised scene.
#include "SceneFixture.h"

#include <QFile>
#include <QImage>

namespace {

using SceneCaptureTest = SceneFixture;

bool Greyish(QRgb c, int level, int tolerance) {
    return std::abs(qRed(c) - level) < tolerance && std::abs(qGreen(c) - level) < tolerance &&
           std::abs(qBlue(c) - level) < tolerance;
}

int CountInRect(const QImage& image, QRect r, const std::function<bool(QRgb)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

TEST_F(SceneCaptureTest, JpegHoldsFrameCaptionAndTiledWatermark) {
    // A watermark tile of 40 × 40 with one opaque blue square, to find every copy.
    QImage tile(40, 40, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            tile.setPixelColor(x, y, QColor(0, 0, 255));
    ASSERT_TRUE(tile.save(appPath + "Data/WaterMark.png"));
    PushTwoBlocks();
    scene->Camera().Zoom = 60; // the box small in the middle, the caption area empty
    scene->SetSnapshotSize(QSize(Width, Height)); // the positions below are the window's

    const QString path = appPath + "shot.jpg";
    ASSERT_TRUE(scene->SaveScreenShot(path, "Ящик I-1 (1200 x 800 x 600)"));
    QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    ASSERT_EQ(shot.size(), QSize(Width, Height));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("\xff\xd8", 2)) << "a JPEG";

    // A copy of the tile in every column and row, up to the bottom-right corner.
    for (QPoint p : {QPoint(15, 15), QPoint(455, 15), QPoint(15, 335), QPoint(455, 335)}) {
        const QColor c = shot.pixelColor(p);
        EXPECT_GT(c.blue(), 180) << p.x() << "," << p.y();
        EXPECT_LT(c.red(), 90) << p.x() << "," << p.y();
    }
    // The border line at the top-left corner.
    EXPECT_LT(shot.pixelColor(1, 30).lightness(), 100);
    // Grey caption text in the bottom strip, where the frame itself is white.
    const QRect strip(20, Height - 58, 200, 16);
    EXPECT_GT(CountInRect(shot, strip, [](QRgb c) { return Greyish(c, 0x80, 40); }), 30);
    // The box itself in the middle, red and wooden.
    EXPECT_GT(CountInRect(shot, QRect(Width / 2 - 40, Height / 2 - 30, 80, 60),
                          [](QRgb c) { return qRed(c) > qBlue(c) + 60; }),
              100);

    // Without a caption the strip stays free of text.
    ASSERT_TRUE(scene->SaveScreenShot(path, QString()));
    EXPECT_LT(CountInRect(QImage(path), strip, [](QRgb c) { return Greyish(c, 0x80, 40); }), 5);
}

// A snapshot has the size it is set to, not the panel's, and does not show which block the
// pointer is over; picking goes on as before it.
TEST_F(SceneCaptureTest, SnapshotHasItsOwnSizeAndNoHoverHighlight) {
    PushTwoBlocks();
    scene->RenderNow();
    const QSize size(640, 400);
    scene->SetSnapshotSize(size);
    ASSERT_EQ(HoverCentre(0), 0);
    const QString path = appPath + "hover.jpg";
    ASSERT_TRUE(scene->SaveScreenShot(path, "Ящик"));
    EXPECT_EQ(QImage(path).size(), size);
    const QImage hovered = scene->ScreenShot();
    manager.Select(-1);
    ASSERT_TRUE(scene->SaveScreenShot(path, "Ящик"));
    EXPECT_LE(LargestDifference(hovered, scene->ScreenShot()), 2) << "no darkened block";

    scene->RenderNow();
    EXPECT_EQ(HoverCentre(1), 1) << "the window's picking after a snapshot";
    EXPECT_EQ(HoverCentre(0), 0);
}

TEST_F(SceneCaptureTest, DebugMarkersStayOutOfTheCapture) {
    PushTwoBlocks();
    scene->SetSnapshotSize(QSize(Width, Height)); // compared with the window's frame
    scene->SetShowDebug(true);
    scene->Camera().Zoom = 200; // far away: the marker at the origin is the only thing near it
    manager.CLRElements();
    ASSERT_TRUE(scene->SaveScreenShot(appPath + "a.jpg", QString()));
    const QImage shot = scene->ScreenShot();
    scene->RenderNow();
    // The frame drawn for the window does show the white marker cube with its outline.
    const QPointF o = scene->Project(0, 0, 0);
    bool outlineInFrame = false, outlineInShot = false;
    for (int dx = -4; dx <= 4; ++dx)
        for (int dy = -4; dy <= 4; ++dy) {
            outlineInFrame |= scene->PixelAt(int(o.x()) + dx, int(o.y()) + dy).lightness() < 150;
            outlineInShot |= shot.pixelColor(int(o.x()) + dx, int(o.y()) + dy).lightness() < 150;
        }
    EXPECT_TRUE(outlineInFrame);
    EXPECT_FALSE(outlineInShot);
}

} // namespace
