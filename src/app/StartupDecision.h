// Whether the database update runs before the main window at this start.
#pragma once

#include <QString>
#include <QStringList>

// arguments as QCoreApplication::arguments() gives them (the program first). Due when
// the first argument after the program is exactly "/update" (letter case counts), the
// working database is missing, or the shipped database New.db is there (a new release, or
// an update that was stopped before it finished). Otherwise this creates config.ini when missing
// and the update is due on the first run after installation: [Info] FirstRun (default true), which
// is set to false at once so the next start skips the update.
bool IsDatabaseUpdateDue(const QStringList& arguments, const QString& appPath);

// Records that the update after installation has run ([Info] FirstRun = false), so the
// next start does not run it again; nothing happens when the settings file is unusable.
void RecordUpdateAfterInstallationDone(const QString& appPath);
