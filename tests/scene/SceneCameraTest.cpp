// The camera between calculations and over time: a calculation levels the view and backs it off
// to show a large box whole (the wheel's distance stays the user's while the box keeps its
// size), a box of any length is drawn and zoomed, "Сброс перемещений" fits the whole model,
// auto-rotation turns the
// view only while no button is held, the keyboard moves it only while the scene has the focus
// in the active window, and the room and the axes appear when asked for.
#include "SceneFixture.h"

#include "ui/view3d/T3DView.h"

#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace {

class SceneCameraTest : public SceneFixture {
protected:
    // Every corner of every block lands inside the window in the last frame of view.
    bool WholeModelInView(const T3DScene* view = nullptr) const {
        if (!view)
            view = scene.get();
        for (const TBoxObject& b : manager.List()) {
            for (int corner = 0; corner < 8; ++corner) {
                const QPointF p = view->Project(b.XYZ.X + (corner & 1 ? b.LWH.L : 0),
                                                b.XYZ.Y + (corner & 2 ? b.LWH.W : 0),
                                                b.XYZ.Z + (corner & 4 ? b.LWH.H : 0));
                if (p.x() < 0 || p.y() < 0 || p.x() > view->width() || p.y() > view->height())
                    return false;
            }
        }
        return true;
    }

    // Whether any pixel of the 3 × 3 square around p differs from the same pixel of before.
    bool ChangedAround(const QImage& before, const QImage& after, QPointF p) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p.toPoint() + QPoint(dx, dy);
                if (before.pixel(q) != after.pixel(q))
                    return true;
            }
        return false;
    }
};

