/*
 * Updates the shared server database from the shipped new database file in a single server
 * transaction. UpdateApp drives the steps in a fixed order. It opens both connections and ensures
 * the server schema, then starts a transaction and takes an advisory lock, stopping if the server
 * already has this release. It then copies all four tables into a dated backup schema, merges the
 * catalog while keeping the user's values, and rebuilds costumers and archive as shipped rows
 * followed by the old ones. Finally it replaces work, records the release and commits. Each step
 * leaves its error in FError, and FailWith rolls back, so any failure before commit leaves the
 * server unchanged.
 */
#include "ServerDataBaseUpdate.h"

#include "DataBaseCopy.h"
#include "QueryRows.h"
#include "Schema.h"
#include "ServerSchema.h"
#include "TableMerger.h"
#include "model/ProgramPaths.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// One update at a time for the whole workshop.
constexpr qint64 UpdateLockKey = 0x44727570; // "Drup"

QString CannotConnectMessage(const QString& error) {
    return QStringLiteral("Не могу подключиться к базе данных: \r\n") + error;
}

// With withKey false the Autonumber column is left out, so inserted rows take new keys from the
// server. Names come in stored order, the same order as the cells ReadAllRows returns.
QString ColumnNames(const TableSchema& table, bool withKey) {
    QStringList names;
    for (const ColumnSchema& c : table.columns)
        if (withKey || c.type != ColumnType::Autonumber)
            names << QuoteIdentifier(c.name);
    return names.join(QStringLiteral(", "));
}

// Every row of a table, all columns in stored form, in key order.
bool ReadAllRows(const DataConnection& c, const TableSchema& table, QList<QVariant>& cells,
                 int& rows, QString& error) {
    // Each column is read through the dialect's ReadExpression with its type, so ReadColumnRows
    // returns stored forms whatever the engine. ORDER BY the key makes row order follow the keys.
    const SqlDialect dialect = c.Dialect();
    QStringList read;
    QList<ColumnType> types;
    for (const ColumnSchema& col : table.columns) {
        read << dialect.ReadExpression(col);
        types << col.type;
    }
    return ReadColumnRows(c.Database(),
                          QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(read.join(QStringLiteral(", ")), QuoteIdentifier(table.name),
                                   QuoteIdentifier(table.PrimaryKey())),
                          {}, types, cells, rows, error);
}

} // namespace

// Only stores the settings and paths; no connection is opened before UpdateApp.
ServerDataBaseUpdate::ServerDataBaseUpdate(const QString& appPath, const ServerSettings& server,
                                           const QString& release, UpdateProgress& progress)
    : FProgress(progress), FServer(server), FRelease(release),
      FNewDataBasePath(::NewDataBasePath(appPath)),
      FLogPath(appPath + QStringLiteral("updatedata.log")) {}

// Not due when no new database file is present. forced skips the release comparison. A server that
// cannot be reached counts as not due rather than as a failure.
bool ServerDataBaseUpdate::IsDue(const QString& appPath, const ServerSettings& server,
                                 const QString& release, bool forced) {
    if (!QFileInfo::exists(::NewDataBasePath(appPath)))
        return false;
    if (forced)
        return true;
    DataConnection c;
    if (!c.OpenServer(server))
        return false;
    return ServerRelease(c.Database()) != release;
}

void ServerDataBaseUpdate::AddUpdateLog(const QString& message) {
    FLog.Add(message);
    FProgress.ShowLogMessage(message);
    FProgress.LetMessagesThrough();
}

// Closes the log and marks the progress as failed. It is used directly for failures before the
// transaction starts.
UpdateOutcome ServerDataBaseUpdate::Fail() {
    FLog.Close();
    FProgress.ErrProgr();
    return UpdateOutcome::Failed;
}

// A failure inside the transaction: nothing on the server has changed.
UpdateOutcome ServerDataBaseUpdate::FailWith(const QString& message) {
    // The rollback also releases the advisory lock, because pg_advisory_xact_lock holds it only
    // until the transaction ends.
    QSqlDatabase db = FOld.Database();
    db.rollback();
    AddUpdateLog(message);
    AddUpdateLog(QStringLiteral("Обновление отменено, база на сервере не изменена"));
    FProgress.ShowCritical(message);
    return Fail();
}

