// The main window's 3D panel where OpenGL works: shown over a family page exactly while the
// 3D mode is on, hidden on other pages.
#include "TestSupport.h"
#include "app/TSettings.h"
#include "data/DefaultCatalog.h"
#include "model/Catalog.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"
#include "ui/mainwindow/TSnapshots.h"
#include "ui/view3d/T3DScene.h"
#include "ui/view3d/T3DView.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <gtest/gtest.h>

// The replacement prompt handler answers every prompt without showing a dialog. It returns Ok when
// Ok is the only button offered and Yes otherwise. The previous handler is kept so it can be put
// back once the window is gone.
TEST(WindowPanel3DTest, ThreeDModeToggleShowsThePanelOnlyOnFamilyPages) {
    const Prompt::Handler previous = Prompt::SetHandler([](const PromptRequest& request) {
        return request.buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
    });
    Catalog catalog;
    catalog.SetRows(DefaultCatalogRows());
    TMainForm::Setup setup;
    // The window gets a fresh scratch application folder. Its Data subfolder receives the four
    // bitmaps and the watermark from the application directory before the window is built.
    setup.appPath = testsupport::MakeScratchDir(QStringLiteral("panel3d"));
    QDir().mkpath(setup.appPath + "Data");
    for (const char* name : {"wood.bmp", "metal.bmp", "dvp.bmp", "pergamin.bmp", "WaterMark.png"})
        QFile::copy(QString(DREVAR_APP_DIR) + "/Data/" + name, setup.appPath + "Data/" + name);
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    {
        // The window lives in an inner scope so it is destroyed before the old prompt handler is
        // restored.
        TMainForm w(setup);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Available() is false when no OpenGL display can be had, which is why the message points
        // at xvfb-run.
        ASSERT_TRUE(w.View3D()->Available()) << "run under xvfb-run";
        QAction* toggle = w.findChild<QAction*>("Action3DMode");
        ASSERT_NE(toggle, nullptr);
        // A new window starts on the gallery, which is not a family page, so the panel is hidden
        // even though 3D mode is on.
        EXPECT_FALSE(w.Panel3D()->isVisible()) << "not on the gallery";

        // Opening type I-1 moves to its family page, and with 3D mode already on the panel
        // appears.
        w.Controller().PrepareBox("I-1", true, false);
        ASSERT_TRUE(w.Mode3D());
        EXPECT_TRUE(w.Panel3D()->isVisible());
        // Each trigger flips 3D mode: off hides the panel on this family page, and on shows it
        // again.
        toggle->trigger();
        EXPECT_FALSE(w.Mode3D());
        EXPECT_FALSE(w.Panel3D()->isVisible());
        toggle->trigger();
        EXPECT_TRUE(w.Panel3D()->isVisible());

        // Leaving for the calculation page hides the panel without turning 3D mode off. Opening
        // VIII-1 reaches another family page, and the panel comes back because the mode is still
        // on.
        w.GoToPage(w.Page("TabSheetCalc"));
        EXPECT_FALSE(w.Panel3D()->isVisible()) << "hidden on a page that is not a family page";
        w.Controller().PrepareBox("VIII-1", true, false);
        EXPECT_TRUE(w.Panel3D()->isVisible()) << "back on a family page in 3D mode";
    }
    // This is restored only after the window's scope has closed.
    Prompt::SetHandler(previous);
}

// In 3D mode a snapshot is the scene's capture: "Сделать снимок" of the tools column and
// "Снимок" of the menu both write it into the snapshot folder, and the 3D settings switches
// reach the scene.
TEST(WindowPanel3DTest, SnapshotsTakeTheSceneAndTheSwitchesReachIt) {
    const Prompt::Handler previous = Prompt::SetHandler([](const PromptRequest& request) {
        return request.buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
    });
    // This snapshot folder is not created here; the folder chooser below only returns its path.
    const QString shots = testsupport::MakeScratchDir(QStringLiteral("shots3d")) + "Снимки";
    // No save-dialog function is given, so only the folder chooser is replaced, and it always
    // answers with shots. The previous dialogs are restored at the end.
    const TSnapshots::Dialogs dialogs = TSnapshots::SetDialogs(
        {{}, [&](QWidget*, const QString&, const QString&) { return shots; }});
    Catalog catalog;
    catalog.SetRows(DefaultCatalogRows());
    TMainForm::Setup setup;
    setup.appPath = testsupport::MakeScratchDir(QStringLiteral("panel3d"));
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    {
        TMainForm w(setup);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.View3D()->Available()) << "run under xvfb-run";
        // Triggering the chooser makes shots the snapshot folder before any snapshot is taken.
        w.findChild<QAction*>("ActionChooseSnapshotFolder")->trigger();
        w.Controller().PrepareBox("I-1", true, true);
        ASSERT_TRUE(w.Panel3D()->isVisible());
        // Pending events run for 50 ms so the scene has drawn before it is captured.
        QTest::qWait(50);
        T3DScene* scene = w.View3D()->Scene();

        // The tools-column button and the menu action each write one file, so the folder must hold
        // exactly two.
        w.findChild<QAbstractButton*>("ButtonSnapshot3D")->click();
        w.findChild<QAction*>("ActionSnapshot")->trigger();
        const QStringList files = QDir(shots).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(w.Banner().text(), "СНИМОК СДЕЛАН");
        // The entries are sorted by name, so files[0] is the earlier of the two.
        QImageReader reader(shots + "/" + files[0]);
        EXPECT_EQ(reader.format(), "jpeg");
        // The capture takes the settings' snapshot size rather than the scene widget's size.
        EXPECT_EQ(reader.size(), QSize(kDefaultSnapshotWidth, kDefaultSnapshotHeight))
            << "the snapshot size of the settings, not the panel's";
        // The scene's physical pixel size is asserted to differ from that size. Without this, a
        // capture at the widget's own size would pass the size check unnoticed.
        ASSERT_NE(scene->size() * scene->devicePixelRatio(),
                  QSize(kDefaultSnapshotWidth, kDefaultSnapshotHeight));
        EXPECT_TRUE(w.Snapshots().Description().contains("ГОСТ 10198")) << "the caption";

        // Each row pairs a checkbox's object name with a getter that reads the matching state from
        // the scene.
        const struct {
            const char* name;
            std::function<bool()> state;
        } switches[] = {{"CheckBox3DDebug", [&] { return scene->ShowDebug(); }},
                        {"CheckBox3DContour", [&] { return scene->Contour(); }},
                        {"CheckBox3DEnvironment", [&] { return scene->ShowArea(); }}};
        // Each click must flip the scene state and leave it equal to the box's checked state. This
        // shows the switch reaches the scene, whatever its starting value.
        for (const auto& sw : switches) {
            SCOPED_TRACE(sw.name);
            auto* box = w.findChild<QCheckBox*>(sw.name);
            const bool before = sw.state();
            box->click();
            EXPECT_EQ(sw.state(), !before);
            EXPECT_EQ(sw.state(), box->isChecked());
        }
    }
    // The dialogs and the prompt handler are put back in the reverse of the order they were
    // replaced.
    TSnapshots::SetDialogs(dialogs);
    Prompt::SetHandler(previous);
}
