// Copies a whole database into another whose tables are empty: every row of the four
// tables with its key, its values and its stored design record unchanged, and for each
// table the highest key ever given (SQLite's sqlite_sequence, the server's sequences), so
// that no key is given twice after the move. How a workshop moves its Data.db to the
// server, and back. The target is written in one transaction: all or nothing.
#pragma once

#include "DataConnection.h"

#include <QString>
#include <functional>

class DataBaseCopy {
public:
    // Called after each copied batch: the table and the rows copied so far of it.
    using ProgressFunction = std::function<void(const QString& table, qint64 rows)>;

    DataBaseCopy(DataConnection& from, DataConnection& to);

    void SetProgress(ProgressFunction progress) { FProgress = std::move(progress); }
    // Makes the tables in the target when it has none, refuses a target whose tables hold
    // rows, then copies. False with the reason in ErrorText(); the target is unchanged then.
    bool Run();
    const QString& ErrorText() const { return FError; }
    qint64 RowsCopied() const { return FRows; }

private:
    bool PrepareTarget();
    bool CopyTable(const TableSchema& table);
    bool CopyHighestKey(const TableSchema& table);
    bool Fail(const QString& text);

    DataConnection& FFrom;
    DataConnection& FTo;
    ProgressFunction FProgress;
    QString FError;
    qint64 FRows = 0;
};

// The highest key a table has ever given: the engine's counter, or the highest key present
// when that is higher (or the engine keeps none). -1 when it cannot be read.
qint64 HighestKeyEverGiven(const DataConnection& connection, const TableSchema& table);
// Sets that counter, so that the next key given is above highest.
bool SetHighestKeyEverGiven(const DataConnection& connection, const TableSchema& table,
                            qint64 highest, QString& error);
