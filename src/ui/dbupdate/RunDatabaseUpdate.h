// The database update as process start runs it: the update window is shown, the update
// runs, and start-up waits until the window reports that it is finished.
#pragma once

#include "data/DataBaseUpdate.h"
#include "data/ServerSettings.h"

#include <QString>

// Needs a QApplication. Returns how the update ended; whatever the outcome, start-up goes
// on and opens the database. unattended (screenshot and timing runs): a failed update does
// not wait for "Закрыть"; its last message goes to standard error.
UpdateOutcome RunDatabaseUpdate(const QString& appPath, bool unattended = false);
// The same against the workshop's server, once for the release named.
UpdateOutcome RunServerDatabaseUpdate(const QString& appPath, const ServerSettings& server,
                                      const QString& release, bool unattended = false);
