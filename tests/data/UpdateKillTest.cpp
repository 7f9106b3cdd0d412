// A database update killed (SIGKILL) at any moment: between every two file steps, after
// many rows of a 5 000-row merge and at random times. Each time, the next start ends with a
// complete database holding every old archive row and customer exactly once, and the old
// file is kept.
#include "TestSupport.h"
#include "UpdateFixture.h"
#include "model/ProgramPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

using namespace updatefixture;

namespace {

constexpr int ArchiveRowCount = 5000;
constexpr int OldCostumerCount = 10;

struct Template {
    QString folder;
    QByteArray oldBytes;
    qint64 mergeRows = 0; // rows of all three merges
};

// One old database with 5 000 archived boxes and ten customers, one shipped database.
const Template& Fixture() {
    static const Template t = [] {
        Template made;
        made.folder = testsupport::MakeScratchDir("kill-template");
        QStringList sql = CostumerRows(1, OldCostumerCount);
        sql << ArchiveRows(1, ArchiveRowCount, 1500);
        WriteDataBase(DataBasePath(made.folder), sql);
        WriteDataBase(NewDataBasePath(made.folder),
                      {"INSERT INTO costumers (Item) VALUES ('Поставщик А')",
                       "INSERT INTO costumers (Item) VALUES ('Поставщик Б')"});
        made.oldBytes = FileBytes(DataBasePath(made.folder));
        made.mergeRows = static_cast<qint64>(
                             Column(NewDataBasePath(made.folder), "SELECT DID FROM data").size()) +
                         OldCostumerCount + ArchiveRowCount;
        return made;
    }();
    return t;
}

QString FreshFolder() {
    const QString app = testsupport::MakeScratchDir("kill");
    const Template& t = Fixture();
    EXPECT_TRUE(QFile::copy(DataBasePath(t.folder), DataBasePath(app)));
    EXPECT_TRUE(QFile::copy(NewDataBasePath(t.folder), NewDataBasePath(app)));
    return app;
}

QProcess* StartHelper(const QString& app, const QString& stop) {
    auto* p = new QProcess;
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(DREVAR_UPDATE_HELPER), {app, stop});
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
}

// Runs the update and expects it to die by SIGKILL at the point stop.
void RunKilledAt(const QString& app, const QString& stop) {
    std::unique_ptr<QProcess> p(StartHelper(app, stop));
    ASSERT_TRUE(p->waitForFinished(60000)) << stop.toStdString();
    EXPECT_EQ(p->exitStatus(), QProcess::CrashExit) << "not stopped at " << stop.toStdString();
}

// The next start of the program: the update runs when New.db is still there.
void NextStart(const QString& app) {
    if (!QFileInfo::exists(NewDataBasePath(app)))
        return;
    std::unique_ptr<QProcess> p(StartHelper(app, QString()));
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
}

// A complete merged database, every old row in it once, the old file kept unchanged.
void ExpectCompleteUpdate(const QString& app, const QString& label) {
    SCOPED_TRACE(label.toStdString());
    const QString data = DataBasePath(app);
    EXPECT_FALSE(QFileInfo::exists(NewDataBasePath(app)));
    EXPECT_FALSE(QFileInfo::exists(data + ".merge"));
    EXPECT_EQ(Column(data, "SELECT count(*) FROM archive").at(0).toInt(), ArchiveRowCount);
    EXPECT_EQ(Column(data, "SELECT count(DISTINCT Costumer) FROM archive").at(0).toInt(),
              ArchiveRowCount);
    EXPECT_EQ(Column(data, "SELECT count(*) FROM archive WHERE Costumer LIKE 'Заказчик %' "
                           "AND length(Data) = 1500")
                  .at(0)
                  .toInt(),
              ArchiveRowCount);
    EXPECT_EQ(Column(data, "SELECT count(*) FROM costumers").at(0).toInt(), OldCostumerCount + 2);
    EXPECT_EQ(Column(data, "SELECT count(DISTINCT Item) FROM costumers").at(0).toInt(),
              OldCostumerCount + 2);
    EXPECT_EQ(Column(data, "PRAGMA integrity_check").at(0).toString(), "ok");
    // The old database is kept, byte for byte, under a numbered name.
    bool kept = false;
    for (const QString& name : QDir(app).entryList({"Data.db_old_*"}, QDir::Files))
        kept = kept || FileBytes(app + name) == Fixture().oldBytes;
    EXPECT_TRUE(kept);
}

void KillThenRestart(const QStringList& stops) {
    const QString app = FreshFolder();
    for (const QString& stop : stops)
        RunKilledAt(app, stop);
    NextStart(app);
    ExpectCompleteUpdate(app, stops.join(","));
}

TEST(UpdateKillTest, KilledBetweenFileStepsRecovers) {
    for (const char* stop : {"copied", "written", "note", "aside", "replaced", "removed"})
        KillThenRestart({stop});
}

TEST(UpdateKillTest, NoteLeftByAKilledUpdateDoesNotStopTheNextRelease) {
    const QString app = FreshFolder();
    RunKilledAt(app, "removed");
    ExpectCompleteUpdate(app, "removed");
    // The next release ships its database: it is merged, not taken for the finished one.
    ASSERT_TRUE(QFile::copy(NewDataBasePath(Fixture().folder), NewDataBasePath(app)));
    NextStart(app);
    EXPECT_FALSE(QFileInfo::exists(NewDataBasePath(app)));
    EXPECT_FALSE(QFileInfo::exists(DataBasePath(app) + ".merged"));
    EXPECT_EQ(Column(DataBasePath(app), "SELECT count(*) FROM costumers").at(0).toInt(),
              OldCostumerCount + 4);
    EXPECT_EQ(Column(DataBasePath(app), "SELECT count(*) FROM archive").at(0).toInt(),
              ArchiveRowCount);
}

TEST(UpdateKillTest, KilledDuringTheMergeRecovers) {
    const qint64 rows = Fixture().mergeRows;
    // The first and last rows, every 400th row in between (catalog, customers, archive).
    std::vector<qint64> points{1, rows};
    for (qint64 r = 400; r < rows; r += 400)
        points.push_back(r);
    for (qint64 r : points)
        KillThenRestart({QStringLiteral("row:%1").arg(r)});
}

TEST(UpdateKillTest, KilledAgainWhileRecoveringRecovers) {
    KillThenRestart({"row:3000", "aside", "replaced"});
    KillThenRestart({"note", "row:10", "removed"});
}

TEST(UpdateKillTest, KilledAtRandomTimesRecovers) {
    // The duration of a whole update sets the range of the random kill times.
    const QString timing = FreshFolder();
    QElapsedTimer clock;
    clock.start();
    NextStart(timing);
    const qint64 whole = std::max<qint64>(clock.elapsed(), 20);
    ExpectCompleteUpdate(timing, "uninterrupted");

    QRandomGenerator random(20261213);
    for (int i = 0; i < 8; ++i) {
        const QString app = FreshFolder();
        const int delay = static_cast<int>(random.bounded(whole));
        std::unique_ptr<QProcess> p(StartHelper(app, QString()));
        QThread::msleep(static_cast<unsigned long>(delay));
        p->kill();
        ASSERT_TRUE(p->waitForFinished(60000));
        NextStart(app);
        ExpectCompleteUpdate(app, QStringLiteral("killed after %1 ms").arg(delay));
    }
}

} // namespace
