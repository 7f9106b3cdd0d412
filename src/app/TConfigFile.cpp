/*
 * Loads and saves TSettings through an IniFile opened fresh for each call, and keeps the ring of
 * recently used BIDs. Open creates the file when it is missing and loads it. LoadParam,
 * AddToLastList and LoadLastItems stop after ReportConfigUnavailable has set unavailable_.
 * SaveParam does not check that flag. The column widths of the four grids are read and written
 * through the kGrids table of member pointers, so one loop serves every grid.
 */
#include "TConfigFile.h"

#include "AppPaths.h"
#include "model/IniFile.h"
#include "model/MessageSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kWindow = QStringLiteral("Window");
const QString kPreferences = QStringLiteral("Preferences");
const QString kData = QStringLiteral("Data");
const QString kSettings = QStringLiteral("Settings");
const QString kLastUses = QStringLiteral("LastUses");

// Pairs a key prefix with the saved and the current width list of one grid. Keys are the prefix
// plus the column index, for example ColCost0 and ColCost1.
struct GridColumns {
    const char* prefix;
    QList<int> TSettings::*saved;
    QList<int> TSettingsEnvironment::*current;
};

const GridColumns kGrids[] = {
    {"ColCost", &TSettings::ColCost, &TSettingsEnvironment::ColCost},
    {"ColArch", &TSettings::ColArch, &TSettingsEnvironment::ColArch},
    {"ColCostum", &TSettings::ColCostum, &TSettingsEnvironment::ColCostum},
    {"ColWork", &TSettings::ColWork, &TSettingsEnvironment::ColWork},
};

QString ColumnKey(const char* prefix, qsizetype i) {
    return QLatin1String(prefix) + QString::number(i);
}

// The frame rate must stay a usable 16-bit value: at least 10, and never wrapping to 0.
uint16_t FrameRateFrom(int value) {
    // For example, 5 becomes 10, 0 becomes 10 and 70000 becomes 65535.
    return static_cast<uint16_t>(std::clamp(value, 10, 65535));
}

// A snapshot side too small to show a box, or too large for the graphics driver to render,
// is kept within the limits.
int SnapshotSideFrom(int value) {
    return std::clamp(value, kMinSnapshotSide, kMaxSnapshotSide);
}

bool FolderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void ReadWindow(const IniFile& ini, const TSettingsEnvironment& env, TSettings& s) {
    // The window applies its minimum size, and the centred position follows the size
    // actually applied.
    s.Width = std::max(ini.ReadInteger(kWindow, QStringLiteral("Width"), kMinWindowWidth),
                       kMinWindowWidth);
    s.Height = std::max(ini.ReadInteger(kWindow, QStringLiteral("Height"), kMinWindowHeight),
                        kMinWindowHeight);
    // With a 1920x1080 screen and a 976x720 window, left = 960 - 488 = 472 and top = (1080 - 40) /
    // 2 - 360 = 160.
    const int left = env.ScreenWidth / 2 - s.Width / 2;
    const int top = (env.ScreenHeight - 40) / 2 - s.Height / 2;
    s.Left = ini.ReadInteger(kWindow, QStringLiteral("Left"), left);
    s.Top = ini.ReadInteger(kWindow, QStringLiteral("Top"), top);
    s.State = ini.ReadInteger(kWindow, QStringLiteral("State"), wsNormal);
}

void ReadData(const IniFile& ini, const TSettingsEnvironment& env, TSettings& s) {
    s.Contoures3D = ini.ReadBool(kPreferences, QStringLiteral("3D.Contoures"), true);
    s.AutoCalc = ini.ReadBool(kPreferences, QStringLiteral("AutoCalc"), true);
    s.SaveCostum = ini.ReadBool(kData, QStringLiteral("SaveCostum"), true);
    s.AddToArch = ini.ReadBool(kData, QStringLiteral("AddToArch"), true);
    s.SortArch = ini.ReadString(kData, QStringLiteral("SortArch"), QString());
    s.SortCostumers = ini.ReadString(kData, QStringLiteral("SortCostumers"), QString());
    s.SortCost = ini.ReadString(kData, QStringLiteral("SortCost"), QString());
    s.SortData = ini.ReadString(kData, QStringLiteral("SortData"), QString());
    s.SortWork = ini.ReadString(kData, QStringLiteral("SortWork"), QString());
    s.LastBox = ini.ReadString(kData, QStringLiteral("LastBox"), QString());
    s.LastExportFolder = ini.ReadString(kData, QStringLiteral("LastExportFolder"), QString());
    s.SaveScreen = ini.ReadString(kData, QStringLiteral("SaveScreen"), env.UserPath);
    // A saved folder that is empty or is no longer a directory falls back to the user path, even
    // when the file names it.
    if (!FolderExists(s.SaveScreen))
        s.SaveScreen = env.UserPath;
    s.Copies = ini.ReadInteger(kData, QStringLiteral("Copies"), 1);
    s.RefreshDraw = FrameRateFrom(ini.ReadInteger(kData, QStringLiteral("RefreshDraw"), 40));
    s.SnapshotWidth = SnapshotSideFrom(
        ini.ReadInteger(kData, QStringLiteral("SnapshotWidth"), kDefaultSnapshotWidth));
    s.SnapshotHeight = SnapshotSideFrom(
        ini.ReadInteger(kData, QStringLiteral("SnapshotHeight"), kDefaultSnapshotHeight));
    s.BoxInc = ini.ReadInteger(kData, QStringLiteral("BoxInc"), 1);
    s.PrinterID = ini.ReadInteger(kData, QStringLiteral("PrinterID"), 0);
    s.Printer = ini.ReadString(kData, QStringLiteral("Printer"), QString());
}

