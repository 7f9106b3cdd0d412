/*
 * Runs the database update on a user's Data.db and on a New.db that starts as the shipped default
 * database and is then damaged as the input chooses: by SQL statements, an overwrite of bytes and
 * a cut. A stopped update must leave Data.db byte for byte as it was, and must keep New.db or set
 * it aside unchanged. A completed update must remove New.db, leave a Data.db that passes SQLite's
 * integrity check with at least two archive rows and two customers, and keep the user's file as
 * Data.db_old_N. Both starting files are built once in the constructor and kept as bytes.
 */
#include "NewDbFuzzCheck.h"

#include "FuzzInputReader.h"
#include "QuietMessages.h"

#include "data/DataBaseUpdate.h"
#include "data/DefaultDataBase.h"
#include "data/UpdateProgress.h"
#include "model/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <sqlite3.h>

namespace {

// Caps the steps one input takes, so input bytes after the twelfth step are never read.
constexpr int MaxSteps = 12;

// Each step pairs a table and a column picked freely, each by a byte modulo its list's size (byte
// 17 gives Columns[3], Cost). Many statements therefore name a column the table lacks, and SQLite
// refuses them.
const char* const Tables[] = {"data", "archive", "work", "costumers"};
const char* const Columns[] = {"DID",     "Item", "Comments",   "Cost",   "TID",
                               "Data",    "BUID", "WID",        "CID",    "Costumer",
                               "BoxType", "L",    "CreateDate", "Comment"};

// The update's window, answering its one question as the input chose.
class QuietProgress : public UpdateProgress {
public:
    // abortAnswer comes from the low bit of the input's first byte; every other override does
    // nothing, so the update runs without a window.
    explicit QuietProgress(bool abortAnswer) : FAbort(abortAnswer) {}
    void IncProgr() override {}
    void RowProgress(qint64, qint64) override {}
    void ShowLogMessage(const QString&) override {}
    void ErrProgr() override {}
    void EndProgr() override {}
    void ShowCritical(const QString&) override {}
    bool AskAbortAfterMergeError() override { return FAbort; }
    void LetMessagesThrough() override {}

private:
    bool FAbort;
};

// A missing or unreadable file reads as empty bytes, which never equal the stored contents it is
// compared with.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// All statements go through one connection. After the first failure ok stays false and the short
// circuit skips the rest, so a caller that wants each statement tried passes them one at a time.
bool Exec(const QString& path, const QStringList& statements) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    for (const QString& sql : statements)
        ok = ok &&
             sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A literal of the kind the input chose: NULL, integer, real, text, blob or long blob.
QString Literal(InputReader& in) {
    // One byte picks the kind modulo 6; for example, 9 gives 3, a text literal.
    switch (in.Byte() % 6) {
    case 0:
        return QStringLiteral("NULL");
    case 1:
        // The low bit of one byte negates the value and another byte modulo 48 shifts it: 300 with
        // an odd sign byte and a shift byte of 50 gives -300 << 2 = -1200.
        return QString::number(qint64(in.U16()) * (in.Byte() & 1 ? -1 : 1) << (in.Byte() % 48));
    case 2:
        // Quotients by 7 rarely end, so 17 significant digits keep the whole double: 10 gives
        // 1.4285714285714286.
        return QString::number(double(in.U16()) / 7.0, 'g', 17);
    case 3:
        // The text holds only the hex digits of up to 31 input bytes, so no quote from the input
        // can end the literal early.
        return QStringLiteral("'") + QString::fromLatin1(in.Take(in.Byte() % 32).toHex()) +
               QStringLiteral("'");
    case 4:
        // A blob of up to 255 input bytes, written in SQLite's X'..' form.
        return QStringLiteral("X'") + QString::fromLatin1(in.Take(in.Byte()).toHex()) +
               QStringLiteral("'");
    default:
        // Gives up to 65535 * 8 = 524280 zero bytes without the input having to hold them.
        return QStringLiteral("zeroblob(%1)").arg(int(in.U16()) * 8);
    }
}

// The first value of a query, or -1 when it fails.
qint64 Scalar(sqlite3* db, const char* sql, QString* text = nullptr) {
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
        if (text)
            *text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return value;
}

// What makes the merged database worse than the user's (which has two customers and two
// archive rows), read with SQLite itself; empty when nothing does.
QString WorseThanTheOld(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("does not open");
    }
    QString integrity;
    Scalar(db, "PRAGMA integrity_check", &integrity);
    const qint64 archive = Scalar(db, "SELECT count(*) FROM archive");
    const qint64 costumers = Scalar(db, "SELECT count(*) FROM costumers");
    // count(DID) and count(WID) fail when the table or that column is gone, so a data or work
    // table that lost its key column counts as missing.
    const qint64 catalog = Scalar(db, "SELECT count(DID) FROM data");
    const qint64 work = Scalar(db, "SELECT count(WID) FROM work");
    sqlite3_close(db);
    if (integrity != QLatin1String("ok"))
        return QStringLiteral("fails the integrity check: ") + integrity;
    if (catalog < 0 || work < 0)
        return QStringLiteral("lacks a table");
    // A missing archive or customers table gives -1 here and is reported as lost rows.
    if (archive < 2 || costumers < 2)
        return QStringLiteral("lost archive rows or customers");
    return {};
}

} // namespace

