// Entry point of the 3D scene tests: a QApplication on the X server the test runs under
// (xvfb-run), where OpenGL works; the offscreen platform has none.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
