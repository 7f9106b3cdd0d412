// Benchmark of the database update on a large archive: an old database of 30 000 archived
// boxes with real stored design records (the default records of the eleven box types,
// 20-79 KB each) and 1 000 customers is merged into the shipped database. The old database
// is created once in a scratch folder and reused by later runs; each run copies it into a
// fresh program folder and times the whole update (copy of New.db, merge, writing the merged
// file to the disk, the file moves). Not run by CI or the test command.
//
//   drevar_update_bench [SCRATCH_FOLDER]     (default: the system temp folder)
#include "data/DataBaseUpdate.h"
#include "data/DataConnection.h"
#include "data/DefaultDataBase.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/ProgramPaths.h"
#include "model/TResultsList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr int ArchiveRows = 30000;
constexpr int Costumers = 1000;

// Swallows all progress and log output so that only the update's own work is timed; critical texts
// still go to stderr.
class QuietProgress : public UpdateProgress {
public:
    void IncProgr() override {}
    void RowProgress(qint64, qint64) override {}
    void ShowLogMessage(const QString&) override {}
    // Remembers any error report, because main treats it as a failed run even when UpdateApp
    // returns Done.
    void ErrProgr() override { failed = true; }
    void EndProgr() override {}
    void ShowCritical(const QString& text) override {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    }
    // Answers yes whenever the update asks whether to abort after a merge error, so the run stops
    // instead of waiting for a person.
    bool AskAbortAfterMergeError() override { return true; }
    void LetMessagesThrough() override {}
    bool failed = false;
};

struct Record {
    QString bid;
    QByteArray bytes;
};

// The default stored record of every box type.
std::vector<Record> DefaultRecords() {
    std::vector<Record> records;
    // An empty catalog is enough here: the records are taken straight after Init, without the page
    // rules or a calculation.
    Catalog catalog;
    TResultsList results;
    BlockList blocks;
    BoxContext ctx;
    ctx.AppPath = QDir::tempPath() + '/';
    ctx.catalog = &catalog;
    ctx.blocks = &blocks;
    ctx.results = &results;
    ctx.setCurrentBID = [](const QString&) {};
    for (const QString& bid : AllBIDs()) {
        BoxKind kind = CreateBoxKind(ctx, bid);
        kind.box->Init();
        records.push_back({bid, kind.box->RecordBytes()});
    }
    return records;
}

bool Check(bool ok, const QSqlQuery& q) {
    if (!ok)
        std::fprintf(stderr, "%s\n", qUtf8Printable(q.lastError().text()));
    return ok;
}

// Fills a copy of the shipped database under a .part name and renames it only at the end, so an
// interrupted build leaves no old.db and the next run builds it again.
bool WriteOldDataBase(const QString& path) {
    const QString part = path + ".part";
    QFile::remove(part);
    if (!RestoreDefaultDataBase(part))
        return false;
    const std::vector<Record> records = DefaultRecords();
    DataConnection c;
    if (!c.Open(part))
        return false;
    {
        QSqlDatabase db = c.Database();
        QSqlQuery q(db);
        q.exec("PRAGMA journal_mode = OFF");
        // All rows go in one transaction; a failed insert returns before the commit, and the .part
        // file stays behind for the next build to remove.
        db.transaction();
        q.prepare("INSERT INTO costumers (Item, Comment) VALUES (?, ?)");
        for (int i = 0; i < Costumers; ++i) {
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i + 1));
            q.addBindValue(QStringLiteral("телефон %1").arg(100000 + i));
            if (!Check(q.exec(), q))
                return false;
        }
        q.prepare("INSERT INTO archive (Costumer, CreateDate, Cost, Data, L, W, H, BoxType, M3) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < ArchiveRows; ++i) {
            // Rows take the records in turn: with 11 records, row 23 holds record 1, and customer
            // i % 1000 + 1 gives each of the 1000 customers 30 rows.
            const Record& r = records[static_cast<size_t>(i) % records.size()];
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i % Costumers + 1));
            q.addBindValue(QStringLiteral("2024-03-05 14:07:09.042"));
            q.addBindValue(qlonglong(1000000 + i));
            q.addBindValue(r.bytes);
            q.addBindValue(12000);
            q.addBindValue(8000);
            q.addBindValue(6000);
            q.addBindValue(r.bid);
            q.addBindValue(5760);
            if (!Check(q.exec(), q))
                return false;
        }
        db.commit();
    }
    c.Close();
    return QFile::rename(part, path);
}

double MegaBytes(qint64 bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The first argument, when given, replaces the system temp folder as the base of the scratch
    // folder.
    const QString scratch =
        (argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath()) + "/drevar-update-bench/";
    QDir().mkpath(scratch);
    const QString oldTemplate = scratch + "old.db";
    if (!QFileInfo::exists(oldTemplate)) {
        std::printf("Создаю старую базу (один раз): %s\n", qUtf8Printable(oldTemplate));
        QElapsedTimer made;
        made.start();
        if (!WriteOldDataBase(oldTemplate)) {
            std::fprintf(stderr, "не удалось создать %s\n", qUtf8Printable(oldTemplate));
            return 1;
        }
        std::printf("  за %.1f с\n", made.elapsed() / 1000.0);
    }
    const QString run = scratch + "run/";
    // The run folder is emptied first, so each run starts from the same old database and a fresh
    // shipped New.db.
    QDir(run).removeRecursively();
    QDir().mkpath(run);
    if (!QFile::copy(oldTemplate, DataBasePath(run)) ||
        !RestoreDefaultDataBase(NewDataBasePath(run)))
        return 1;
    const qint64 oldBytes = QFileInfo(DataBasePath(run)).size();

    QuietProgress progress;
    DataBaseUpdate update(run, progress);
    QElapsedTimer clock;
    // Only UpdateApp is timed; building and copying the old database happen before the clock
    // starts.
    clock.start();
    const UpdateOutcome outcome = update.UpdateApp();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (outcome != UpdateOutcome::Done || progress.failed) {
        std::fprintf(stderr, "обновление не завершилось\n");
        return 1;
    }
    std::printf("Старая база: %.0f МБ (%d архивных записей, %d заказчиков)\n", MegaBytes(oldBytes),
                ArchiveRows, Costumers);
    // The rate is the old database size divided by the time, for example 1500 MB in 10 s gives 150
    // MB/s.
    std::printf("Обновление: %.2f с, %.0f МБ/с; новая база %.0f МБ, журнал %.1f МБ\n", seconds,
                MegaBytes(oldBytes) / seconds, MegaBytes(QFileInfo(DataBasePath(run)).size()),
                MegaBytes(QFileInfo(update.LogPath()).size()));
    // The run folder is removed only after a successful update; the old.db template stays for
    // later runs.
    QDir(run).removeRecursively();
    return 0;
}
