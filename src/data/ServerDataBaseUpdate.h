// The database update of a new release against the workshop's PostgreSQL server: the
// shipped New.db's catalog takes the user's edits of the items that still exist, the
// customers and the archive are kept (copied rows get new keys), and the work list becomes
// the shipped one. It runs once per release for the whole workshop (the release row on the
// server, not each workstation's FirstRun), in one transaction, after the four tables were
// copied into a backup schema named by the date ("backup_20261214", "…_2" for a second one
// that day), where the old work list and every other old row stay. New.db beside the program
// is only read.
#pragma once

#include "DataBaseUpdate.h"
#include "DataConnection.h"
#include "ServerSettings.h"
#include "UpdateLog.h"
#include "UpdateProgress.h"

#include <QString>

class ServerDataBaseUpdate {
public:
    ServerDataBaseUpdate(const QString& appPath, const ServerSettings& server,
                         const QString& release, UpdateProgress& progress);

    // Due when the shipped New.db is beside the program and the server has not had this
    // release's update (forced: whatever the server recorded). A server that cannot be
    // reached is not due: opening the database reports it.
    static bool IsDue(const QString& appPath, const ServerSettings& server, const QString& release,
                      bool forced);

    UpdateOutcome UpdateApp();
    // The backup schema the last run made, empty before.
    const QString& BackupSchema() const { return FBackupSchema; }
    const QString& LogPath() const { return FLogPath; }

private:
    void AddUpdateLog(const QString& message);
    UpdateOutcome Fail();
    UpdateOutcome FailWith(const QString& message);
    bool OpenConnections();
    bool AlreadyDone(bool& done);
    bool MakeBackup();
    bool MergeCatalog();
    bool ReplaceWithNewRowsThenOld(const TableSchema& table, bool keepOld);
    bool InsertNewRows(const TableSchema& table, bool keepKeys);

    UpdateProgress& FProgress;
    UpdateLog FLog;
    ServerSettings FServer;
    QString FRelease;
    QString FNewDataBasePath;
    QString FLogPath;
    DataConnection FOld; // the server
    DataConnection FNew; // New.db
    QString FBackupSchema;
    QString FError;
};
