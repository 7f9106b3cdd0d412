// Benchmark of the data pages on a large database: 30 000 archived boxes and 3 000 work-list
// rows, each with a real stored record of its type (the default records of the eleven box
// types, 20-79 KB; about 1.5 GB in all), and 1 000 customers. The database is made once in
// a scratch folder and reused by later runs; not run by CI or the test command. Timed:
// opening the archive page, a customer filter, a date filter, a sort by column title,
// "Загрузить последний" (reopening and recalculating the stored design), the two at once
// after the archive was read again, and "Посчитать".
//
//   drevar_datapages_bench [--benchmark_...] (scratch folder: $DREVAR_BENCH_DIR or temp)
//
// With DREVAR_BENCH_PG=postgresql://[user@][host][:port]/database[?host=SOCKET_FOLDER] the
// pages work on that server database instead (filled once from the same Data.db by the
// database copy when its archive is empty; program folder drevar-datapages-bench-pg/). The
// server's own work is not in the process's CPU time: compare wall times too.
#include "data/DataBase.h"
#include "data/DataBaseCopy.h"
#include "data/DataConnection.h"
#include "data/DefaultCatalog.h"
#include "data/DefaultDataBase.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "ui/controls/AppLook.h"
#include "ui/controls/Prompt.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TDataGrid.h"
#include "ui/datapages/TDataPages.h"
#include "ui/datapages/TWorkPage.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int ArchiveRows = 30000;
constexpr int WorkRows = 3000;
constexpr int Costumers = 1000;

struct Record {
    QString bid;
    QByteArray bytes;
};

std::vector<Record> DefaultRecords() {
    std::vector<Record> records;
    // The shipped catalog, so that every selector of the stored designs names a real item.
    Catalog catalog(DefaultCatalogRows());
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
        // Stored as the program stores them: the page rules applied, then calculated.
        if (!kind.box->PrepareForCalculation() || kind.box->Calc() != 0) {
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(bid),
                         qUtf8Printable(kind.box->LastError()));
            std::exit(1);
        }
        records.push_back({bid, kind.box->RecordBytes()});
    }
    return records;
}

bool Check(bool ok, const QSqlQuery& q) {
    if (!ok)
        std::fprintf(stderr, "%s\n", qUtf8Printable(q.lastError().text()));
    return ok;
}

// Ten years of a busy workshop: a box every few hours, customers in turn.
QString CreatedAt(int i) {
    const QDateTime start(QDate(2015, 1, 1), QTime(8, 0));
    return start.addSecs(qint64(i) * 10519).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

bool WriteDataBase(const QString& path) {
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
        db.transaction();
        q.prepare("INSERT INTO costumers (Item, Comment) VALUES (?, ?)");
        for (int i = 0; i < Costumers; ++i) {
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i + 1));
            q.addBindValue(QStringLiteral("телефон %1").arg(100000 + i));
            if (!Check(q.exec(), q))
                return false;
        }
        q.prepare("INSERT INTO archive (Costumer, CreateDate, Cost, L, W, H, BoxType, M3, Data) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < ArchiveRows; ++i) {
            const Record& r = records[static_cast<size_t>(i) % records.size()];
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i % Costumers + 1));
            q.addBindValue(CreatedAt(i));
            q.addBindValue(qlonglong(1000000 + i * 37 % 500000));
            q.addBindValue(12000000 + i % 977);
            q.addBindValue(8000000);
            q.addBindValue(6000000);
            q.addBindValue(r.bid);
            q.addBindValue(5760);
            q.addBindValue(r.bytes);
            if (!Check(q.exec(), q))
                return false;
        }
        q.prepare("INSERT INTO work (Costumer, L, W, H, Weight, CreateDate, Cost, BoxType, Data) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < WorkRows; ++i) {
            const Record& r = records[static_cast<size_t>(i) % records.size()];
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i % Costumers + 1));
            q.addBindValue(12000000);
            q.addBindValue(8000000);
            q.addBindValue(6000000);
            q.addBindValue(qlonglong(250000 + i));
            q.addBindValue(CreatedAt(ArchiveRows + i));
            q.addBindValue(qlonglong(1000000 + i));
            q.addBindValue(r.bid);
            q.addBindValue(r.bytes);
            if (!Check(q.exec(), q))
                return false;
        }
        db.commit();
    }
    c.Close();
    return QFile::rename(part, path);
}

