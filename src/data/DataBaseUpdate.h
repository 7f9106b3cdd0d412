// The database update of a new release: the shipped database New.db becomes the working
// database Data.db and keeps the user's catalog edits, customers and archive from the old
// one, which stays beside it as Data.db_old_N. The work is headless; what it shows goes
// through UpdateProgress.
//
// A process killed at any moment leaves either the untouched old Data.db with New.db still
// there (so the update runs again at the next start) or the finished Data.db with the old
// file set aside: the merge is written into a copy of New.db, the old file gets its second
// name by a hard link, the merged file replaces Data.db by one atomic rename, and New.db is
// removed last. A note file written just before that rename tells a later start that only
// the removal of New.db is left.
//
// Nothing worse than the old file ever takes its name: the merged file must pass the
// integrity check, hold every table and at least every archive row and customer the old
// one had. A shipped database that fails (not a database, or a merge that fails the check)
// moves aside as New.db.damaged-N, so the next start is not stopped by it again.
#pragma once

#include "DataConnection.h"
#include "UpdateLog.h"
#include "UpdateProgress.h"

#include <QString>

enum class UpdateOutcome {
    Done,    // the update is complete (window state "done")
    Failed,  // an error stopped it (window state "error"); no file was replaced
    Aborted, // the user stopped it after a merge error; no file was replaced
};

class DataBaseUpdate {
public:
    DataBaseUpdate(const QString& appPath, UpdateProgress& progress);

    // Runs the whole update once.
    UpdateOutcome UpdateApp();

    const QString& DataBasePath() const { return FDataBasePath; }
    const QString& NewDataBasePath() const { return FNewDataBasePath; }
    const QString& LogPath() const { return FLogPath; }
    // The merge file (a copy of New.db) and the note that it is complete.
    QString MergePath() const;
    QString MergedNotePath() const;

private:
    void AddUpdateLog(const QString& message);
    UpdateOutcome Fail();
    UpdateOutcome InstallFirstDataBase();
    bool EarlierMergeFinished() const;
    UpdateOutcome FinishEarlierMerge();
    bool RemoveUnfinishedMerge();
    UpdateOutcome MergeAndReplace();
    bool RunMergePlan(const QString& mergePath, UpdateOutcome& stop);
    bool MergeTables(DataConnection& newConnection, DataConnection& oldConnection,
                     UpdateOutcome& stop);
    UpdateOutcome ReplaceWorkingDataBase();
    bool WriteMergedNote(const QString& oldName, QString* error);
    void RemoveShippedDataBase();
    // Logs and shows problem and sets the shipped database aside.
    void RejectShippedDataBase(const QString& problem);
    // Renames New.db to New.db.damaged-N; the sentence that tells the user what happened.
    QString SetShippedDataBaseAside();
    QString RenamedText(const QString& from, const QString& to) const;

    UpdateProgress& FProgress;
    UpdateLog FLog;
    QString FDataBasePath;
    QString FNewDataBasePath;
    QString FLogPath;
};
