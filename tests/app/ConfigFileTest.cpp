// config.ini: defaults and rules when reading, what is written when, the ring of
// recently used box types, and the one-time report of an unusable file.
#include "TestSupport.h"
#include "app/AppPaths.h"
#include "app/TConfigFile.h"
#include "model/IniFile.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Collects the messages shown during a test.
class CapturedMessages {
public:
    // Installs its own handler and keeps the one it replaced, restoring it on destruction.
    // Captures therefore nest, and messages after the test go back to the earlier handler.
    CapturedMessages() {
        previous_ = MessageSink::SetHandler([this](const Message& m) { shown.push_back(m); });
    }
    ~CapturedMessages() { MessageSink::SetHandler(previous_); }
    std::vector<Message> shown;

private:
    MessageSink::Handler previous_;
};

// Printers 0..2 back the PrinterID checks. The three ColCost widths and the one ColArch width are
// what LoadParam hands back as defaults, and ColWork stays empty.
TSettingsEnvironment Screen1920x1080(const QString& userPath) {
    TSettingsEnvironment env;
    env.ScreenWidth = 1920;
    env.ScreenHeight = 1080;
    env.UserPath = userPath;
    env.PrinterNames = {"PDF", "Office", "Plotter"};
    env.ColCost = {80, 120, 60};
    env.ColArch = {50};
    return env;
}

// Overwrites only the given keys of whatever config already exists. An ASSERT failing in this void
// helper returns from the helper only, not from the calling test.
void WriteIni(const QString& app, const std::vector<std::tuple<QString, QString, QString>>& kv) {
    IniFile ini(ConfigPath(app));
    ASSERT_TRUE(ini.Load());
    for (const auto& [section, key, value] : kv)
        ini.WriteString(section, key, value);
    ASSERT_TRUE(ini.Save());
}

// Box types registered and enabled in these tests.
std::optional<QString> Registered(const QString& bid) {
    // Only these two BIDs resolve to a name; any other, such as IX-9 below, yields nullopt and
    // counts as unregistered.
    if (bid == "I-1")
        return QString("Ящик I-1");
    if (bid == "II-1")
        return QString("Ящик II-1");
    return std::nullopt;
}

TEST(ConfigFileTest, MissingFileIsCreatedAndGivesTheDefaults) {
    const QString app = testsupport::MakeScratchDir("cfg");
    const QString user = testsupport::MakeScratchDir("user");
    TConfigFile config(app);
    TSettings s;
    // Starts at 99 so the test can see LoadParam write -1.
    int printer = 99;
    ASSERT_TRUE(config.LoadParam(s, Screen1920x1080(user), printer));
    EXPECT_TRUE(QFileInfo(ConfigPath(app)).isFile());
    EXPECT_EQ(s.Width, 976);
    EXPECT_EQ(s.Height, 720);
    // Centred: 1920/2 − 976/2 = 472 across, and (1080 − 40)/2 − 720/2 = 160 down.
    EXPECT_EQ(s.Left, 1920 / 2 - 976 / 2);
    EXPECT_EQ(s.Top, (1080 - 40) / 2 - 720 / 2);
    EXPECT_EQ(s.State, wsNormal);
    EXPECT_TRUE(s.Contoures3D);
    EXPECT_TRUE(s.AutoCalc);
    EXPECT_TRUE(s.SaveCostum);
    EXPECT_TRUE(s.AddToArch);
    EXPECT_EQ(s.SaveScreen, user);
    EXPECT_EQ(s.Copies, 1);
    EXPECT_EQ(s.RefreshDraw, 40);
    EXPECT_EQ(QSize(s.SnapshotWidth, s.SnapshotHeight), QSize(1600, 1200));
    EXPECT_EQ(s.BoxInc, 1);
    EXPECT_EQ(s.PrinterID, 0);
    EXPECT_TRUE(s.LastBox.isEmpty());
    EXPECT_EQ(printer, -1); // printer 0 is "PDF", not the saved empty name
    EXPECT_EQ(s.ColCost, (QList<int>{80, 120, 60}));
    EXPECT_EQ(s.ColArch, QList<int>{50});
    EXPECT_TRUE(s.ColWork.isEmpty());
    EXPECT_FALSE(config.ConfigUnavailable());
}

