// Whether the database update runs at start: the argument, a missing database and
// the first run after installation.
#include "app/StartupDecision.h"
#include "TestSupport.h"
#include "app/AppPaths.h"
#include "model/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The empty file at the database path is enough for the database to count as present; the QFile
// closes it when the function returns.
QString ProgramFolderWithDatabase() {
    const QString app = testsupport::MakeScratchDir("start");
    QFile db(DataBasePath(app));
    db.open(QIODevice::WriteOnly);
    return app;
}

// Load succeeds even when no settings file exists yet, so this helper can create the file with a
// given FirstRun value.
void WriteFirstRun(const QString& app, bool value) {
    IniFile ini(ConfigPath(app));
    ASSERT_TRUE(ini.Load());
    ini.WriteBool("Info", "FirstRun", value);
    ASSERT_TRUE(ini.Save());
}

// With no FirstRun value, the first start is due and writes FirstRun as false into a new settings
// file; every later start then skips the update.
TEST(StartupDecisionTest, FreshInstallationUpdatesOnceThenSkips) {
    const QString app = ProgramFolderWithDatabase();
    const QStringList args{"drevar"};
    EXPECT_TRUE(IsDatabaseUpdateDue(args, app));
    EXPECT_TRUE(QFileInfo(ConfigPath(app)).isFile());
    IniFile ini(ConfigPath(app));
    ASSERT_TRUE(ini.Load());
    EXPECT_TRUE(ini.ValueExists("Info", "FirstRun"));
    EXPECT_FALSE(ini.ReadBool("Info", "FirstRun", true));
    EXPECT_FALSE(IsDatabaseUpdateDue(args, app));
    EXPECT_FALSE(IsDatabaseUpdateDue(args, app));
}

TEST(StartupDecisionTest, OnlyTheExactArgumentForcesTheUpdate) {
    const QString app = ProgramFolderWithDatabase();
    WriteFirstRun(app, false);
    // The argument must match exactly and with the same case; a trailing space or another prefix
    // does not count.
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar", "/update"}, app));
    for (const char* arg : {"/UPDATE", "/Update", "update", "/update ", "-update"})
        EXPECT_FALSE(IsDatabaseUpdateDue({"drevar", arg}, app)) << arg;
    // Only the first argument counts; the program name itself is not an argument.
    EXPECT_FALSE(IsDatabaseUpdateDue({"drevar", "x", "/update"}, app));
    // With a single item, that item is the program name, so there is no first argument.
    EXPECT_FALSE(IsDatabaseUpdateDue({"/update"}, app));
}

// A missing database makes the update due before the settings are read or written, so no settings
// file appears.
TEST(StartupDecisionTest, MissingDatabaseIsDueWithoutTouchingTheSettings) {
    const QString app = testsupport::MakeScratchDir("start");
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar"}, app));
    EXPECT_FALSE(QFileInfo::exists(ConfigPath(app)));
}

// A link whose share is not mounted is no missing database: no update to install one.
TEST(StartupDecisionTest, ADanglingLinkIsNotAMissingDatabase) {
    const QString app = testsupport::MakeScratchDir("start-link");
    // The link points into a folder that does not exist, so the database path is a dangling link;
    // with FirstRun already false, nothing is due.
    ASSERT_TRUE(QFile::link(app + "share/Data.db", DataBasePath(app)));
    WriteFirstRun(app, false);
    EXPECT_FALSE(IsDatabaseUpdateDue({"drevar"}, app));
}

TEST(StartupDecisionTest, ShippedDatabaseMakesTheUpdateDueAtEveryStartUntilItIsGone) {
    const QString app = ProgramFolderWithDatabase();
    WriteFirstRun(app, false);
    {
        // The block closes the shipped file before the decision looks for it.
        QFile shipped(NewDataBasePath(app));
        ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    }
    // The decision does not remove the shipped database, so every start stays due until the file
    // is gone.
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar"}, app));
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar"}, app));
    ASSERT_TRUE(QFile::remove(NewDataBasePath(app)));
    EXPECT_FALSE(IsDatabaseUpdateDue({"drevar"}, app));
}

TEST(StartupDecisionTest, ForcedUpdateLeavesFirstRunForLater) {
    const QString app = ProgramFolderWithDatabase();
    // A forced update writes no settings, so FirstRun stays unset and the next ordinary start
    // still counts as the first.
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar", "/update"}, app));
    EXPECT_FALSE(QFileInfo::exists(ConfigPath(app)));
    EXPECT_TRUE(IsDatabaseUpdateDue({"drevar"}, app)); // the first ordinary start
    EXPECT_FALSE(IsDatabaseUpdateDue({"drevar"}, app));
}

TEST(StartupDecisionTest, UnusableSettingsFileDoesNotRepeatTheUpdate) {
    const QString app = ProgramFolderWithDatabase();
    // A folder at the settings path means FirstRun cannot be saved; the decision answers false
    // instead of updating at every start.
    QDir().mkpath(ConfigPath(app)); // a folder where the file should be
    EXPECT_FALSE(IsDatabaseUpdateDue({"drevar"}, app));
}

} // namespace