// A program folder whose config.ini names the server database uri, which is filled from the
// file at path when its archive is empty.
QString ServerFolder(const QString& fileFolder, const QString& path, const QString& uri) {
    const std::optional<ServerSettings> server = ServerSettingsFromUri(uri);
    if (!server) {
        std::fprintf(stderr, "неверный адрес DREVAR_BENCH_PG: %s\n", qUtf8Printable(uri));
        std::exit(1);
    }
    const QString folder = fileFolder.chopped(1) + "-pg/";
    QDir().mkpath(folder);
    QFile ini(folder + "config.ini");
    if (!ini.open(QIODevice::WriteOnly))
        std::exit(1);
    ini.write(QStringLiteral("[PostgreSQL]\nHost=%1\nPort=%2\nDatabase=%3\nUser=%4\nService=%5\n")
                  .arg(server->host)
                  .arg(server->port)
                  .arg(server->database, server->user, server->service)
                  .toUtf8());
    ini.close();
    DataConnection target;
    if (!target.OpenServer(*server)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(target.ErrorText()));
        std::exit(1);
    }
    QSqlQuery q(target.Database());
    if (q.exec("SELECT count(*) FROM archive") && q.next() && q.value(0).toInt() > 0)
        return folder;
    std::printf("Копирую базу на сервер (один раз): %s\n", qUtf8Printable(uri));
    QElapsedTimer copied;
    copied.start();
    DataConnection file;
    if (!file.Open(path))
        std::exit(1);
    DataBaseCopy copy(file, target);
    if (!copy.Run()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(copy.ErrorText()));
        std::exit(1);
    }
    std::printf("скопирована за %.1f с\n", copied.elapsed() / 1000.0);
    return folder;
}

// The program folder over the big database, made once; the window opened on it.
struct BigDataBase {
    QString folder;
    DataBase db;
    std::unique_ptr<TMainForm> window;

    BigDataBase() {
        const QByteArray dir = qgetenv("DREVAR_BENCH_DIR");
        folder = (dir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(dir)) +
                 "/drevar-datapages-bench/";
        QDir().mkpath(folder);
        const QString path = folder + "Data.db";
        if (!QFileInfo::exists(path)) {
            std::printf("Создаю базу (один раз): %s\n", qUtf8Printable(path));
            QElapsedTimer made;
            made.start();
            if (!WriteDataBase(path)) {
                std::fprintf(stderr, "не удалось создать %s\n", qUtf8Printable(path));
                std::exit(1);
            }
            std::printf("создана за %.1f с, %.0f МБ\n", made.elapsed() / 1000.0,
                        QFileInfo(path).size() / (1024.0 * 1024.0));
        }
        const QString server = qEnvironmentVariable("DREVAR_BENCH_PG");
        if (!server.isEmpty())
            folder = ServerFolder(folder, path, server);
        // The drawing pictures of the build, so that "Загрузить последний" draws the page's
        // preview as the program does after every calculation.
        QFile::link(QStringLiteral(DREVAR_APP_DIR "/Report"), folder + "Report");
        if (db.InitDataBase(folder) != InitDataBaseOk)
            std::exit(1);
        TMainForm::Setup setup;
        setup.appPath = folder;
        setup.catalog = &db.GetCatalog();
        setup.dataBase = &db;
        setup.startWatchdog = false;
        window = std::make_unique<TMainForm>(setup);
        window->show();
        QApplication::processEvents();
        // Archive rows of every type; the current type is the first registered one.
        window->Controller().PrepareBox(QStringLiteral("I-1"), false, false);
    }

    TArchPage& Arch() { return *window->DataPages()->ArchPage(); }
    TWorkPage& Work() { return *window->DataPages()->WorkPage(); }
    void Paint() {
        window->repaint();
        QApplication::processEvents();
    }
};

std::unique_ptr<BigDataBase>& BigHolder() {
    static std::unique_ptr<BigDataBase> big;
    return big;
}

BigDataBase& Big() {
    if (!BigHolder())
        BigHolder() = std::make_unique<BigDataBase>();
    return *BigHolder();
}