// There is one progress step per connection. The server schema is ensured only after both
// connections are open.
bool ServerDataBaseUpdate::OpenConnections() {
    FProgress.IncProgr();
    if (!FOld.OpenServer(FServer)) {
        AddUpdateLog(QStringLiteral("Не могу подключиться к базе данных: ") + FOld.ErrorText() +
                     QStringLiteral("\r\nСервер \"") + FServer.Describe() + QStringLiteral("\";"));
        FProgress.ShowCritical(CannotConnectMessage(FOld.ErrorText()));
        return false;
    }
    FProgress.IncProgr();
    if (!FNew.Open(FNewDataBasePath)) {
        AddUpdateLog(QStringLiteral("Не могу подключиться к базе данных: ") + FNew.ErrorText() +
                     QStringLiteral("\r\nФайл \"") + FNewDataBasePath + QStringLiteral("\";"));
        FProgress.ShowCritical(CannotConnectMessage(FNew.ErrorText()));
        return false;
    }
    QString error;
    if (!EnsureServerSchema(FOld.Database(), error)) {
        AddUpdateLog(error);
        FProgress.ShowCritical(CannotConnectMessage(error));
        return false;
    }
    return true;
}

bool ServerDataBaseUpdate::AlreadyDone(bool& done) {
    QSqlQuery q(FOld.Database());
    // pg_advisory_xact_lock waits while another session holds the same key, so a second
    // workstation blocks here until the first commits or rolls back.
    if (!q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(UpdateLockKey))) {
        FError = q.lastError().text();
        return false;
    }
    // Another workstation may have finished it while this one waited for the lock.
    done = ServerRelease(FOld.Database()) == FRelease;
    return true;
}

// Picks the first free schema name: backup_yyyyMMdd, then backup_yyyyMMdd_2, _3 and so on, so a
// second update on the same day keeps the first backup. Everything runs inside the update's
// transaction, so a later failure undoes the backup along with the rest.
bool ServerDataBaseUpdate::MakeBackup() {
    QSqlQuery q(FOld.Database());
    const QString base = QStringLiteral("backup_") + QDate::currentDate().toString("yyyyMMdd");
    FBackupSchema = base;
    for (int n = 2;; ++n) {
        q.prepare(
            QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"));
        q.addBindValue(FBackupSchema);
        if (!q.exec()) {
            FError = q.lastError().text();
            return false;
        }
        if (!q.next())
            break;
        FBackupSchema = base + QStringLiteral("_%1").arg(n);
    }
    if (!q.exec(QStringLiteral("CREATE SCHEMA %1").arg(QuoteIdentifier(FBackupSchema)))) {
        FError = q.lastError().text();
        return false;
    }
    for (const TableSchema* t : AllTableSchemas()) {
        // Each table is copied as it stands before any merge step changes it.
        // ReplaceWithNewRowsThenOld later reads the old rows back from these copies.
        if (!q.exec(QStringLiteral("CREATE TABLE %1.%2 AS TABLE %2")
                        .arg(QuoteIdentifier(FBackupSchema), QuoteIdentifier(t->name)))) {
            FError = q.lastError().text();
            return false;
        }
    }
    AddUpdateLog(QStringLiteral("Таблицы сохранены в схеме ") + FBackupSchema);
    return true;
}

// The shipped rows of a table into the server's; with their keys (the catalog, whose DIDs
// the designs link to) or with new ones.
bool ServerDataBaseUpdate::InsertNewRows(const TableSchema& table, bool keepKeys) {
    QList<QVariant> cells;
    int rows = 0;
    if (!ReadAllRows(FNew, table, cells, rows, FError))
        return false;
    const int width = static_cast<int>(table.columns.size());
    // With keepKeys false, column 0 (the Autonumber key) is skipped both in the column list and in
    // the bound cells. first and ColumnNames must agree on this.
    const int first = keepKeys ? 0 : 1;
    QStringList marks;
    for (int i = first; i < width; ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(FOld.Database());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QuoteIdentifier(table.name), ColumnNames(table, keepKeys),
                            marks.join(QStringLiteral(", "))));
    const SqlDialect server = FOld.Dialect();
    for (int r = 0; r < rows; ++r) {
        for (int i = first; i < width; ++i) {
            const QVariant& cell = cells.at(r * width + i);
            // A null cell binds as an untyped null; any other cell goes through the server
            // dialect's BindValue for its column type.
            insert.addBindValue(cell.isNull() ? QVariant()
                                              : server.BindValue(table.columns[i].type, cell));
        }
        if (!insert.exec()) {
            FError = insert.lastError().text();
            return false;
        }
        FProgress.RowProgress(r + 1, rows);
    }
    return true;
}

