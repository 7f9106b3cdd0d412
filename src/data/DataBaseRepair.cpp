/*
 * Repairs a damaged SQLite database file without changing it in place. LooksDamaged judges damage
 * from the engine's error text or from a quick_check. Rebuild first tries REINDEX on a copy; when
 * the integrity check still fails, it builds a fresh file from every row it can read, carries over
 * the key counters and fills missing catalog rows from the default database. OpenLastOldCopy
 * instead takes the highest-numbered _old_N copy. Both paths end in PutInPlace, and FReport,
 * FError and FDamagedAside carry the outcome to the caller.
 */
#include "DataBaseRepair.h"

#include "DataConnection.h"
#include "DefaultDataBase.h"
#include "Schema.h"
#include "UpdateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The first line SQLite's check gives: "ok" for a sound file.
QString CheckResult(const QSqlDatabase& db, const char* pragma) {
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(pragma)))
        return q.lastError().text();
    return q.next() ? q.value(0).toString() : QStringLiteral("нет ответа");
}

// Names are matched without regard to case and returned in schema order and spelling. Columns
// missing from the damaged file are left out of the insert. The list is empty when table_info
// fails or the table does not exist.
QStringList ExistingColumns(const QSqlDatabase& db, const TableSchema& table) {
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + QuoteIdentifier(table.name) +
                QStringLiteral(")")))
        return names;
    QStringList present;
    while (q.next())
        present << q.value(1).toString().toLower();
    for (const ColumnSchema& column : table.columns)
        if (present.contains(column.name.toLower()))
            names << column.name;
    return names;
}

