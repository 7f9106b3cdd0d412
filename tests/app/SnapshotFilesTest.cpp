// Snapshot file names and moving a snapshot into its folder.
#include "app/SnapshotFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace SnapshotFiles;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SnapshotFilesTest, NameCarriesDayMonthYearAndTimeWithTwoDigitParts) {
    const struct {
        QDateTime moment;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)), "Снимок_05032026_070809.jpg"},
        {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), "Снимок_31122026_235959.jpg"},
        {QDateTime(QDate(999, 1, 1), QTime(0, 0, 0)), "Снимок_01010999_000000.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SnapshotName(c.moment), QString::fromUtf8(c.name));
    }
}

TEST(SnapshotFilesTest, JoinPathAddsOneSeparator) {
    EXPECT_EQ(JoinPath("/tmp/a", "b.jpg"), "/tmp/a/b.jpg");
    EXPECT_EQ(JoinPath("/tmp/a/", "b.jpg"), "/tmp/a/b.jpg");
}

// Snapshots of the same second go beside each other with "_2", "_3" before ".jpg", into a
// folder that is created when missing; each move takes the temporary file away.
TEST(SnapshotFilesTest, MovesIntoAMissingFolderAndSuffixesTakenNames) {
    const QString scratch = testsupport::MakeScratchDir("snapfiles");
    const QString folder = scratch + "Документы/Древар";
    const QString temp = scratch + "~screenshot.jpg";
    const QString name = "Снимок_05032026_070809.jpg";
    const QStringList expected = {name, "Снимок_05032026_070809_2.jpg",
                                  "Снимок_05032026_070809_3.jpg"};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        WriteFile(temp, QByteArray::number(i));
        ASSERT_EQ(MoveIntoFolder(temp, folder, name), expected[i]);
        EXPECT_FALSE(QFileInfo::exists(temp));
        EXPECT_EQ(ReadFile(folder + "/" + expected[i]), QByteArray::number(i));
    }
    // Every earlier snapshot is kept as it was.
    EXPECT_EQ(ReadFile(folder + "/" + name), "0");
    EXPECT_EQ(FreeName(folder, "other.jpg"), "other.jpg");
}

TEST(SnapshotFilesTest, AFailedMoveKeepsTheTemporaryFile) {
    const QString scratch = testsupport::MakeScratchDir("snapfiles");
    const QString temp = scratch + "~screenshot.jpg";
    WriteFile(temp, "picture");
    // A file where the folder should be: the folder cannot be created.
    WriteFile(scratch + "blocked", "x");
    EXPECT_EQ(MoveIntoFolder(temp, scratch + "blocked/inside", "a.jpg"), QString());
    EXPECT_EQ(ReadFile(temp), "picture");
    // Nothing to move.
    EXPECT_EQ(MoveIntoFolder(scratch + "missing.jpg", scratch + "out", "a.jpg"), QString());
    EXPECT_FALSE(QFileInfo::exists(scratch + "out/a.jpg"));
}

TEST(SnapshotFilesTest, MoveReplacingOverwritesAChosenFileAndKeepsItWhenItFails) {
    const QString scratch = testsupport::MakeScratchDir("snapfiles");
    const QString temp = scratch + "~screenshot.jpg";
    const QString chosen = scratch + "new/box.jpg";
    WriteFile(temp, "first");
    ASSERT_TRUE(MoveReplacing(temp, chosen));
    WriteFile(temp, "second");
    ASSERT_TRUE(MoveReplacing(temp, chosen));
    EXPECT_EQ(ReadFile(chosen), "second");
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_FALSE(QFileInfo::exists(chosen + ".old"));

    // A file in place of the target's folder: refused, both files stay.
    WriteFile(temp, "third");
    WriteFile(scratch + "blocked", "x");
    EXPECT_FALSE(MoveReplacing(temp, scratch + "blocked/box.jpg"));
    EXPECT_EQ(ReadFile(temp), "third");
    EXPECT_EQ(ReadFile(chosen), "second");
}

} // namespace