void ReadColumns(const IniFile& ini, const TSettingsEnvironment& env, TSettings& s) {
    for (const GridColumns& grid : kGrids) {
        const QList<int>& current = env.*grid.current;
        QList<int>& widths = s.*grid.saved;
        widths.clear();
        // The length of each list comes from the current layout, not from the file. Extra keys in
        // the file are ignored, a missing key keeps the current width, and so does a negative
        // saved width.
        for (qsizetype i = 0; i < current.size(); ++i) {
            const int w = ini.ReadInteger(kData, ColumnKey(grid.prefix, i), current[i]);
            widths << (w >= 0 ? w : current[i]);
        }
    }
}

int PrinterToSelect(const TSettings& s, const QStringList& printers) {
    // The saved index counts only when it lies inside the installed list and the name at that
    // index still equals the saved name. A printer that moved to another index therefore gives -1.
    if (s.PrinterID >= 0 && s.PrinterID < printers.size() && printers[s.PrinterID] == s.Printer)
        return s.PrinterID;
    return -1;
}

std::optional<QString> RegisteredName(const TConfigFile::BoxLookup& lookup, const QString& bid) {
    // An empty slot or an unset lookup gives nothing, and the slot is then skipped.
    if (bid.isEmpty() || !lookup)
        return std::nullopt;
    return lookup(bid);
}

} // namespace

TConfigFile::TConfigFile(const QString& appPath) : path_(::ConfigPath(appPath)) {}

void TConfigFile::ReportConfigUnavailable() {
    if (unavailable_)
        return;
    unavailable_ = true;
    MessageSink::Show(
        QStringLiteral("Упс"),
        QStringLiteral(
            "Файл конфигурации \"Config.ini\" недоступен. Параметры не будут сохранены."),
        MessageIcon::Warning);
}

