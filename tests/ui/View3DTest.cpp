// The 3D panel where the machine gives no OpenGL context (the offscreen platform): no scene
// is made, the user is told once, and the panel's controls still work on the model.
#include "ui/view3d/T3DScene.h"
#include "ui/view3d/T3DView.h"

#include "model/MessageSink.h"
#include "ui/view3d/TCamera.h"
#include "view3d/TBoxManager.h"
#include "view3d/THiddenElementsList.h"

#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Messages go to a collecting handler, and the previous handler is restored on both ways out.
TEST(View3DWithoutOpenGLTest, NoSceneAndOneMessage) {
    QList<Message> messages;
    auto previous = MessageSink::SetHandler([&](const Message& m) { messages.append(m); });
    // Precondition for the rest: where OpenGL is available the test stops here.
    ASSERT_FALSE(T3DScene::OpenGLAvailable());
    // Once in the program's life: another test of this process may have been first.
    const int expected = T3DScene::InitErrorReported() ? 0 : 1;
    TBoxManager manager;
    // Two views share one manager, and Start, SetShowDebug and Repaint all run on the first, yet
    // at most one message is expected.
    T3DView first(QString(), &manager);
    T3DView second(QString(), &manager);
    first.show();
    first.Start();
    first.SetShowDebug(true);
    first.Repaint();
    EXPECT_FALSE(first.Available());
    EXPECT_EQ(first.Scene(), nullptr);
    EXPECT_TRUE(T3DScene::InitErrorReported());
    ASSERT_EQ(messages.size(), expected);
    if (expected == 0)
        return MessageSink::SetHandler(previous), void();
    EXPECT_EQ(messages[0].title, "Ошибка");
    EXPECT_EQ(messages[0].text, "Ошибка при инициализации 3D");
    EXPECT_EQ(messages[0].icon, MessageIcon::Error);
    MessageSink::SetHandler(previous);
}

TEST(View3DWithoutOpenGLTest, ToolsColumnFoldsAndListsHiddenBlocks) {
    auto previous = MessageSink::SetHandler([](const Message&) {});
    TBoxManager manager;
    // The delay function returns at once, so any delay the manager asks for costs no time.
    manager.SetDelayFunction([](uint32_t) {});
    T3DView view(QString(), &manager);
    EXPECT_EQ(manager.ListControl(), view.HiddenList());
    EXPECT_FALSE(view.ToolsWide());
    view.ToggleTools();
    EXPECT_TRUE(view.ToolsWide());
    view.ToggleTools();
    EXPECT_FALSE(view.ToolsWide());

    // Three unit blocks at x 0, 1 and 2; HideAll then puts all of them into the view's hidden
    // list.
    for (int i = 0; i < 3; ++i)
        manager.Blocks().PushElement(TPosition(i, 0, 0), TProfile(1, 1, 1), 0xFFFFFF, tmWood);
    manager.HideAll(0);
    EXPECT_EQ(view.HiddenList()->Count(), 3);
    auto* list = view.findChild<QTreeView*>("ListViewHidden");
    ASSERT_NE(list, nullptr);
    // Double-clicking the first row (block 2, hidden first) brings that block back.
    emit list->doubleClicked(view.HiddenList()->index(0, 0));
    EXPECT_TRUE(manager.List()[2].VIS);
    EXPECT_EQ(view.HiddenList()->Count(), 2);
    MessageSink::SetHandler(previous);
}

TEST(CameraTest, ResetsAndLimits) {
    TCamera cam;
    EXPECT_FLOAT_EQ(cam.AX, -50);
    EXPECT_FLOAT_EQ(cam.AY, 10);
    EXPECT_FLOAT_EQ(cam.Zoom, 15);
    // From 200, ZoomOut gives 210 and a second ZoomOut returns false; from 1, ZoomIn gives 0.95
    // and the next ZoomIn returns false.
    cam.Zoom = 200;
    EXPECT_TRUE(cam.ZoomOut());
    EXPECT_FLOAT_EQ(cam.Zoom, 210);
    EXPECT_FALSE(cam.ZoomOut());
    cam.Zoom = 1;
    EXPECT_TRUE(cam.ZoomIn());
    EXPECT_FLOAT_EQ(cam.Zoom, 0.95f);
    EXPECT_FALSE(cam.ZoomIn());

    // While inactive the move only records the position. Once active, each angle changes by minus
    // half the pointer delta: y from 300 to 200 adds 50 to AY (10 to 60); then x from 100 to 40
    // adds 30 to AX (-50 to -20), while y from 200 to 0 would add 100 and AY is clamped at 89.
    cam.MouseMoveTo(100, 300);
    cam.SetActive(true);
    cam.MouseMoveTo(100, 200);
    EXPECT_FLOAT_EQ(cam.AY, 60);
    EXPECT_TRUE(cam.Moving);
    cam.MouseMoveTo(40, 0);
    EXPECT_FLOAT_EQ(cam.AY, 89);
    EXPECT_FLOAT_EQ(cam.AX, -20);
    cam.SetActive(false);
    EXPECT_FALSE(cam.Moving);
    cam.MouseMoveTo(0, 1000);
    EXPECT_FLOAT_EQ(cam.AY, 89) << "no turn without a button held";
    cam.ResetTrans();
    EXPECT_FLOAT_EQ(cam.Zoom, 15);
}

} // namespace