// Old and new catalog rows are both read in full, and oldByKey maps each old DID to its row index.
// A shipped row with no old match is kept as shipped. A matched row takes the user's non-null
// values in the MergeColumns columns. The table is then emptied and refilled with the shipped
// rows, keys kept, so designs that link to DIDs still find them. Old rows whose DID is not shipped
// are not written back.
bool ServerDataBaseUpdate::MergeCatalog() {
    const TableSchema& data = DataTableSchema();
    AddUpdateLog(QStringLiteral("Слияние таблиц data и data по ID DID"));
    QList<QVariant> oldCells;
    int oldRows = 0;
    if (!ReadAllRows(FOld, data, oldCells, oldRows, FError))
        return false;
    const int width = static_cast<int>(data.columns.size());
    QHash<qint64, int> oldByKey;
    for (int r = 0; r < oldRows; ++r)
        oldByKey.insert(oldCells.at(r * width).toLongLong(), r);
    QList<QVariant> newCells;
    int newRows = 0;
    if (!ReadAllRows(FNew, data, newCells, newRows, FError))
        return false;
    // A matched row takes each of the user's non-empty values.
    for (int r = 0; r < newRows; ++r) {
        const qint64 key = newCells.at(r * width).toLongLong();
        const auto old = oldByKey.constFind(key);
        if (old == oldByKey.constEnd()) {
            AddUpdateLog(QStringLiteral("Не нашёл в старой таблице запись под ID %1").arg(key));
            continue;
        }
        AddUpdateLog(QStringLiteral("Слияние записи с DID=%1").arg(key));
        for (const QString& column : MergeColumns(MergeKind::MergeCatalog)) {
            int i = 0;
            // Finds the column's position by exact name in stored order.
            while (i < width && data.columns[i].name != column)
                ++i;
            const QVariant& value = oldCells.at(*old * width + i);
            if (!value.isNull())
                newCells[r * width + i] = value;
        }
    }
    // The counter is read once before the delete and once after the inserts, and the larger value
    // is written back. This keeps future keys above both the old and the shipped keys.
    const qint64 highest = HighestKeyEverGiven(FOld, data);
    QSqlQuery q(FOld.Database());
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(data.name)))) {
        FError = q.lastError().text();
        return false;
    }
    QStringList marks;
    for (int i = 0; i < width; ++i)
        marks << QStringLiteral("?");
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteIdentifier(data.name), ColumnNames(data, true),
                       marks.join(QStringLiteral(", "))));
    const SqlDialect server = FOld.Dialect();
    for (int r = 0; r < newRows; ++r) {
        for (int i = 0; i < width; ++i) {
            const QVariant& cell = newCells.at(r * width + i);
            q.addBindValue(cell.isNull() ? QVariant()
                                         : server.BindValue(data.columns[i].type, cell));
        }
        if (!q.exec()) {
            FError = q.lastError().text();
            return false;
        }
    }
    // Keys above every key given so far, shipped or the user's.
    return SetHighestKeyEverGiven(FOld, data, std::max(highest, HighestKeyEverGiven(FOld, data)),
                                  FError);
}

