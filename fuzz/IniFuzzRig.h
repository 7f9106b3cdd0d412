// The bench of the settings fuzz program: one input is written as both settings files of a
// program folder, config.ini (the settings, the ring of recently used box types) and
// Data/Properties.ini (the box types' starting designs), and read back as the program reads
// them. The first byte picks one box type, whose design read from the file must save and
// read back unchanged and calculate to a calculated box or a clear failure. The design
// objects live as long as the bench: before each input they are put back to the state they
// were made in, so an input gives the same answer whatever ran before it.
#pragma once

#include "app/TSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TBoxData;

// How many inputs reached each step, for the figures a fuzz run prints at its end.
struct IniFuzzTally {
    int64_t inputs = 0;
    int64_t rulesPassed = 0; // the design read from the file passed the page rules
    int64_t calculated = 0;  // ... and calculated
};

class IniFuzzRig {
public:
    // Settings files are written in appPath (its Data folder is made when missing).
    explicit IniFuzzRig(const QString& appPath);
    ~IniFuzzRig();
    IniFuzzRig(const IniFuzzRig&) = delete;
    IniFuzzRig& operator=(const IniFuzzRig&) = delete;

    // Checks one fuzz input; empty when every answer was sound.
    QString CheckInput(const QByteArray& input);

    // The BID an input's first byte picks.
    QString BIDOf(const QByteArray& input) const;
    // The design of that box type as the last input left it (read, saved, calculated).
    const TBoxData& Box(const QString& bid) const;

    const IniFuzzTally& Tally() const { return FTally; }
    // The tally as one line: how many inputs reached each step.
    QString TallyText() const;

private:
    struct TypeBench;
    QString CheckSettings();
    QString CheckStartingDesign(TypeBench& bench);
    void WriteBoth(const QByteArray& bytes);

    QString FAppPath;
    QStringList FBIDs;
    TSettingsEnvironment FEnv;
    std::vector<std::unique_ptr<TypeBench>> FTypes;
    IniFuzzTally FTally;
};
