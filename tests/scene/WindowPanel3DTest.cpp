// The main window's 3D panel where OpenGL works: shown over a family page exactly while the
// 3D mode is on, hidden on other pages.
#include "TestSupport.h"
#include "data/DefaultCatalog.h"
#include "model/Catalog.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"
#include "ui/view3d/T3DView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

TEST(WindowPanel3DTest, ThreeDModeToggleShowsThePanelOnlyOnFamilyPages) {
    const Prompt::Handler previous = Prompt::SetHandler([](const PromptRequest& request) {
        return request.buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes;
    });
    Catalog catalog;
    catalog.SetRows(DefaultCatalogRows());
    TMainForm::Setup setup;
    setup.appPath = testsupport::MakeScratchDir(QStringLiteral("panel3d"));
    QDir().mkpath(setup.appPath + "Data");
    for (const char* name : {"wood.bmp", "metal.bmp", "dvp.bmp", "pergamin.bmp", "WaterMark.png"})
        QFile::copy(QString(DREVAR_APP_DIR) + "/Data/" + name, setup.appPath + "Data/" + name);
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    {
        TMainForm w(setup);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.View3D()->Available()) << "run under xvfb-run";
        QAction* toggle = w.findChild<QAction*>("Action3DMode");
        ASSERT_NE(toggle, nullptr);
        EXPECT_FALSE(w.Panel3D()->isVisible()) << "not on the gallery";

        w.Controller().PrepareBox("I-1", true, false);
        ASSERT_TRUE(w.Mode3D());
        EXPECT_TRUE(w.Panel3D()->isVisible());
        toggle->trigger();
        EXPECT_FALSE(w.Mode3D());
        EXPECT_FALSE(w.Panel3D()->isVisible());
        toggle->trigger();
        EXPECT_TRUE(w.Panel3D()->isVisible());

        w.GoToPage(w.Page("TabSheetCalc"));
        EXPECT_FALSE(w.Panel3D()->isVisible()) << "hidden on a page that is not a family page";
        w.Controller().PrepareBox("VIII-1", true, false);
        EXPECT_TRUE(w.Panel3D()->isVisible()) << "back on a family page in 3D mode";
    }
    Prompt::SetHandler(previous);
}