bool TConfigFile::CreateIfMissing() const {
    QFileInfo info(path_);
    // An existing path counts as success even when it is a directory; Open rejects that case
    // through isFile. NewOnly makes the open fail rather than truncate a file that appears between
    // the check and the open.
    if (info.exists())
        return true;
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool TConfigFile::Open(IniFile& ini) const {
    CreateIfMissing();
    // The creation result is not checked here, because the isFile test also catches a file that
    // could not be created.
    return QFileInfo(path_).isFile() && ini.Load();
}

bool TConfigFile::LoadParam(TSettings& s, const TSettingsEnvironment& env, int& selectedPrinter) {
    IniFile ini(path_);
    if (!Open(ini)) {
        ReportConfigUnavailable();
        return false;
    }
    // The readers fill a copy that starts from s, and s is replaced in one assignment only after
    // the file has opened.
    TSettings read = s;
    ReadWindow(ini, env, read);
    ReadData(ini, env, read);
    ReadColumns(ini, env, read);
    selectedPrinter = PrinterToSelect(read, env.PrinterNames);
    s = read;
    return true;
}

bool TConfigFile::SaveParam(const TSettings& s, int printerIndex, const QStringList& printerNames) {
    IniFile ini(path_);
    // A failure here returns false without the one-time warning that LoadParam and AddToLastList
    // give.
    if (!CreateIfMissing() || !Open(ini))
        return false;
    // Check is written as 0 on every save, and AddToLastList writes it as 1.
    ini.WriteInteger(kData, QStringLiteral("Check"), 0);
    ini.WriteString(kInfo, QStringLiteral("Version"), GetAppVersion());
    // Saving also clears FirstRun, the same key RecordUpdateAfterInstallationDone clears.
    ini.WriteBool(kInfo, QStringLiteral("FirstRun"), false);
    // While the window is maximized, the stored position and size stay as they were, so the file
    // keeps the last placement that was not maximized.
    if (s.State != wsMaximized) {
        ini.WriteInteger(kWindow, QStringLiteral("Left"), s.Left);
        ini.WriteInteger(kWindow, QStringLiteral("Top"), s.Top);
        ini.WriteInteger(kWindow, QStringLiteral("Width"), s.Width);
        ini.WriteInteger(kWindow, QStringLiteral("Height"), s.Height);
    }
    ini.WriteInteger(kWindow, QStringLiteral("State"), s.State);

    ini.WriteInteger(kData, QStringLiteral("Copies"), s.Copies);
    ini.WriteInteger(kData, QStringLiteral("RefreshDraw"), s.RefreshDraw);
    ini.WriteInteger(kData, QStringLiteral("SnapshotWidth"), s.SnapshotWidth);
    ini.WriteInteger(kData, QStringLiteral("SnapshotHeight"), s.SnapshotHeight);
    ini.WriteInteger(kData, QStringLiteral("BoxInc"), s.BoxInc);
    ini.WriteString(kData, QStringLiteral("SortArch"), s.SortArch);
    ini.WriteString(kData, QStringLiteral("SortCostumers"), s.SortCostumers);
    ini.WriteString(kData, QStringLiteral("SortCost"), s.SortCost);
    ini.WriteString(kData, QStringLiteral("SortData"), s.SortData);
    ini.WriteString(kData, QStringLiteral("SortWork"), s.SortWork);
    ini.WriteString(kData, QStringLiteral("LastBox"), s.LastBox);
    ini.WriteString(kData, QStringLiteral("SaveScreen"), s.SaveScreen);
    ini.WriteString(kData, QStringLiteral("LastExportFolder"), s.LastExportFolder);
    // An index outside the list leaves the stored name unchanged but still writes PrinterID, for
    // example -1 for the system default. LoadParam then gets -1 for such an index, because
    // PrinterToSelect accepts only indexes of 0 or more.
    if (printerIndex >= 0 && printerIndex < printerNames.size())
        ini.WriteString(kData, QStringLiteral("Printer"), printerNames[printerIndex]);
    ini.WriteInteger(kData, QStringLiteral("PrinterID"), printerIndex);
    ini.WriteBool(kData, QStringLiteral("SaveCostum"), s.SaveCostum);
    ini.WriteBool(kData, QStringLiteral("AddToArch"), s.AddToArch);
    ini.WriteBool(kSettings, QStringLiteral("Frame"), false);
    ini.WriteBool(kPreferences, QStringLiteral("3D.Contoures"), s.Contoures3D);
    ini.WriteBool(kPreferences, QStringLiteral("AutoCalc"), s.AutoCalc);
    // Only as many keys as each saved list holds are written. Keys left over from a longer earlier
    // layout stay in the file.
    for (const GridColumns& grid : kGrids) {
        const QList<int>& widths = s.*grid.saved;
        for (qsizetype i = 0; i < widths.size(); ++i)
            ini.WriteInteger(kData, ColumnKey(grid.prefix, i), widths[i]);
    }
    return ini.Save();
}

void TConfigFile::AddToLastList(const QString& id, const BoxLookup& lookup,
                                QList<TLastItem>& items) {
    if (unavailable_)
        return;
    // A file that cannot be created makes this return without the warning.
    if (!CreateIfMissing())
        return;
    IniFile ini(path_);
    if (!Open(ini)) {
        ReportConfigUnavailable();
        return;
    }
    ini.WriteInteger(kData, QStringLiteral("Check"), 1);
    const int last = ini.ReadInteger(kLastUses, QStringLiteral("ListID"), 0);
    // ListID holds the last slot written, and a missing ListID counts as 0, so the first item goes
    // to slot 1. With ten slots, ListID 8 gives slot 9, ListID 9 wraps to slot 0, and a negative
    // or too large value also gives 0.
    const int slot = (last >= 0 && last <= kLastUsesSlots - 2) ? last + 1 : 0;
    // The BID overwrites whatever that slot held, and nothing removes duplicates, so the same BID
    // may fill several slots.
    ini.WriteString(kLastUses, QStringLiteral("Item") + QString::number(slot), id);
    ini.WriteInteger(kLastUses, QStringLiteral("ListID"), slot);
    if (!ini.Save()) {
        ReportConfigUnavailable();
        return;
    }
    // items is rebuilt from the file just saved, so it matches the stored ring.
    LoadLastItems(lookup, items);
}

void TConfigFile::LoadLastItems(const BoxLookup& lookup, QList<TLastItem>& items) {
    if (unavailable_ || !QFileInfo(path_).isFile())
        return;
    IniFile ini(path_);
    // A file that fails to load also leaves items as they were, and this path gives no warning.
    if (!ini.Load())
        return;
    // items is cleared only after a successful load. Slots are read 0 to 9 in order, not newest
    // first, and unknown BIDs are dropped, so items may hold fewer than ten entries.
    items.clear();
    for (int slot = 0; slot < kLastUsesSlots; ++slot) {
        const QString bid =
            ini.ReadString(kLastUses, QStringLiteral("Item") + QString::number(slot), QString());
        if (const auto name = RegisteredName(lookup, bid))
            items << TLastItem{*name, bid};
    }
}
