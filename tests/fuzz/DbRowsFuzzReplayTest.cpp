// Replays the archive and work-list rows kept in fuzz/corpus/dbrows (designs of every type,
// of wrong lengths, cells of wrong types, NULLs, filter texts with LIKE's own characters, and
// every input that once broke a rule) through the check the fuzz program applies.
#include "DbRowsFuzzCheck.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DbRowsFuzzReplayTest, EveryKeptTableReadsBackSoundly) {
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/dbrows"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    DbRowsFuzzCheck check(testsupport::MakeScratchDir(QStringLiteral("dbrows-replay")));
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(check.Check(file.readAll()).toStdString(), "") << name.toStdString();
    }
    // The designs of the right length were reopened and calculated, not only refused.
    EXPECT_GT(check.Reopened(), 8);
}

} // namespace