// The table becomes the shipped rows followed, when keepOld, by the server's old rows from
// the backup, all with new keys from the server's counter.
bool ServerDataBaseUpdate::ReplaceWithNewRowsThenOld(const TableSchema& table, bool keepOld) {
    QSqlQuery q(FOld.Database());
    // The table is emptied first; its old rows now survive only in the backup schema, which is why
    // MakeBackup runs before this step.
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(table.name)))) {
        FError = q.lastError().text();
        return false;
    }
    if (!InsertNewRows(table, false))
        return false;
    if (!keepOld)
        return true;
    const QString columns = ColumnNames(table, false);
    // INSERT … SELECT from the backup copy leaves out the key column, so old rows get keys after
    // the shipped ones, in their old key order. Example: 5 shipped costumers and 40 old ones give
    // 45 rows, with the old ones numbered after the shipped ones.
    if (!q.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.%1 ORDER BY %4")
                    .arg(QuoteIdentifier(table.name), columns, QuoteIdentifier(FBackupSchema),
                         QuoteIdentifier(table.PrimaryKey())))) {
        FError = q.lastError().text();
        return false;
    }
    // numRowsAffected here counts only the old rows copied from the backup, not the shipped ones.
    AddUpdateLog(QStringLiteral("Добавлено записей в новую базу: %1").arg(q.numRowsAffected()));
    return true;
}

UpdateOutcome ServerDataBaseUpdate::UpdateApp() {
    FProgress.IncProgr();
    FLog.Open(FLogPath);
    AddUpdateLog(QStringLiteral("Инициализация..."));
    if (!QFileInfo::exists(FNewDataBasePath)) {
        AddUpdateLog(QStringLiteral("Файл \"") + FNewDataBasePath +
                     QStringLiteral("\" не существует."));
        return Fail();
    }
    if (!OpenConnections())
        return Fail();
    AddUpdateLog(QStringLiteral("Обновление базы на сервере ") + FServer.Describe());
    QSqlDatabase db = FOld.Database();
    // From here on, the lock, backup, merges and release stamp all belong to this one transaction.
    if (!db.transaction()) {
        AddUpdateLog(db.lastError().text());
        return Fail();
    }
    bool done = false;
    if (!AlreadyDone(done))
        return FailWith(FError);
    // Nothing has been changed yet, so the rollback only ends the transaction and frees the lock.
    // The outcome is still Done.
    if (done) {
        db.rollback();
        AddUpdateLog(QStringLiteral("База на сервере уже обновлена до версии ") + FRelease);
        FLog.Close();
        FProgress.EndProgr();
        return UpdateOutcome::Done;
    }
    FProgress.IncProgr();
    if (!MakeBackup())
        return FailWith(QStringLiteral("Не удалось сохранить таблицы: ") + FError);
    FProgress.IncProgr();
    if (!MergeCatalog())
        return FailWith(QStringLiteral("Ошибка слияния таблицы data: ") + FError);
    FProgress.IncProgr();
    AddUpdateLog(QStringLiteral("Слияние таблиц costumers и costumers"));
    if (!ReplaceWithNewRowsThenOld(CostumersTableSchema(), true))
        return FailWith(QStringLiteral("Ошибка слияния таблицы costumers: ") + FError);
    FProgress.IncProgr();
    AddUpdateLog(QStringLiteral("Слияние таблиц archive и archive"));
    if (!ReplaceWithNewRowsThenOld(ArchiveTableSchema(), true))
        return FailWith(QStringLiteral("Ошибка слияния таблицы archive: ") + FError);
    FProgress.IncProgr();
    AddUpdateLog(QStringLiteral("Список работ заменён поставленным"));
    // keepOld is false, so work ends up holding only the shipped rows; the old rows stay in the
    // backup schema.
    if (!ReplaceWithNewRowsThenOld(WorkTableSchema(), false))
        return FailWith(QStringLiteral("Ошибка замены таблицы work: ") + FError);
    // The release is written in the same transaction, so IsDue and AlreadyDone see the new release
    // only after the whole merge commits.
    if (!SetServerRelease(db, FRelease, FError))
        return FailWith(FError);
    if (!db.commit())
        return FailWith(db.lastError().text());
    FProgress.IncProgr();
    AddUpdateLog(QStringLiteral("База на сервере обновлена до версии ") + FRelease);
    FLog.Close();
    FProgress.EndProgr();
    return UpdateOutcome::Done;
}