TEST(ConfigFileTest, ReadingAppliesTheRules) {
    const QString app = testsupport::MakeScratchDir("cfg");
    const QString user = testsupport::MakeScratchDir("user");
    const QString shots = testsupport::MakeScratchDir("shots");
    // Written before the TConfigFile exists, so the first load sees these values.
    WriteIni(app, {{"Window", "Width", "1200"},
                   {"Window", "Height", "500"}, // below the minimum height
                   {"Window", "State", "2"},
                   {"Preferences", "3D.Contoures", "0"},
                   {"Data", "RefreshDraw", "5"},
                   {"Data", "SnapshotWidth", "800"},
                   {"Data", "SnapshotHeight", "20000"},
                   {"Data", "SaveScreen", shots},
                   {"Data", "LastBox", "IX-9"},
                   {"Data", "SortArch", "Date DESC"},
                   {"Data", "PrinterID", "2"},
                   {"Data", "Printer", "Plotter"},
                   {"Data", "ColCost1", "33"},
                   {"Data", "ColCost2", "-4"}});
    TConfigFile config(app);
    TSettings s;
    int printer = -1;
    ASSERT_TRUE(config.LoadParam(s, Screen1920x1080(user), printer));
    EXPECT_EQ(s.Width, 1200);
    // The stored 500 is below the minimum and is raised to 720.
    EXPECT_EQ(s.Height, 720);
    // The centred defaults follow the size just applied.
    EXPECT_EQ(s.Left, 960 - 600);
    EXPECT_EQ(s.Top, 520 - 360);
    EXPECT_EQ(s.State, wsMaximized);
    EXPECT_FALSE(s.Contoures3D);
    // The stored 5 is raised to the lowest allowed rate, 10.
    EXPECT_EQ(s.RefreshDraw, 10);
    EXPECT_EQ(s.SnapshotWidth, 800);
    // 20000 is capped at kMaxSnapshotSide.
    EXPECT_EQ(s.SnapshotHeight, kMaxSnapshotSide);
    EXPECT_EQ(s.SaveScreen, shots);
    EXPECT_EQ(s.LastBox, QString("IX-9")); // kept as read, registered or not
    EXPECT_EQ(s.SortArch, QString("Date DESC"));
    EXPECT_EQ(printer, 2);
    // The column keys count from 0, so ColCost1 = 33 replaces the second default, 120. ColCost2 =
    // −4 is dropped and the third default, 60, stays.
    EXPECT_EQ(s.ColCost, (QList<int>{80, 33, 60})); // a negative width is ignored

    // A snapshot folder that has been deleted falls back to the user folder; the
    // frame rate keeps values from 10 up and never wraps.
    QDir(shots).removeRecursively();
    // 70000 is clamped to 65535; a wrap to 16 bits would have given 70000 − 65536 = 4464.
    const std::pair<const char*, int> rates[] = {
        {"10", 10}, {"11", 11}, {"-3", 10}, {"70000", 65535}};
    for (const auto& [text, rate] : rates) {
        WriteIni(app, {{"Data", "RefreshDraw", text}});
        // The same config object and settings are reused. SaveScreen falls back to the user folder
        // each time because the snapshot folder is gone.
        ASSERT_TRUE(config.LoadParam(s, Screen1920x1080(user), printer));
        EXPECT_EQ(s.RefreshDraw, rate) << text;
        EXPECT_EQ(s.SaveScreen, user);
    }
}

TEST(ConfigFileTest, SavedPrinterIsSelectedOnlyWhenIndexAndNameStillMatch) {
    struct Case {
        const char* id;
        const char* name;
        int selected;
    };
    // Both index and name must match the printer list: index 2 is Plotter, 3 and −1 are out of
    // range, and the name comparison is case-sensitive.
    const Case cases[] = {{"1", "Office", 1},   {"2", "Office", -1}, {"3", "Office", -1},
                          {"-1", "Office", -1}, {"0", "PDF", 0},     {"0", "pdf", -1}};
    const QString app = testsupport::MakeScratchDir("cfg");
    TConfigFile config(app);
    for (const Case& c : cases) {
        WriteIni(app, {{"Data", "PrinterID", c.id}, {"Data", "Printer", c.name}});
        TSettings s;
        // Starts at 42 so every case must overwrite it.
        int printer = 42;
        ASSERT_TRUE(config.LoadParam(s, Screen1920x1080(app), printer));
        EXPECT_EQ(printer, c.selected) << c.id << " " << c.name;
    }
}