void BM_OpenArchivePage(benchmark::State& state) {
    BigDataBase& b = Big();
    for (auto _ : state) {
        state.PauseTiming();
        b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetMain")));
        b.Paint();
        state.ResumeTiming();
        b.db.ArchiveView().Reopen();
        b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
        b.Paint();
    }
    state.counters["rows"] = b.db.ArchiveView().RecordCount();
}
BENCHMARK(BM_OpenArchivePage)->Unit(benchmark::kMillisecond);

void BM_CustomerFilter(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    int i = 0;
    for (auto _ : state) {
        b.Arch().CostumerFilter()->setCurrentText(
            QStringLiteral("Заказчик %1").arg(++i % 900 + 10));
        b.Paint();
    }
    state.counters["rows"] = b.db.ArchiveView().RecordCount();
    b.Arch().CostumerFilter()->setCurrentText(QString());
}
BENCHMARK(BM_CustomerFilter)->Unit(benchmark::kMillisecond);

void BM_DateFilter(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    b.Arch().DateFrom()->setDate(QDate(2019, 1, 1));
    b.Arch().DateTo()->setDate(QDate(2019, 3, 31));
    for (auto _ : state) {
        b.Arch().DateFilter()->setChecked(true);
        b.Paint();
        state.PauseTiming();
        state.counters["rows"] = b.db.ArchiveView().RecordCount();
        b.Arch().DateFilter()->setChecked(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DateFilter)->Unit(benchmark::kMillisecond);

// A sort of the grid once it has read every row while idle: ordered in memory.
void BM_SortByTitle(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    while (b.db.ArchiveView().ReadOn()) {
    }
    for (auto _ : state) {
        b.Arch().Grid()->ClickTitle(6); // Стоимость, ascending and descending in turn
        b.Paint();
    }
    b.db.ArchiveView().SetSort(QString());
}
BENCHMARK(BM_SortByTitle)->Unit(benchmark::kMillisecond);

void BM_LoadLast(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    TBoxData* box = b.window->Controller().GetCurrentBox();
    box->PreviewImage = QImage();
    b.Arch().LoadLast();
    if (!box->FCalculated || box->PreviewImage.isNull() || box->PreviewFiles.isEmpty()) {
        state.SkipWithError("the last box was not reopened, calculated and drawn");
        return;
    }
    for (auto _ : state) {
        b.Arch().LoadLast();
        b.Paint();
    }
}
BENCHMARK(BM_LoadLast)->Unit(benchmark::kMillisecond);

// The first sort and "Загрузить последний" at once after the archive was read again, before
// the grid read the rest of its rows while idle: the sort asks the database for its first
// rows in the new order, "Загрузить последний" needs every row the filter lets through.
void BM_SortRightAfterOpening(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    for (auto _ : state) {
        state.PauseTiming();
        b.db.ArchiveView().SetSort(QString());
        b.db.ArchiveView().Reopen();
        b.Paint();
        state.counters["held"] = b.db.ArchiveView().HeldRowCount();
        state.ResumeTiming();
        b.Arch().Grid()->ClickTitle(6);
        b.Paint();
    }
    b.db.ArchiveView().SetSort(QString());
}
BENCHMARK(BM_SortRightAfterOpening)->Unit(benchmark::kMillisecond);

void BM_LoadLastRightAfterOpening(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetArch")));
    for (auto _ : state) {
        state.PauseTiming();
        b.db.ArchiveView().Reopen();
        b.Paint();
        state.counters["held"] = b.db.ArchiveView().HeldRowCount();
        state.ResumeTiming();
        b.Arch().LoadLast();
        b.Paint();
    }
}
BENCHMARK(BM_LoadLastRightAfterOpening)->Unit(benchmark::kMillisecond);

void BM_WorkCalc(benchmark::State& state) {
    BigDataBase& b = Big();
    b.window->GoToPage(b.window->Page(QStringLiteral("TabSheetWork")));
    for (auto _ : state) {
        b.Work().WorkCalc(true);
        b.Paint();
    }
    state.counters["rows"] = b.db.WorkView().RecordCount();
}
BENCHMARK(BM_WorkCalc)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyAppLook(app);
    Prompt::SetHandler(Prompt::AnswerOnStandardError);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    BigHolder().reset(); // the window goes before the application
    return 0;
}
