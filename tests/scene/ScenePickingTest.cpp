// Picking through the depth buffer, hiding by double-click, the mouse drag and the wheel.
#include "SceneFixture.h"

#include "view3d/THiddenElementsList.h"

#include <QTest>
#include <QWheelEvent>

namespace {

using ScenePickingTest = SceneFixture;

TEST_F(ScenePickingTest, HoverSelectsTheBlockUnderThePointer) {
    PushTwoBlocks();
    // A frame is drawn first, because CentreOf and picking both work from the last frame drawn.
    scene->RenderNow();
    EXPECT_EQ(HoverCentre(0), 0);
    EXPECT_EQ(HoverCentre(1), 1);
    // The cursor block lies on the block's surface.
    int id = -1;
    EXPECT_TRUE(manager.GetElementID(scene->CursorObj(), id));
    EXPECT_EQ(id, 1);
    // Empty space selects nothing.
    scene->MouseMove(2, 2);
    EXPECT_EQ(SelectedId(), -1);
}

TEST_F(ScenePickingTest, HiddenBlockIsNotPicked) {
    PushTwoBlocks();
    scene->RenderNow();
    // The centre is taken while the block is still drawn, so the pointer goes exactly where it
    // was.
    const QPointF centre = CentreOf(0);
    manager.VISElement(0, false);
    scene->RenderNow();
    scene->MouseMove(int(centre.x()), int(centre.y()));
    EXPECT_EQ(SelectedId(), -1);
}

TEST_F(ScenePickingTest, DoubleClickHidesThePickedBlockOnly) {
    THiddenElementsList hidden;
    manager.SetListControl(&hidden);
    PushTwoBlocks();
    scene->RenderNow();
    scene->MouseMove(2, 2);
    scene->DblClick();
    EXPECT_EQ(hidden.Count(), 0) << "empty space";

    // Asserting here makes sure the double-click below acts on block 1.
    ASSERT_EQ(HoverCentre(1), 1);
    scene->DblClick();
    EXPECT_FALSE(manager.List()[1].VIS);
    ASSERT_EQ(hidden.Count(), 1);
    // The hidden list's entry carries the index of the hidden block.
    EXPECT_EQ(hidden.EntryData(0), 1);
    scene->RenderNow();
    EXPECT_GT(PixelAtCentre(1).lightness(), 240) << "the next frame no longer shows it";
    // The list is detached before the local `hidden` goes out of scope, because the manager keeps
    // its pointer.
    manager.SetListControl(nullptr);
}

TEST_F(ScenePickingTest, DraggingTurnsTheViewAndDoesNotPick) {
    PushTwoBlocks();
    scene->RenderNow();
    const QPointF c0 = CentreOf(0);
    const QPointF c1 = CentreOf(1);
    TCamera& cam = scene->Camera();
    scene->MouseMove(int(c0.x()), int(c0.y()));
    ASSERT_EQ(SelectedId(), 0);
    QTest::mousePress(scene.get(), Qt::LeftButton, {}, c0.toPoint());
    EXPECT_TRUE(cam.Active);
    const float ay = cam.AY;
    // Moving 100 pixels up adds 50 to AY, half a degree per pixel.
    scene->MouseMove(int(c0.x()), int(c0.y()) - 100);
    EXPECT_FLOAT_EQ(cam.AY, ay + 50);
    scene->MouseMove(int(c1.x()), int(c1.y()));
    EXPECT_EQ(SelectedId(), 0) << "no picking while dragging";
    scene->MouseMove(int(c0.x()), int(c0.y()) - 400);
    // Another 300 pixels would add 150 more, but AY stops at 89.
    EXPECT_FLOAT_EQ(cam.AY, 89);
    QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, c0.toPoint());
    EXPECT_FALSE(cam.Active);
    EXPECT_FALSE(cam.Moving);

    // Resetting the angles and drawing again puts the blocks back where CentreOf projects them.
    cam.ResetAngles();
    scene->RenderNow();
    EXPECT_EQ(HoverCentre(1), 1) << "hovering picks again after the release";
}

TEST_F(ScenePickingTest, WheelZoomStopsAtItsLimits) {
    TCamera& cam = scene->Camera();
    // A real wheel event is sent, and the scene returns whether it accepted it; at a zoom limit
    // the event is refused.
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), scene->mapToGlobal(QPointF(10, 10)), {}, {0, delta},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scene.get(), &e);
        return e.isAccepted();
    };
    cam.Zoom = 200;
    // One notch down takes Zoom from 200 to 210, the far limit, and the next notch is refused with
    // Zoom unchanged.
    EXPECT_TRUE(wheel(-120));
    EXPECT_FLOAT_EQ(cam.Zoom, 210);
    EXPECT_FALSE(wheel(-120));
    EXPECT_FLOAT_EQ(cam.Zoom, 210);
    cam.Zoom = 1;
    // One notch up takes Zoom from 1 to 0.95, the near limit, and the next notch is refused in the
    // same way.
    EXPECT_TRUE(wheel(120));
    EXPECT_FLOAT_EQ(cam.Zoom, 0.95f);
    EXPECT_FALSE(wheel(120));
    EXPECT_FLOAT_EQ(cam.Zoom, 0.95f);
}

} // namespace