TEST(ConfigFileTest, SaveWritesEveryKeyAndReadsBackTheSame) {
    const QString app = testsupport::MakeScratchDir("cfg");
    const QString user = testsupport::MakeScratchDir("user");
    TSettings s;
    s.Width = 1300;
    s.Height = 900;
    s.Left = -8;
    s.Top = 12;
    s.AutoCalc = false;
    s.AddToArch = false;
    s.SortCostumers = "Name";
    s.LastBox = "II-1";
    s.LastExportFolder = "/home/мастер/экспорт";
    s.SaveScreen = user;
    s.Copies = 3;
    s.RefreshDraw = 60;
    s.SnapshotWidth = 1024;
    s.SnapshotHeight = 768;
    s.BoxInc = 17;
    s.ColCost = {81, 121, 61};
    s.ColArch = {51};
    TConfigFile config(app);
    // With printer index 1, the Printer key takes the name at that index, "Office".
    ASSERT_TRUE(config.SaveParam(s, 1, {"PDF", "Office"}));

    IniFile ini(ConfigPath(app));
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString("Info", "Version", ""), QString("2.0.2"));
    EXPECT_EQ(ini.ReadString("Info", "FirstRun", ""), QString("0"));
    EXPECT_EQ(ini.ReadString("Settings", "Frame", ""), QString("0"));
    EXPECT_EQ(ini.ReadString("Data", "Check", ""), QString("0"));
    EXPECT_EQ(ini.ReadString("Data", "Printer", ""), QString("Office"));
    EXPECT_EQ(ini.ReadInteger("Data", "PrinterID", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Data", "ColCost2", 0), 61);

    TSettings back;
    int printer = -1;
    TSettingsEnvironment env = Screen1920x1080(user);
    env.PrinterNames = {"PDF", "Office"};
    // Only two printers are given, and index 1 still names Office, so the saved selection comes
    // back as 1.
    ASSERT_TRUE(config.LoadParam(back, env, printer));
    EXPECT_EQ(back.Width, 1300);
    EXPECT_EQ(back.Height, 900);
    EXPECT_EQ(back.Left, -8);
    EXPECT_EQ(back.Top, 12);
    EXPECT_FALSE(back.AutoCalc);
    EXPECT_FALSE(back.AddToArch);
    EXPECT_EQ(back.SortCostumers, QString("Name"));
    EXPECT_EQ(back.LastBox, QString("II-1"));
    EXPECT_EQ(back.LastExportFolder, QString("/home/мастер/экспорт"));
    EXPECT_EQ(back.Copies, 3);
    EXPECT_EQ(QSize(back.SnapshotWidth, back.SnapshotHeight), QSize(1024, 768));
    EXPECT_EQ(back.RefreshDraw, 60);
    EXPECT_EQ(back.BoxInc, 17);
    EXPECT_EQ(back.ColCost, (QList<int>{81, 121, 61}));
    EXPECT_EQ(back.ColArch, QList<int>{51});
    EXPECT_EQ(printer, 1);
}

TEST(ConfigFileTest, MaximisedWindowSavesOnlyItsStateAndNoPrinterNameWithoutAPrinter) {
    const QString app = testsupport::MakeScratchDir("cfg");
    TConfigFile config(app);
    TSettings normal;
    normal.Width = 1100;
    normal.Left = 30;
    ASSERT_TRUE(config.SaveParam(normal, 0, {"PDF"}));

    TSettings maximised = normal;
    maximised.State = wsMaximized;
    maximised.Width = 1920;
    maximised.Left = 0;
    // A maximised window writes only its State, so the width and left from the earlier save
    // remain. Printer −1 writes PrinterID but no name.
    ASSERT_TRUE(config.SaveParam(maximised, -1, {"PDF"}));

    IniFile ini(ConfigPath(app));
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadInteger("Window", "Width", 0), 1100);
    EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), 30);
    EXPECT_EQ(ini.ReadInteger("Window", "State", 0), wsMaximized);
    EXPECT_EQ(ini.ReadInteger("Data", "PrinterID", 0), -1);
    EXPECT_EQ(ini.ReadString("Data", "Printer", ""), QString("PDF")); // left from before

    const QString fresh = testsupport::MakeScratchDir("cfg");
    // Index 5 is past the single printer, so PrinterID is written but no Printer name.
    ASSERT_TRUE(TConfigFile(fresh).SaveParam(normal, 5, {"PDF"}));
    IniFile other(ConfigPath(fresh));
    ASSERT_TRUE(other.Load());
    EXPECT_FALSE(other.ValueExists("Data", "Printer"));
    EXPECT_EQ(other.ReadInteger("Data", "PrinterID", 0), 5);
}

