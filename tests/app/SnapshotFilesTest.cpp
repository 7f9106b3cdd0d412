// Snapshot file names.
#include "app/SnapshotFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace SnapshotFiles;

// Creates or truncates the file and writes the bytes; because ASSERT_TRUE sits in a void helper, a
// failed open only leaves the helper, and the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Each part of the moment is padded with zeros: 5 March 2026 at 07:08:09 gives 05032026_070809,
// and the year 999 is padded to four digits as 0999.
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
    // A folder that already ends in a separator gets no second one.
    EXPECT_EQ(JoinPath("/tmp/a/", "b.jpg"), "/tmp/a/b.jpg");
}

// Snapshots of the same second go beside each other with "_2", "_3" before ".jpg".
TEST(SnapshotFilesTest, FreeNameSuffixesTakenNames) {
    // The test joins folder and name directly, so the scratch folder it gets back is expected to
    // end with a separator.
    const QString folder = testsupport::MakeScratchDir("snapfiles");
    const QString name = "Снимок_05032026_070809.jpg";
    EXPECT_EQ(FreeName(folder, name), name);
    WriteFile(folder + name, "0");
    // Once the plain name exists, the first free one is _2 placed before ".jpg", not _1.
    EXPECT_EQ(FreeName(folder, name), "Снимок_05032026_070809_2.jpg");
    WriteFile(folder + "Снимок_05032026_070809_2.jpg", "1");
    // Both the plain name and _2 are taken, so the counter moves on to _3.
    EXPECT_EQ(FreeName(folder, name), "Снимок_05032026_070809_3.jpg");
    // A free name without ".jpg" comes back unchanged.
    EXPECT_EQ(FreeName(folder, "other"), "other");
}

} // namespace
