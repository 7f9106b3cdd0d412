// The INI layer: typed values, Cyrillic text, float round trips and atomic saving.
#include "model/IniFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file fails a content comparison
// instead of crashing.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT returns only from this helper; the calling test goes on.
void WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Compares the 10 bytes of the x87 80-bit value and skips padding. A round trip must restore the
// exact bits, so -0 and 0 would differ.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(IniFileTest, EveryTypeAndCyrillicSurviveSaveAndLoad) {
    const QString dir = testsupport::MakeScratchDir("ini");
    const QString path = dir + "config.ini";
    {
        // The inner scope ends the writer before a fresh IniFile reads the file back from disk.
        IniFile ini(path);
        ASSERT_TRUE(ini.Load());
        // The value holds '=', ';', guillemets and Cyrillic, which must not split or corrupt the
        // entry.
        ini.WriteString("Info", "Customer", "ООО «Ёлка» = склад; 5");
        ini.WriteInteger("Window", "Left", -120);
        ini.WriteBool("Info", "FirstRun", false);
        ini.WriteBool("Info", "AutoCalc", true);
        ini.WriteFloat("Props", "Cost", 0.03L);
        ini.WriteFloat("Props", "Third", 1.0L / 3.0L);
        ini.WriteString("Раздел", "Ключ", "значение");
        ASSERT_TRUE(ini.Save());
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString("Info", "Customer", ""), QString("ООО «Ёлка» = склад; 5"));
    EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), -120);
    EXPECT_FALSE(ini.ReadBool("Info", "FirstRun", true));
    EXPECT_TRUE(ini.ReadBool("Info", "AutoCalc", false));
    EXPECT_TRUE(SameBits(ini.ReadFloat("Props", "Cost", 0), 0.03L));
    EXPECT_TRUE(SameBits(ini.ReadFloat("Props", "Third", 0), 1.0L / 3.0L));
    EXPECT_EQ(ini.ReadString("Раздел", "Ключ", ""), QString("значение"));
    // Short values stay short and use a decimal comma.
    EXPECT_EQ(ini.ReadString("Props", "Cost", ""), QString("0,03"));
    // Sections and keys match whatever their letter case.
    EXPECT_EQ(ini.ReadInteger("WINDOW", "left", 0), -120);
    EXPECT_TRUE(ini.ValueExists("info", "FIRSTRUN"));
    EXPECT_FALSE(ini.ValueExists("Info", "Missing"));
}

TEST(IniFileTest, MissingFileLoadsEmptyAndGivesDefaults) {
    IniFile ini(testsupport::MakeScratchDir("ini") + "absent.ini");
    EXPECT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString("A", "B", "def"), QString("def"));
    EXPECT_EQ(ini.ReadInteger("A", "B", 7), 7);
    EXPECT_TRUE(ini.ReadBool("A", "B", true));
    EXPECT_EQ(ini.ReadFloat("A", "B", 2.5L), 2.5L);
    EXPECT_FALSE(ini.ValueExists("A", "B"));
}

TEST(IniFileTest, MalformedValuesGiveDefaultsAndBothDecimalSeparatorsRead) {
    const QString path = testsupport::MakeScratchDir("ini") + "hand.ini";
    // The file begins with a UTF-8 BOM. Trailing letters or an empty value reject an integer,
    // surrounding blanks do not, and a bool of 2 reads as true.
    WriteAll(path, "\xEF\xBB\xBF[S]\nint=12abc\nempty=\nbool=2\ncomma=0,03\npoint=0.03\n"
                   "word=abc\nspaced= 42 \n");
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadInteger("S", "int", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "empty", -1), -1);
    EXPECT_EQ(ini.ReadInteger("S", "spaced", -1), 42);
    EXPECT_TRUE(ini.ReadBool("S", "bool", false));
    EXPECT_TRUE(SameBits(ini.ReadFloat("S", "comma", 0), 0.03L));
    EXPECT_TRUE(SameBits(ini.ReadFloat("S", "point", 0), 0.03L));
    EXPECT_EQ(ini.ReadFloat("S", "word", 9.0L), 9.0L);
    EXPECT_EQ(ini.ReadFloat("S", "empty", 9.0L), 9.0L);
}

