// The settings file config.ini beside the program: reading and writing the settings,
// the ring of recently used box types, and the one-time report that the file cannot
// be used (after which nothing more is read from or added to it during the run).
#pragma once

#include "TSettings.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class IniFile;

// One entry of the recently-used list: the box type's name and its BID.
struct TLastItem {
    QString Name;
    QString BID;
};

class TConfigFile {
public:
    // Name of a registered, enabled box type with that BID, or nothing.
    using BoxLookup = std::function<std::optional<QString>(const QString& bid)>;

    static constexpr int kLastUsesSlots = 10;

    explicit TConfigFile(const QString& appPath);

    const QString& Path() const { return path_; }
    bool ConfigUnavailable() const { return unavailable_; }
    // The first call in a run sets ConfigUnavailable and warns the user; later calls
    // do nothing.
    void ReportConfigUnavailable();

    // Reads every setting into s. Keys that are missing keep their defaults; the window
    // position defaults centre the window on the screen. The printer to select, when
    // the saved one is still installed under the same index, comes back in
    // selectedPrinter (-1: keep the system's choice). False, with s untouched, when the
    // file cannot be opened.
    bool LoadParam(TSettings& s, const TSettingsEnvironment& env, int& selectedPrinter);
    // Writes every setting. printerIndex is the print dialog's printer (-1 the system
    // default); its name is written only for an installed printer.
    bool SaveParam(const TSettings& s, int printerIndex, const QStringList& printerNames);

    // Records a BID in the next slot of the ring of ten, then rebuilds items.
    void AddToLastList(const QString& id, const BoxLookup& lookup, QList<TLastItem>& items);
    // Rebuilds items from the ring in slot order, keeping only registered, enabled types.
    // Leaves items alone when the file is unavailable or missing.
    void LoadLastItems(const BoxLookup& lookup, QList<TLastItem>& items);

private:
    bool CreateIfMissing() const;
    // Creates the file when missing and loads it; false when it cannot be opened.
    bool Open(IniFile& ini) const;

    QString path_;
    bool unavailable_ = false;
};
