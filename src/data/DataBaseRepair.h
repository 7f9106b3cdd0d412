// Brings back a working SQLite database that the engine reports as damaged, without ever
// changing the damaged file: a repaired copy takes the working name and the damaged file
// stays beside it as Data.db.damaged-N. Rebuilding the indexes of a copy comes first; when
// that is not enough, every row that can still be read is copied into a fresh database.
// The other way out is the newest Data.db_old_N the update left.
#pragma once

#include <QSqlDatabase>
#include <QString>

class DataBaseRepair {
public:
    // path: the working database file.
    explicit DataBaseRepair(const QString& path);

    // Whether the engine's message, or SQLite's own quick check of the file, says that the
    // file is damaged (rather than missing, locked or of another shape).
    static bool LooksDamaged(const QString& path, const QString& engineError);

    // The newest Data.db_old_N beside the file; empty when there is none.
    QString LastOldCopy() const;

    // Repairs a copy and puts it in place; false with the reason in ErrorText() (the
    // working file then is as it was). Report() tells what was done.
    bool Rebuild();
    // Puts a copy of LastOldCopy() in place.
    bool OpenLastOldCopy();

    const QString& Report() const { return FReport; }
    const QString& ErrorText() const { return FError; }
    // Where the damaged file went (Data.db.damaged-N) after a repair or a restore.
    const QString& DamagedAside() const { return FDamagedAside; }

private:
    bool Reindexed(const QString& copy);
    bool CopyReadableRows(const QString& damaged, const QString& fresh);
    bool AddMissingCatalogRows(QSqlDatabase& out, const QString& fresh);
    // The damaged file aside under its numbered name, then replacement in its place.
    bool PutInPlace(const QString& replacement);
    bool Fail(const QString& text);

    QString FPath;
    QString FReport;
    QString FError;
    QString FDamagedAside;
    qint64 FRowsCopied = 0;
    bool FRowsLost = false; // a damaged page stopped a scan
    qint64 FCatalogRowsAdded = 0;
};
