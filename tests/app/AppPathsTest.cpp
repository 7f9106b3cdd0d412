// Program paths, the snapshot folder fallbacks and the paint colours.
#include "app/AppPaths.h"
#include "TestSupport.h"
#include "model/AllowedColors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(AppPathsTest, TheProgramFolderAndTheProjectVersion) {
    EXPECT_EQ(GetAppVersion(), QString("2.0.2"));
    EXPECT_TRUE(AppPath().endsWith('/'));
}

TEST(AppPathsTest, UserPathPrefersOwnFolderInDocuments) {
    const QString app = testsupport::MakeScratchDir("app");
    const QString docs = testsupport::MakeScratchDir("docs");

    // Created when missing, reused when present.
    EXPECT_EQ(GetUserPath(app, docs), docs + "Древар");
    EXPECT_TRUE(QFileInfo(docs + "Древар").isDir());
    EXPECT_EQ(GetUserPath(app, docs), docs + "Древар");

    // A file in the way: the documents folder itself.
    const QString blocked = testsupport::MakeScratchDir("docs");
    QFile file(blocked + "Древар");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(GetUserPath(app, blocked), blocked.chopped(1));

    // No documents folder at all: the program folder.
    EXPECT_EQ(GetUserPath(app, QString()), app);
}

TEST(AllowedColorsTest, FiveColoursAndWhiteOutsideTheList) {
    EXPECT_EQ(AllowedColorNames(), (QStringList{"Красный", "Зелёный", "Синий", "Жёлтый", "Серый"}));
    const std::pair<int, uint32_t> cases[] = {{0, 0x254CEB},  {1, 0x255D41},   {2, 0xFF9900},
                                              {3, 0x4DD9EB},  {4, 0x505050},   {5, 0xFFFFFF},
                                              {-1, 0xFFFFFF}, {1000, 0xFFFFFF}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(GetColorByIndex(index), color) << index;
}

} // namespace
