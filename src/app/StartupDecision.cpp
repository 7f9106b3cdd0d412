#include "StartupDecision.h"

#include "AppPaths.h"
#include "model/DataBaseFile.h"
#include "model/IniFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Reads and clears [Info] FirstRun. A settings file that cannot be created, read or
// written cannot record that the update ran, so it does not make the update due on
// every start.
bool TakeFirstRun(const QString& configPath) {
    if (!QFileInfo::exists(configPath)) {
        QFile create(configPath);
        if (!create.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
    }
    IniFile ini(configPath);
    if (!QFileInfo(configPath).isFile() || !ini.Load())
        return false;
    const bool firstRun = ini.ReadBool(QStringLiteral("Info"), QStringLiteral("FirstRun"), true);
    ini.WriteBool(QStringLiteral("Info"), QStringLiteral("FirstRun"), false);
    return ini.Save() && firstRun;
}

} // namespace

bool IsDatabaseUpdateDue(const QStringList& arguments, const QString& appPath) {
    if (arguments.size() > 1 && arguments[1] == QLatin1String("/update"))
        return true;
    // A link whose target is gone is not a missing database: opening it reports it.
    if (DataBaseFile(DataBasePath(appPath)).GetState() == DataBaseFile::State::Missing ||
        QFileInfo::exists(NewDataBasePath(appPath)))
        return true;
    return TakeFirstRun(ConfigPath(appPath));
}

void RecordUpdateAfterInstallationDone(const QString& appPath) {
    TakeFirstRun(ConfigPath(appPath));
}
