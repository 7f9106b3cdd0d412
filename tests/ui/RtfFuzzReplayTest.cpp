// Replays the features texts kept in fuzz/corpus/rtf (the shipped text, every control the
// reader knows at its limits, broken files and every input that once broke a rule) through
// the check the fuzz program applies.
#include "RtfFuzzCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(RtfFuzzReplayTest, EveryKeptTextReadsSoundly) {
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/rtf"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(CheckRtfText(file.readAll()).toStdString(), "") << name.toStdString();
    }
}

} // namespace