TEST_F(SceneCameraTest, CalculationLevelsTheViewAndBacksOffToShowALargeBoxWhole) {
    TCamera& cam = scene->Camera();
    cam.TZ = 3; // the user lifted the view with Ctrl
    CalculateDefault("I-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TZ, 0);
    EXPECT_FLOAT_EQ(cam.Zoom, TCamera::DefaultZoom) << "a small box opens as it always did";
    EXPECT_TRUE(WholeModelInView());

    CalculateDefault("VIII-1");
    scene->RenderNow();
    EXPECT_GT(cam.Zoom, TCamera::DefaultZoom);
    EXPECT_TRUE(WholeModelInView());
    const float fitted = cam.Zoom;
    cam.Zoom = TCamera::DefaultZoom;
    scene->RenderNow();
    EXPECT_FALSE(WholeModelInView()) << "the reset distance is too close for this box";

    // A distance set with the wheel is the user's: the next calculation keeps it.
    ASSERT_TRUE(cam.ZoomIn());
    const float own = cam.Zoom;
    cam.TZ = -2;
    CalculateDefault("VIII-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.Zoom, own);
    EXPECT_FLOAT_EQ(cam.TZ, 0);
    // Until "Сброс перемещений".
    cam.ResetTrans();
    CalculateDefault("VIII-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.Zoom, fitted);
    // A box of another size is a new model: fitted although the user zoomed on the last one,
    // and the wheel's distance on it is the user's again.
    ASSERT_TRUE(cam.ZoomOut());
    CalculateDefault("I-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.Zoom, TCamera::DefaultZoom);
    ASSERT_TRUE(cam.ZoomIn());
    const float onI1 = cam.Zoom;
    CalculateDefault("I-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.Zoom, onI1);
    CalculateDefault("VIII-1");
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.Zoom, fitted);

    // Blocks pushed without a calculation (no levelling asked) leave the camera alone.
    cam.TZ = 1;
    PushTwoBlocks();
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TZ, 1);
    EXPECT_FLOAT_EQ(cam.Zoom, fitted);
}

// A 100 m box lies far beyond the planes and the wheel's limits made for boxes of a few metres;
// they grow with it, so it is drawn in its own colour (not lost beyond the far plane or in the
// fog) and the wheel still zooms it.
TEST_F(SceneCameraTest, AHundredMetreBoxIsFittedDrawnAndZoomed) {
    TCamera& cam = scene->Camera();
    BlockList& blocks = manager.Blocks();
    blocks.CLRElements();
    blocks.Trans(TPosition(-50, -4, -2));
    blocks.LevelCamera();
    blocks.PushElement(TPosition(0, 0, 0), TProfile(100, 8, 4), 0x0000FF, tmNone);
    scene->RenderNow();
    EXPECT_TRUE(WholeModelInView());
    auto redAtCentre = [&] {
        const QColor c = PixelAtCentre(0);
        return testing::AssertionResult(c.red() > c.blue() + 80 && c.red() > c.green() + 80)
               << c.name().toStdString();
    };
    EXPECT_TRUE(redAtCentre()) << "the box, red and not fogged";

    const float fitted = cam.Zoom;
    EXPECT_TRUE(cam.ZoomOut()) << "further out than the small boxes' limit";
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(cam.ZoomIn());
    scene->RenderNow();
    EXPECT_LT(cam.Zoom, fitted);
    EXPECT_TRUE(redAtCentre()) << "nearer, still in front of the near plane";
    int clicks = 0;
    while (cam.ZoomOut() && clicks < 1000)
        ++clicks;
    EXPECT_LT(clicks, 100) << "the wheel reaches its outer limit";
    scene->RenderNow();
    const QPointF p = CentreOf(0);
    EXPECT_NE(scene->PixelAt(int(p.x()), int(p.y())).rgb() & 0xFFFFFF, 0xFFFFFFu)
        << "drawn even at the outer limit";
}

// "Сброс перемещений" puts a large box whole into the view, wherever the wheel and the keys
// had taken the eye.
TEST_F(SceneCameraTest, ResetButtonFitsTheWholeModel) {
    T3DView view(appPath, &manager);
    ASSERT_TRUE(view.Available());
    view.resize(Width + T3DView::NarrowWidth, Height);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    T3DScene* viewScene = view.Scene();
    for (int i = 0; i < 100 && !viewScene->Init(); ++i)
        QTest::qWait(20);
    ASSERT_TRUE(viewScene->Init());
    CalculateDefault("VIII-1");
    viewScene->RenderNow();
    TCamera& cam = viewScene->Camera();
    for (int i = 0; i < 15; ++i)
        cam.ZoomIn();
    cam.TX = 4;
    viewScene->RenderNow();
    ASSERT_FALSE(WholeModelInView(viewScene));

    view.findChild<QToolButton*>("ButtonResetTrans")->click();
    viewScene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TX, 0);
    EXPECT_TRUE(WholeModelInView(viewScene));
    EXPECT_GT(cam.Zoom, TCamera::DefaultZoom);
}

TEST_F(SceneCameraTest, AutoRotationTurnsTheViewWhileNoButtonIsHeld) {
    TCamera& cam = scene->Camera();
    scene->SetAutoRotate(true);
    EXPECT_TRUE(scene->AutoRotate());
    float ax = cam.AX;
    QTest::qWait(150);
    EXPECT_GT(cam.AX, ax + 0.05f);

    QTest::mousePress(scene.get(), Qt::LeftButton, {}, QPoint(10, 10));
    ax = cam.AX;
    QTest::qWait(150);
    EXPECT_FLOAT_EQ(cam.AX, ax) << "held still while dragging";
    QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, QPoint(10, 10));

    scene->SetAutoRotate(false);
    EXPECT_FALSE(scene->AutoRotate());
    ax = cam.AX;
    QTest::qWait(150);
    EXPECT_FLOAT_EQ(cam.AX, ax);
}

TEST_F(SceneCameraTest, KeysMoveTheViewOnlyWhileTheSceneHasTheFocusInTheActiveWindow) {
    TCamera& cam = scene->Camera();
    scene->activateWindow();
    scene->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.get()));
    EXPECT_TRUE(scene->Focused());

    QTest::keyPress(scene.get(), Qt::Key_W);
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TX, 0.5f) << "a held key moves the view once per frame";
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TX, 1.0f);

    // Another window takes the activation: the scene loses the focus and forgets the key.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(scene->Focused());
    const float tx = cam.TX; // frames drawn meanwhile may have moved it on
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TX, tx);

    // Back in the scene's window with the scene focused: the key must be pressed again.
    scene->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scene.get()));
    EXPECT_TRUE(scene->Focused());
    scene->RenderNow();
    EXPECT_FLOAT_EQ(cam.TX, tx);
    QTest::keyRelease(scene.get(), Qt::Key_W);
}

TEST_F(SceneCameraTest, RoomAndAxesAreDrawnWhenAskedFor) {
    PushTwoBlocks();
    scene->RenderNow();
    const QImage plain = scene->grabFramebuffer();
    EXPECT_EQ(plain.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "the white background";

    scene->SetShowArea(true);
    scene->RenderNow();
    const QImage room = scene->grabFramebuffer();
    EXPECT_LT(QColor(room.pixel(5, 5)).lightness(), 240) << "a wall or the floor behind the box";
    EXPECT_LT(QColor(room.pixel(Width - 5, Height - 5)).lightness(), 240);

    // The X axis runs from the scene origin, not moved with the model; a point of it beyond
    // the blocks.
    scene->SetShowAxis(true);
    scene->RenderNow();
    const QImage axes = scene->grabFramebuffer();
    const TPosition& trs = manager.Blocks().TRS;
    const QPointF onX = scene->Project(7 - trs.X, -trs.Y, -trs.Z);
    ASSERT_TRUE(QRectF(2, 2, Width - 4, Height - 4).contains(onX));
    EXPECT_TRUE(ChangedAround(room, axes, onX));
    EXPECT_FALSE(ChangedAround(room, axes, QPointF(5, 5))) << "nothing else changed";
}

} // namespace
