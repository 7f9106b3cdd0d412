// Entry point of the input-page tests: a QApplication on the offscreen platform with the
// program's look, so pages lay out as in the window.
#include "ui/controls/AppLook.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyAppLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