TEST(IniFileTest, FloatTextRoundTripsAwkwardValues) {
    // The values cover zero, a negative, non-terminating binary fractions, the largest and
    // smallest values and both infinities. Each must come back bit for bit with no '.' in its
    // text.
    const long double values[] = {0.0L,
                                  -2.75L,
                                  0.1L,
                                  1e-7L,
                                  1.5e20L,
                                  std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity()};
    for (long double v : values) {
        long double back = 0;
        const QString text = IniFile::FloatToIniText(v);
        ASSERT_TRUE(IniFile::IniTextToFloat(text, back)) << text.toStdString();
        EXPECT_TRUE(SameBits(back, v)) << text.toStdString();
        EXPECT_FALSE(text.contains('.')) << text.toStdString();
    }
    long double any = 0;
    // Text after an embedded NUL makes the parse fail rather than be ignored.
    EXPECT_FALSE(IniFile::IniTextToFloat(QString::fromLatin1("1\0x", 3), any))
        << "text after a NUL";
    long double nan = 0;
    // Only that the value is a NaN is checked, not its bits.
    ASSERT_TRUE(IniFile::IniTextToFloat(IniFile::FloatToIniText(NAN), nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(IniFileTest, SaveReplacesTheFileAndLeavesNoTemporary) {
    const QString dir = testsupport::MakeScratchDir("ini");
    const QString path = dir + "config.ini";
    WriteAll(path, "[Old]\nKey=1\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.WriteInteger("New", "Key", 2);
    ASSERT_TRUE(ini.Save());
    // Hidden files count too, so any temporary file left by Save would show up here.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"config.ini"});
    IniFile back(path);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.ReadInteger("Old", "Key", 0), 1);
    EXPECT_EQ(back.ReadInteger("New", "Key", 0), 2);
}

// Saves with the folder's write permission taken away. Root ignores permissions, so
// there the save runs in a child process that has dropped to an unprivileged user.
bool SaveWithoutFolderWriteAccess(const IniFile& ini, const QString& dir) {
    // Only the folder loses write permission; the file stays writable. A failed save therefore
    // shows that Save needs to create a new file in the folder rather than overwrite the old one
    // in place.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                   QFileDevice::ReadOther | QFileDevice::ExeOther);
    bool saved = false;
    if (geteuid() != 0) {
        saved = ini.Save();
    } else {
        const pid_t child = fork();
        if (child == 0) {
            // The child exits with 1 after a successful save, 0 after a failed save, and 2 if it
            // cannot drop privileges. The parent treats anything but a normal exit with 0 as
            // saved, so a failed privilege drop also fails the test.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            _exit(ini.Save() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        saved = !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Write access is restored in both branches so the scratch folder can be cleaned up.
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return saved;
}

TEST(IniFileTest, SaveIntoUnwritableFolderFailsAndKeepsTheOldFile) {
    const QString dir = testsupport::MakeScratchDir("ini");
    const QString path = dir + "config.ini";
    const QByteArray old = "[Old]\nKey=1\n";
    WriteAll(path, old);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther);
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.WriteInteger("Old", "Key", 99);
    EXPECT_FALSE(SaveWithoutFolderWriteAccess(ini, dir));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"config.ini"});
}

TEST(IniFileTest, FolderInPlaceOfTheFileDoesNotLoadOrSave) {
    const QString dir = testsupport::MakeScratchDir("ini");
    // A directory takes the file's path, so Load and Save must both fail and leave it untouched.
    QDir().mkpath(dir + "config.ini");
    IniFile ini(dir + "config.ini");
    EXPECT_FALSE(ini.Load());
    ini.WriteInteger("A", "B", 1);
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(QFileInfo(dir + "config.ini").isDir());
}

} // namespace