// max(rowid) is NULL on an empty table, which is read as 0; -1 means only that the query failed.
qint64 HighestRowId(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT max(rowid) FROM ") + QuoteIdentifier(table)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// Each table keeps the highest key it ever gave, so no key is given twice afterwards.
void CopyKeyCounters(const QSqlDatabase& from, const QSqlDatabase& to) {
    // Only UPDATE is used: a table without a sqlite_sequence row in the fresh file gets none. max
    // keeps the higher of the two counters, and write errors are ignored.
    QSqlQuery read(from);
    if (!read.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence")))
        return;
    while (read.next()) {
        QSqlQuery write(to);
        write.prepare(
            QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"));
        write.addBindValue(read.value(1));
        write.addBindValue(read.value(0));
        write.exec();
    }
}

} // namespace

DataBaseRepair::DataBaseRepair(const QString& path) : FPath(path) {}

// The engine's text is checked first, without opening the file. A file that opens gets a
// quick_check, and any answer but "ok" counts as damage.
bool DataBaseRepair::LooksDamaged(const QString& path, const QString& engineError) {
    if (engineError.contains(QStringLiteral("malformed"), Qt::CaseInsensitive))
        return true;
    if (!QFileInfo::exists(path))
        return false;
    DataConnection probe;
    if (!probe.Open(path))
        return probe.ErrorText().contains(QStringLiteral("malformed"), Qt::CaseInsensitive);
    return CheckResult(probe.Database(), "PRAGMA quick_check") != QLatin1String("ok");
}

QString DataBaseRepair::LastOldCopy() const {
    const QFileInfo file(FPath);
    // The whole name must match, e.g. Data.db_old_7 but not Data.db_old_7.bak. The highest number
    // wins, and since newest starts at 0, a copy numbered 0 is never chosen.
    const QRegularExpression numbered(QRegularExpression::escape(file.fileName()) +
                                      QStringLiteral("_old_(\\d+)"));
    qint64 newest = 0;
    QString name;
    for (const QString& entry : file.dir().entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(entry);
        if (m.hasMatch() && m.capturedLength() == entry.size() &&
            m.captured(1).toLongLong() > newest) {
            newest = m.captured(1).toLongLong();
            name = file.dir().filePath(entry);
        }
    }
    return name;
}

bool DataBaseRepair::Fail(const QString& text) {
    FError = text;
    return false;
}

bool DataBaseRepair::Rebuild() {
    const QString copy = FPath + QStringLiteral(".repair");
    QString error;
    // Leftovers of an earlier run are removed first, so the copy starts clean.
    QFile::remove(copy);
    if (!updatefiles::CopyFileSafely(FPath, copy, &error))
        return Fail(QStringLiteral("Не удалось сделать копию базы данных для восстановления: ") +
                    error);
    // When the reindexed copy passes integrity_check, it replaces the original and every record is
    // kept.
    if (Reindexed(copy)) {
        if (!PutInPlace(copy)) {
            QFile::remove(copy);
            return false;
        }
        FReport = QStringLiteral("Индексы базы данных перестроены, все записи сохранены.");
        return true;
    }
    // Otherwise the rows are read from the copy, never from the original, and the copy is removed
    // whether or not the rebuild worked.
    const QString fresh = FPath + QStringLiteral(".rebuild");
    QFile::remove(fresh);
    const bool copied = CopyReadableRows(copy, fresh);
    QFile::remove(copy);
    if (!copied || !PutInPlace(fresh)) {
        QFile::remove(fresh);
        return false;
    }
    FReport = QStringLiteral("База данных собрана заново из того, что удалось прочитать: "
                             "перенесено записей: %1.")
                  .arg(FRowsCopied);
    if (FRowsLost)
        FReport += QStringLiteral(" Часть записей прочитать не удалось.");
    if (FCatalogRowsAdded > 0)
        FReport += QStringLiteral(" Позиций каталога, взятых из каталога по умолчанию: %1.")
                       .arg(FCatalogRowsAdded);
    return true;
}

bool DataBaseRepair::Reindexed(const QString& copy) {
    DataConnection c;
    if (!c.Open(copy))
        return false;
    QSqlQuery q(c.Database());
    return q.exec(QStringLiteral("REINDEX")) &&
           CheckResult(c.Database(), "PRAGMA integrity_check") == QLatin1String("ok");
}

// Copies every table's rows, keys included, in key order. Where a damaged page stops the
// scan, it resumes after the last row read, stepping further each time it fails again.
bool DataBaseRepair::CopyReadableRows(const QString& damaged, const QString& fresh) {
    DataConnection from;
    if (!from.Open(damaged))
        return Fail(QStringLiteral("Повреждённая база данных не открывается: ") + from.ErrorText());
    DataConnection to;
    if (!to.Create(fresh))
        return Fail(QStringLiteral("Не удалось создать новый файл базы данных: ") + to.ErrorText());
    QSqlDatabase out = to.Database();
    // The whole fresh file is written in one transaction; an early return leaves it uncommitted,
    // and Rebuild then removes the file.
    out.transaction();
    for (const TableSchema* table : AllTableSchemas()) {
        QSqlQuery create(out);
        if (!create.exec(table->CreateStatement()))
            return Fail(create.lastError().text());
        const QStringList columns = ExistingColumns(from.Database(), *table);
        if (columns.isEmpty())
            continue;
        QStringList quoted, marks;
        for (const QString& c : columns) {
            quoted << QuoteIdentifier(c);
            marks << QStringLiteral("?");
        }
        QSqlQuery insert(out);
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QuoteIdentifier(table->name), quoted.join(QChar(',')),
                                marks.join(QChar(','))));
        // NOT INDEXED makes the scan read the table itself rather than an index that may be
        // damaged, and rowid order is what lets it resume.
        const QString select =
            QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED WHERE rowid > ? ORDER BY rowid")
                .arg(quoted.join(QChar(',')), QuoteIdentifier(table->name));
        const qint64 highest = HighestRowId(from.Database(), table->name);
        qint64 after = 0, step = 0, read = 0;
        bool lost = false;
        // Each failure moves the resume point past the last row read by a step that doubles: 1, 2,
        // 4 and so on. If a scan fails after rowid 100, the next one starts above 101. If that
        // fails at once, the next starts above 103. The loop stops after a clean scan, when the
        // highest rowid is unknown, once past the highest rowid, or after 64 attempts.
        for (int attempt = 0; attempt < 64; ++attempt) {
            QSqlQuery scan(from.Database());
            scan.setForwardOnly(true);
            scan.prepare(select);
            scan.addBindValue(after);
            bool failed = !scan.exec();
            while (!failed && scan.next()) {
                after = scan.value(0).toLongLong();
                ++read;
                for (int i = 0; i < columns.size(); ++i)
                    insert.addBindValue(scan.value(i + 1));
                if (!insert.exec())
                    return Fail(insert.lastError().text());
            }
            // A scan that ends with an error counts as failed even when it read rows before the
            // error.
            failed = failed || scan.lastError().isValid();
            lost = lost || failed;
            if (!failed || highest < 0 || after >= highest)
                break;
            step = step == 0 ? 1 : step * 2;
            after += step;
        }
        FRowsCopied += read;
        FRowsLost = FRowsLost || lost;
        // The grid index is rebuilt on the fresh table; its result is not checked.
        const QString index = GridIndexStatement(*table);
        if (!index.isEmpty())
            QSqlQuery(out).exec(index);
    }
    // Counters are carried over after every table is copied and before the default catalog rows
    // are added.
    CopyKeyCounters(from.Database(), out);
    if (!AddMissingCatalogRows(out, fresh))
        return false;
    if (!out.commit())
        return Fail(out.lastError().text());
    // The check runs on the committed file, so it sees exactly what will replace the damaged one.
    const QString check = CheckResult(out, "PRAGMA integrity_check");
    if (check != QLatin1String("ok"))
        return Fail(QStringLiteral("Собранная заново база данных не прошла проверку: ") + check);
    // The file is flushed to disk before it can take the damaged file's place.
    return updatefiles::SyncFile(fresh) ||
           Fail(QStringLiteral("Не удалось записать на диск новый файл базы данных"));
}

