// The one way files are written: a whole new content or the old file untouched, never a
// partial file, and the reason of a failure in the program's words.
#include "model/SafeFileWriter.h"
#include "model/IniFile.h"

#include "FaultInjection.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using testsupport::WriteFault;

// Returns an empty array when the file cannot be opened, so a missing file fails the content
// checks instead of stopping the test here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SafeFileWriterTest, ReplacesTheWholeFileAndKeepsALinkInPlace) {
    const QString dir = testsupport::MakeScratchDir("safewrite");
    const QString real = dir + "real.ini";
    const QString link = dir + "link.ini";
    // The old content is longer than the new one, so a write in place that did not truncate would
    // leave old bytes after "new\n" and fail the content check.
    ASSERT_TRUE(SafeFileWriter::Write(real, "a much longer old content\n"));
    ASSERT_TRUE(QFile::link(real, link));

    QString error;
    // Writing through the link must change the target's content and leave the link a link. The
    // folder must then list exactly the two names, which shows that no temporary file is left.
    ASSERT_TRUE(SafeFileWriter::Write(link, "new\n", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "new\n");
    EXPECT_EQ(testsupport::FilesIn(dir), QStringList({"link.ini", "real.ini"}));
    // A new file is readable by others as files made by the program always were.
    EXPECT_TRUE(QFileInfo(real).permissions() & QFileDevice::ReadOther);
}

// Each fault with the reason the estimator reads.
struct FaultCase {
    WriteFault fault;
    // The phrase expected after the colon in the error text for that fault.
    const char* reason;
};

TEST(SafeFileWriterTest, FailureLeavesTheOldFileAndNoTemporaryFile) {
    const FaultCase cases[] = {
        {WriteFault::DiskFull, "превышен допустимый размер файла"},
        {WriteFault::ReadOnlyFolder, "нет прав на запись"},
        {WriteFault::FolderInPlace, "на месте файла находится папка"},
    };
    // old and big differ in content and size, so the check after a failed write can tell an
    // untouched file from a replaced one.
    const QByteArray old = "[Old]\nKey=1\n";
    const QByteArray big(4096, 'x');
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(testsupport::WriteFaultName(c.fault));
        const QString dir = testsupport::MakeScratchDir("safewrite");
        const QString path = dir + "config.ini";
        // FolderInPlace starts with no old file, so for that case both the first write and the
        // later content check are skipped.
        if (c.fault != WriteFault::FolderInPlace) {
            ASSERT_TRUE(SafeFileWriter::Write(path, old));
        }
        // Folder listing taken before the faulty write. Comparing it afterwards shows that the
        // failure left no temporary file or other new entry.
        const QStringList before = testsupport::FilesIn(dir);

        QString error;
        const bool written = testsupport::WriteUnderFault(
            c.fault, path, [&] { return SafeFileWriter::Write(path, big, &error); });

        EXPECT_FALSE(written);
        // The fixed sentence gets the path as %1 and the case's reason as %2, in that order.
        EXPECT_EQ(error, QStringLiteral("Не удалось записать файл «%1»: %2.").arg(path, c.reason));
        EXPECT_EQ(testsupport::FilesIn(dir), before);
        if (c.fault != WriteFault::FolderInPlace) {
            EXPECT_EQ(ReadAll(path), old);
        }
    }
}

TEST(SafeFileWriterTest, IniSaveOnAFullDiskKeepsTheSettings) {
    const QString dir = testsupport::MakeScratchDir("safewrite");
    IniFile ini(dir + "Properties.ini");
    // One hundred keys give the first save a real content that a failed save could lose.
    for (int i = 0; i < 100; ++i)
        ini.WriteInteger("I-1", QStringLiteral("Key%1").arg(i), i);
    ASSERT_TRUE(ini.Save());
    const QByteArray saved = ReadAll(ini.Path());
    // A changed value in memory, so a save that got through would write bytes different from
    // saved.
    ini.WriteInteger("I-1", "Key0", 42);

    QString error;
    EXPECT_FALSE(testsupport::WriteUnderFault(WriteFault::DiskFull, ini.Path(),
                                              [&] { return ini.Save(&error); }));
    // Only the file name is checked here; the full wording is covered by the fault cases above.
    EXPECT_TRUE(error.contains("Properties.ini")) << error.toStdString();
    EXPECT_EQ(ReadAll(ini.Path()), saved);
}

} // namespace