NewDbFuzzCheck::NewDbFuzzCheck(const QString& scratch)
    : FAppPath(scratch + QStringLiteral("newdb/")) {
    // Check empties this folder of files before every input.
    QDir().mkpath(FAppPath);
    QuietMessages quiet;
    const QString shipped = FAppPath + QStringLiteral("shipped.db");
    const QString old = FAppPath + QStringLiteral("old.db");
    QString error;
    // Both files start as the default database; the statements below turn the second into the
    // user's.
    if (!RestoreDefaultDataBase(shipped, &error) || !RestoreDefaultDataBase(old, &error)) {
        FSetupError = QStringLiteral("the default database could not be written: ") + error;
        return;
    }
    // The user's own rows: edited catalog prices, customers, archived designs.
    if (!Exec(old, {QStringLiteral("UPDATE data SET Cost = Cost + 10000 WHERE DID % 3 = 0"),
                    QStringLiteral("INSERT INTO costumers (Item, Comment) VALUES ('Иванов', 'a')"),
                    QStringLiteral("INSERT INTO costumers (Item, Comment) VALUES ('Петров', NULL)"),
                    QStringLiteral("INSERT INTO archive (Costumer, CreateDate, Cost, BoxType, "
                                   "Data) VALUES ('Иванов', '2024-05-17T10:20:30', 123400, "
                                   "'I-1', zeroblob(40192))"),
                    QStringLiteral("INSERT INTO archive (Costumer, BoxType, Data) VALUES "
                                   "('Петров', 'VIII-1', X'0102')")})) {
        // A setup failure is kept, and Check returns it for every input.
        FSetupError = QStringLiteral("the user's rows could not be written");
        return;
    }
    // The files are read only after Exec has closed its connection, then deleted, so each input
    // starts from these bytes alone.
    FShipped = ReadFile(shipped);
    FOld = ReadFile(old);
    QFile::remove(shipped);
    QFile::remove(old);
}