// Catalog items whose rows could not be read come back as the default catalog has them
// (under the same keys), so that every calculation finds its materials again.
bool DataBaseRepair::AddMissingCatalogRows(QSqlDatabase& out, const QString& fresh) {
    // The default database is written beside the fresh file, attached for one insert and removed
    // afterwards whatever the result.
    const QString defaults = fresh + QStringLiteral(".default");
    QString error;
    if (!RestoreDefaultDataBase(defaults, &error))
        return Fail(QStringLiteral("Не удалось записать каталог по умолчанию: ") + error);
    QSqlQuery q(out);
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS defaults"));
    q.addBindValue(defaults);
    bool ok = q.exec();
    if (ok) {
        // Default rows keep their DID keys, and rows already recovered are left as they were read.
        ok = q.exec(QStringLiteral("INSERT INTO data SELECT * FROM defaults.data WHERE DID NOT "
                                   "IN (SELECT DID FROM main.data)"));
        if (ok)
            FCatalogRowsAdded = q.numRowsAffected();
        else
            error = q.lastError().text();
        QSqlQuery(out).exec(QStringLiteral("DETACH DATABASE defaults"));
    } else {
        error = q.lastError().text();
    }
    QFile::remove(defaults);
    return ok || Fail(QStringLiteral("Не удалось дополнить каталог: ") + error);
}

bool DataBaseRepair::OpenLastOldCopy() {
    const QString old = LastOldCopy();
    if (old.isEmpty())
        return Fail(QStringLiteral("Сохранённых копий базы данных нет."));
    const QString copy = FPath + QStringLiteral(".restore");
    QString error;
    QFile::remove(copy);
    if (!updatefiles::CopyFileSafely(old, copy, &error))
        return Fail(QStringLiteral("Не удалось скопировать \"") + old + QStringLiteral("\": ") +
                    error);
    if (!PutInPlace(copy)) {
        QFile::remove(copy);
        return false;
    }
    FReport = QStringLiteral("Открыта копия базы данных \"") + old +
              QStringLiteral("\"; изменения, сделанные после неё, в ней отсутствуют.");
    return true;
}

// Two renames, neither of which replaces an existing file: the damaged file moves to the next free
// .damaged-N name, then the replacement takes its path. If the second rename fails, the first is
// undone.
bool DataBaseRepair::PutInPlace(const QString& replacement) {
    const QString aside = updatefiles::NextNumberedName(FPath, QStringLiteral(".damaged-"));
    QString error;
    if (!updatefiles::RenameNoReplace(FPath, aside, &error))
        return Fail(QStringLiteral("Повреждённый файл не может быть переименован в \"") + aside +
                    QStringLiteral("\": ") + error);
    if (!updatefiles::RenameNoReplace(replacement, FPath, &error)) {
        updatefiles::RenameNoReplace(aside, FPath, nullptr);
        return Fail(QStringLiteral("Восстановленный файл не может занять место \"") + FPath +
                    QStringLiteral("\": ") + error);
    }
    updatefiles::SyncFolderOf(FPath);
    // The report and error are cleared here, and the callers write their own report after a
    // successful return.
    FReport.clear();
    FError.clear();
    // The report names where the damaged file went.
    FDamagedAside = aside;
    return true;
}