TEST(ConfigFileTest, RecentTypesFillTheRingOfTenSlots) {
    struct Case {
        const char* listId; // empty: no ListID yet
        QString slot;
    };
    // The slot written is ListID + 1, going back to Item0 once that passes 9: 8 gives Item9, while
    // 9, 10 and −1 give Item0. A missing ListID reads as 0 and gives Item1. ListID then becomes
    // the slot's digit.
    const Case cases[] = {{"", "Item1"},  {"0", "Item1"},  {"8", "Item9"},
                          {"9", "Item0"}, {"10", "Item0"}, {"-1", "Item0"}};
    for (const Case& c : cases) {
        const QString app = testsupport::MakeScratchDir("cfg");
        if (*c.listId)
            WriteIni(app, {{"LastUses", "ListID", c.listId}});
        TConfigFile config(app);
        QList<TLastItem> items;
        config.AddToLastList("I-1", Registered, items);
        IniFile ini(ConfigPath(app));
        ASSERT_TRUE(ini.Load());
        EXPECT_EQ(ini.ReadString("LastUses", c.slot, ""), QString("I-1")) << c.listId;
        EXPECT_EQ(ini.ReadString("LastUses", "ListID", ""), c.slot.mid(4)) << c.listId;
        // Data/Check is set to 1 whenever a type is added.
        EXPECT_EQ(ini.ReadInteger("Data", "Check", 0), 1);
    }
}

TEST(ConfigFileTest, RecentListKeepsSlotOrderAndOnlyRegisteredTypes) {
    const QString app = testsupport::MakeScratchDir("cfg");
    WriteIni(app, {{"LastUses", "ListID", "7"},
                   {"LastUses", "Item0", "II-1"},
                   {"LastUses", "Item3", "IX-9"}, // not registered
                   {"LastUses", "Item5", "I-1"}});
    TConfigFile config(app);
    // The stale entry is dropped, because the list is rebuilt from the file after each add.
    QList<TLastItem> items{{"stale", "stale"}};
    config.AddToLastList("I-1", Registered, items);  // slot 8
    config.AddToLastList("II-1", Registered, items); // slot 9
    config.AddToLastList("I-1", Registered, items);  // slot 0, over II-1
    ASSERT_EQ(items.size(), 4);
    // Entries come in slot order, skipping the unregistered IX-9 in slot 3, and repeated BIDs are
    // kept.
    const char* expected[] = {"I-1", "I-1", "I-1", "II-1"}; // slots 0, 5, 8, 9
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items[i].BID, QString(expected[i])) << i;
    EXPECT_EQ(items[3].Name, QString("Ящик II-1"));

    // No file: the list is left as it was.
    QList<TLastItem> untouched{{"x", "y"}};
    // With no config file, LoadLastItems leaves the list as it was.
    TConfigFile(testsupport::MakeScratchDir("cfg")).LoadLastItems(Registered, untouched);
    EXPECT_EQ(untouched.size(), 1);
}

TEST(ConfigFileTest, UnusableFileIsReportedOnceAndThenLeftAlone) {
    CapturedMessages messages;
    const QString app = testsupport::MakeScratchDir("cfg");
    // A folder where the file should be makes every read and write of the config fail.
    QDir().mkpath(ConfigPath(app)); // a folder where the file should be
    TConfigFile config(app);
    TSettings s;
    s.Copies = 7;
    int printer = -1;
    EXPECT_FALSE(config.LoadParam(s, Screen1920x1080(app), printer));
    // A failed load leaves the settings as they were.
    EXPECT_EQ(s.Copies, 7);
    EXPECT_TRUE(config.ConfigUnavailable());
    // The second failure, and the adds, loads and save after it, add no further message.
    EXPECT_FALSE(config.LoadParam(s, Screen1920x1080(app), printer));
    QList<TLastItem> items{{"x", "y"}};
    config.AddToLastList("I-1", Registered, items);
    config.LoadLastItems(Registered, items);
    // The list still holds only its one entry, so neither the add nor the load changed it.
    EXPECT_EQ(items.size(), 1);
    EXPECT_FALSE(config.SaveParam(s, 0, {}));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QString("Упс"));
    EXPECT_EQ(messages.shown[0].text,
              QString("Файл конфигурации \"Config.ini\" недоступен. Параметры не будут "
                      "сохранены."));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // The folder is left in place; the config is not recreated over it.
    EXPECT_TRUE(QFileInfo(ConfigPath(app)).isDir());
}

} // namespace