QString NewDbFuzzCheck::Damage(const QByteArray& input, bool& abortOnMergeError) {
    const QString newDb = NewDataBasePath(FAppPath);
    if (!WriteFile(newDb, FShipped))
        return QStringLiteral("New.db could not be written");
    InputReader in(input);
    // An empty input reads zeros here: it answers no, takes no step and leaves the shipped file
    // undamaged.
    abortOnMergeError = in.Byte() & 1;
    QStringList statements;
    QByteArray overwrite;
    int overwriteAt = -1;
    int cutTo = -1;
    // Each step reads a table byte, a column byte and an action byte. The end is checked only
    // before the table byte, so a step begun on the last byte reads zeros after it: column DID and
    // action 0, which is DROP TABLE.
    for (int step = 0; step < MaxSteps && !in.AtEnd(); ++step) {
        const QString table = QString::fromLatin1(Tables[in.Byte() % std::size(Tables)]);
        const QString column = QString::fromLatin1(Columns[in.Byte() % std::size(Columns)]);
        switch (in.Byte() % 9) {
        case 0:
            statements << QStringLiteral("DROP TABLE %1").arg(table);
            break;
        case 1:
            statements
                << QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %2_old").arg(table, column);
            break;
        case 2:
            statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2_extra %3")
                              .arg(table, column, in.Byte() & 1 ? "BLOB" : "TEXT");
            break;
        case 3: {
            const QString value = Literal(in);
            statements
                << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, column, value);
            break;
        }
        case 4:
            statements << QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, Literal(in));
            break;
        case 5:
            statements << QStringLiteral("DROP TABLE %1").arg(table)
                       << QStringLiteral("CREATE TABLE %1 (%2 %3)")
                              .arg(table, column, in.Byte() & 1 ? "BLOB" : "INTEGER");
            break;
        case 6:
            statements << QStringLiteral("DELETE FROM %1").arg(table);
            break;
        case 7:
            // Only the last overwrite and the last cut count, each at a multiple of 4 up to
            // 262140. Both are applied to the file after all statements have run.
            overwriteAt = in.U16() * 4;
            overwrite = in.Take(in.Byte() % 64);
            break;
        default:
            cutTo = in.U16() * 4;
            break;
        }
    }
    // Statements the damaged file refuses are simply left out.
    for (const QString& sql : statements)
        Exec(newDb, {sql});
    if (overwriteAt >= 0 || cutTo >= 0) {
        QByteArray bytes = ReadFile(newDb);
        // The overwrite keeps the file's length: 20 bytes at 4090 in a 4096-byte file replace only
        // the last 6 bytes, with their first 6. It runs before the cut, so a cut below the offset
        // removes it again.
        if (overwriteAt >= 0 && overwriteAt < bytes.size())
            bytes.replace(overwriteAt, std::min(overwrite.size(), bytes.size() - overwriteAt),
                          overwrite.left(bytes.size() - overwriteAt));
        if (cutTo >= 0 && cutTo < bytes.size())
            bytes.truncate(cutTo);
        if (!WriteFile(newDb, bytes))
            return QStringLiteral("New.db could not be rewritten");
    }
    return {};
}

QString NewDbFuzzCheck::Check(const QByteArray& input) {
    if (!FSetupError.isEmpty())
        return FSetupError;
    QuietMessages quiet;
    // A clean program folder: the user's Data.db, nothing left from the last input.
    QDir dir(FAppPath);
    // Only files are removed, including the Data.db_old_N and .damaged-N files the last input's
    // update left, so the searches below see only this input's files.
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
    const QString dataDb = DataBasePath(FAppPath);
    if (!WriteFile(dataDb, FOld))
        return QStringLiteral("Data.db could not be written");
    bool abortOnMergeError = false;
    if (QString p = Damage(input, abortOnMergeError); !p.isEmpty())
        return p;

    // Read before the update, which may move or delete New.db, so it can be compared with what the
    // update sets aside.
    const QByteArray damaged = ReadFile(NewDataBasePath(FAppPath));
    QuietProgress progress(abortOnMergeError);
    DataBaseUpdate update(FAppPath, progress);
    const UpdateOutcome outcome = update.UpdateApp();
    if (outcome != UpdateOutcome::Done) {
        ++FStopped;
        if (ReadFile(dataDb) != FOld)
            return QStringLiteral("the update stopped, but Data.db is not the user's any more");
        // A shipped file that failed moves aside once, so the next start is clean.
        const QString aside = update.NewDataBasePath() + QStringLiteral(".damaged-1");
        // A New.db still in place passes; only a New.db that has vanished must be found aside with
        // exactly the damaged bytes.
        if (!QFile::exists(update.NewDataBasePath()) && ReadFile(aside) != damaged)
            return QStringLiteral("the update stopped, but New.db is gone and not set aside");
        return {};
    }
    ++FCompleted;
    // The rules for a completed update are checked in order, and the first one broken is returned.
    if (QFile::exists(update.NewDataBasePath()))
        return QStringLiteral("the update completed, but New.db is still there");
    if (!QFile::exists(dataDb))
        return QStringLiteral("the update completed without a Data.db");
    if (QString p = WorseThanTheOld(dataDb); !p.isEmpty())
        return QStringLiteral("the update completed, but the new Data.db ") + p;
    // The user's database stays beside the new one under its first free old name.
    for (const QString& name : dir.entryList({QStringLiteral("Data.db_old_*")}, QDir::Files))
        if (ReadFile(dir.filePath(name)) == FOld)
            return {};
    return QStringLiteral("the update completed, but the user's database was not kept as "
                          "Data.db_old_N");
}
