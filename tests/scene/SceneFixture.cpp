/*
 * Gives each scene test a fresh scratch program folder with copies of the textures and watermark,
 * collects every message the program sends, and waits until the shown scene's OpenGL context is
 * initialised. Tear-down can save the last frame and then puts back the earlier message handler.
 * The helpers project the centre of a block's top face through the scene to read its pixel or to
 * hover over it. SelectedId then finds the block the manager marks as selected.
 */
#include "SceneFixture.h"

#include "TestSupport.h"

#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BoxContext.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdlib>

void SceneFixture::SetUp() {
    // The handler is swapped in first so that messages sent while the scene is built are collected
    // too; the returned handler is kept for TearDown to restore.
    previousHandler = MessageSink::SetHandler([this](const Message& m) { messages.append(m); });
    appPath = testsupport::MakeScratchDir("scene");
    QDir().mkpath(appPath + "Data");
    for (const char* name : {"wood.bmp", "metal.bmp", "dvp.bmp", "pergamin.bmp", "WaterMark.png"})
        QFile::copy(QString(DREVAR_APP_DIR) + "/Data/" + name, appPath + "Data/" + name);
    PrepareProgramFolder();
    // The manager's delay function is a no-op, so any wait the manager asks for costs the tests
    // nothing.
    manager.SetDelayFunction([](uint32_t) {});
    ASSERT_TRUE(T3DScene::OpenGLAvailable()) << "run under xvfb-run";
    scene = std::make_unique<T3DScene>(appPath);
    scene->SetBoxManager(&manager);
    scene->resize(Width, Height);
    scene->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.get()));
    // The context is made at the first paint after the window shows.
    for (int i = 0; i < 100 && !scene->Init(); ++i)
        QTest::qWait(20);
    // If the context is still not made after 100 tries of 20 ms each, about two seconds, the test
    // stops here.
    ASSERT_TRUE(scene->Init());
}

void SceneFixture::TearDown() {
    // DREVAR_SCENE_SHOTS=folder keeps the last frame of every test, to look at.
    const QString shots = qEnvironmentVariable("DREVAR_SCENE_SHOTS");
    // Checking Init() means a test that failed before the context existed tries to save no frame.
    if (!shots.isEmpty() && scene && scene->Init()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scene->grabFramebuffer().save(shots + "/" + info->name() + ".png");
    }
    // The scene is destroyed before the handler is restored, so messages it sends while closing
    // still land in this fixture's list.
    scene.reset();
    MessageSink::SetHandler(previousHandler);
}

void SceneFixture::PushTwoBlocks() {
    manager.CLRElements();
    manager.Blocks().Trans(TPosition(-0.5, -0.25, -0.15));
    manager.Blocks().PushElement(TPosition(0, 0, 0), TProfile(0.4, 0.5, 0.3), 0x0000FF, tmNone);
    manager.Blocks().PushElement(TPosition(0.6, 0, 0), TProfile(0.4, 0.5, 0.3), 0xFFFFFF, tmWood);
}

QPointF SceneFixture::CentreOf(int id) const {
    // The id is the block's index in the manager's list.
    const TBoxObject& b = manager.List().at(id);
    // X + L/2 and Y + W/2 give the middle of the block's extent, and Z + H gives its top face.
    return scene->Project(b.XYZ.X + b.LWH.L / 2, b.XYZ.Y + b.LWH.W / 2, b.XYZ.Z + b.LWH.H);
}

QColor SceneFixture::PixelAtCentre(int id) {
    const QPointF p = CentreOf(id);
    // The projected point is truncated to whole pixels.
    return scene->PixelAt(int(p.x()), int(p.y()));
}

int SceneFixture::HoverCentre(int id) {
    const QPointF p = CentreOf(id);
    scene->MouseMove(int(p.x()), int(p.y()));
    return SelectedId();
}

int SceneFixture::SelectedId() const {
    // The first selected block in list order wins, and -1 means none is selected.
    for (int i = 0; i < manager.Count(); ++i)
        if (manager.List()[i].SEL)
            return i;
    return -1;
}

void SceneFixture::CalculateDefault(const char* bid) {
    catalog.SetRows(DefaultCatalogRows());
    BoxContext ctx;
    ctx.AppPath = appPath;
    ctx.catalog = &catalog;
    ctx.blocks = &manager.Blocks();
    ctx.results = &results;
    ctx.setCurrentBID = [](const QString&) {};
    BoxKind kind = CreateBoxKind(ctx, bid);
    ASSERT_TRUE(kind.box);
    kind.box->Init();
    // Calc returns 0 on success; otherwise the failure message carries the box's last error.
    ASSERT_TRUE(kind.box->PrepareForCalculation());
    ASSERT_EQ(kind.box->Calc(), 0) << kind.box->LastError().toStdString();
}

// Both images are walked at a's size, so b must be at least as large as a.
int SceneFixture::LargestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}
