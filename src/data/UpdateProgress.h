// What the database update shows while it runs: the window implements it, tests record
// it. Every call comes from the update's own thread (the window's thread).
#pragma once

#include <QString>
#include <QtGlobal>

// Places in the update where a test may stop the process (see UpdateProgress::AtPoint).
enum class UpdatePoint {
    TemporaryCopyMade, // the shipped database was copied to the merge file
    MergeRow,          // one more row merged (row = rows merged so far, all tables)
    MergeWritten,      // the merge file is complete and on the disk
    MarkerWritten,     // the note naming the old database's second name exists
    OldSetAside,       // the old database has its numbered second name
    Replaced,          // the merged file is the working database
    NewRemoved,        // the shipped database was removed
};

class UpdateProgress {
public:
    virtual ~UpdateProgress() = default;

    virtual void IncProgr() = 0; // one step of the update is done
    // rows of the merge that runs now: done of total
    virtual void RowProgress(qint64 done, qint64 total) = 0;
    virtual void ShowLogMessage(const QString& text) = 0; // the latest log message
    virtual void ErrProgr() = 0;                          // the update failed
    virtual void EndProgr() = 0;                          // the update is complete
    // A message box "Критическая ошибка" with the error icon.
    virtual void ShowCritical(const QString& text) = 0;
    // "Произошла ошибка в слиянии таблиц. Прервать выполнение?": true for Yes.
    virtual bool AskAbortAfterMergeError() = 0;
    // Lets pending window messages through.
    virtual void LetMessagesThrough() = 0;
    // Called at each point named above; does nothing outside tests.
    virtual void AtPoint(UpdatePoint point, qint64 row) {
        Q_UNUSED(point);
        Q_UNUSED(row);
    }
};
