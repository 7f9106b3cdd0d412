// Carries the user's rows from the old database into the new one, table by table: the
// catalog by key (matching rows take the old values, others stay as shipped) and the
// customers and archive by appending (copied rows get new keys). Each column is copied on
// its own terms: an empty old value keeps the new one, and a column that is missing or
// refuses the value is logged and skipped while the rest of the row is copied.
#pragma once

#include "UpdateProgress.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The three merges of an update, by their kind: 0 catalog, 1 customers, 2 archive.
enum MergeKind : int { MergeCatalog = 0, MergeCostumers = 1, MergeArchive = 2 };

// The columns taken from the old row for a merge kind, in copying order; a kind outside
// the plan copies nothing.
const QStringList& MergeColumns(int kind);

class TableMerger {
public:
    using LogFunction = std::function<void(const QString&)>;

    TableMerger(QSqlDatabase newDb, QSqlDatabase oldDb, UpdateProgress& progress,
                LogFunction addLog);

    bool MergeTablesByKey(const QString& newTable, const QString& oldTable,
                          const QString& keyColumn, int kind);
    bool AppendTableRows(const QString& newTable, const QString& oldTable, int kind);

    // Rows merged so far over all tables.
    qint64 RowsMerged() const { return FRowsMerged; }

private:
    struct Tables {
        QStringList newColumns;
        QStringList oldColumns;
    };
    struct RowValues;

    bool OpenTables(const QString& newTable, const QString& oldTable, Tables& tables);
    void CloseTables();
    RowValues TakeOldValues(const QString& newTable, const QString& oldTable, const Tables& tables,
                            const QSqlQuery& oldRow, int kind);
    bool WriteRow(const QString& newTable, const QString& oldTable, const RowValues& values,
                  qint64 newRowId);
    bool FailRow(const QString& message);
    void CountRow(qint64 done, qint64 total);
    void LogFieldError(const QString& newTable, const QString& oldTable, const QString& column,
                       const QString& message);

    QSqlDatabase FNew;
    QSqlDatabase FOld;
    UpdateProgress& FProgress;
    LogFunction FAddLog;
    qint64 FRowsMerged = 0;
};
