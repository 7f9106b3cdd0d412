// Replays the damaged shipped databases kept in fuzz/corpus/newdb (an intact one, tables
// dropped or replaced, columns renamed, rows of wrong types, the file overwritten or cut,
// and every input that once broke a rule) through the check the update fuzz program applies.
#include "NewDbFuzzCheck.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(NewDbFuzzReplayTest, EveryKeptDamageLeavesTheUsersDatabaseSafe) {
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/newdb"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    NewDbFuzzCheck check(testsupport::MakeScratchDir(QStringLiteral("newdb-replay")));
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(check.Check(file.readAll()).toStdString(), "") << name.toStdString();
    }
    // Both ways an update ends are among the kept inputs.
    EXPECT_GT(check.Completed(), 0);
    EXPECT_GT(check.Stopped(), 0);
}

} // namespace
