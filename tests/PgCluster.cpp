#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace testsupport {

namespace {

// The newest installed server programs (DREVAR_PG_BIN names another folder).
QString ServerBinFolder() {
    const QString given = qEnvironmentVariable("DREVAR_PG_BIN");
    if (!given.isEmpty())
        return given;
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : versions)
        if (QFile::exists(lib.filePath(v + QStringLiteral("/bin/initdb"))))
            return lib.filePath(v + QStringLiteral("/bin"));
    return QString();
}

} // namespace

PgCluster& PgCluster::Shared() {
    static PgCluster cluster(
        QStringLiteral(DREVAR_TEST_PG_FOLDER),
        !QFile::exists(QStringLiteral(DREVAR_TEST_PG_FOLDER "/.s.PGSQL.5432")));
    return cluster;
}

// owned: a new cluster in the temp folder, stopped and removed at the end. Otherwise the
// cluster already running in folder, which is left alone.
PgCluster::PgCluster(const QString& folder, bool owned)
    : FFolder(owned ? QString() : folder), FOwned(owned) {
    FAsPostgres = geteuid() == 0;
    FBin = ServerBinFolder();
    if (!FOwned) {
        FRunning = SocketPresent();
        if (!FRunning)
            FError = QStringLiteral("no test server running in ") + FFolder;
        return;
    }
    FRunning = Start();
}

bool PgCluster::SocketPresent() const {
    return QFile::exists(FFolder + QStringLiteral("/.s.PGSQL.5432"));
}

bool PgCluster::StartRunFolder(QString& error) {
    StopRunFolder(); // what an interrupted run left
    PgCluster cluster(QStringLiteral(DREVAR_TEST_PG_FOLDER), false);
    cluster.FRunning = cluster.Start();
    error = cluster.FError;
    return cluster.FRunning; // and keeps running for the test processes
}

void PgCluster::StopRunFolder() {
    const QString folder = QStringLiteral(DREVAR_TEST_PG_FOLDER);
    if (!QDir(folder).exists())
        return;
    PgCluster cluster(folder, false);
    cluster.FRunning = QFile::exists(folder + QStringLiteral("/data/postmaster.pid"));
    cluster.FOwned = true;
}

PgCluster::~PgCluster() {
    Stop();
}

bool PgCluster::Start() {
    if (FBin.isEmpty()) {
        FError = QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql/*/bin "
                                "(bash scripts/setup.sh installs them)");
        return false;
    }
    // Short, so that the socket path stays within the system's limit.
    if (FFolder.isEmpty())
        FFolder =
            QStringLiteral("/tmp/drevar-pg-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (!QDir().mkpath(FFolder)) {
        FError = QStringLiteral("cannot make ") + FFolder;
        return false;
    }
    if (FAsPostgres &&
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:"), FFolder}) != 0) {
        FError = QStringLiteral("cannot give ") + FFolder + QStringLiteral(" to user postgres");
        return false;
    }
    QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                       QFileDevice::ReadOther);
    const auto run = [this](const QString& program, QStringList args, QString* output) {
        QProcess p;
        if (FAsPostgres) {
            args.prepend(program);
            args.prepend(QStringLiteral("--"));
            args.prepend(QStringLiteral("postgres"));
            args.prepend(QStringLiteral("-u"));
            p.start(QStringLiteral("runuser"), args);
        } else {
            p.start(program, args);
        }
        p.setProcessChannelMode(QProcess::MergedChannels);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit &&
                        p.exitCode() == 0;
        *output = QString::fromLocal8Bit(p.readAll());
        return ok;
    };
    const QString data = FFolder + QStringLiteral("/data");
    QString output;
    // The superuser logs in over the socket without a password; the password role only
    // with its password. A UTF-8 locale so that lower() and ILIKE fold Cyrillic.
    if (!run(FBin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), SuperUser(), QStringLiteral("-E"),
              QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("--no-sync")},
             &output)) {
        FError = QStringLiteral("initdb failed: ") + output;
        return false;
    }
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FError = QStringLiteral("cannot write pg_hba.conf");
        return false;
    }
    hba.write(QStringLiteral("local all %1 scram-sha-256\nlocal all all trust\n")
                  .arg(PasswordUser())
                  .toUtf8());
    hba.close();
    if (FAsPostgres)
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:"), hba.fileName()});
    if (!run(FBin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-l"), FFolder + QStringLiteral("/log"),
              QStringLiteral("-w"), QStringLiteral("-o"),
              QStringLiteral("-k %1 -c listen_addresses='' -c fsync=off -c "
                             "synchronous_commit=off -c full_page_writes=off")
                  .arg(FFolder),
              QStringLiteral("start")},
             &output)) {
        QFile log(FFolder + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        FError =
            QStringLiteral("pg_ctl start failed: ") + output + QString::fromUtf8(log.readAll());
        return false;
    }
    FRunning = true;
    QString error;
    if (!Exec(QStringLiteral("postgres"),
              QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                  .arg(PasswordUser(), QString(Password()).replace('\'', QStringLiteral("''"))),
              &error)) {
        FError = QStringLiteral("cannot make the password role: ") + error;
        return false;
    }
    return true;
}

void PgCluster::Stop() {
    if (FFolder.isEmpty() || !FOwned)
        return;
    if (FRunning) {
        // Runs while static objects are destroyed, after the Qt application has gone.
        const QString command =
            QStringLiteral("%1'%2/pg_ctl' -D '%3/data' -m immediate -w stop >/dev/null 2>&1")
                .arg(FAsPostgres ? QStringLiteral("runuser -u postgres -- ") : QString(), FBin,
                     FFolder);
        if (std::system(command.toLocal8Bit().constData()) != 0)
            std::fprintf(stderr, "could not stop the test server in %s\n", qPrintable(FFolder));
        FRunning = false;
    }
    if (!qEnvironmentVariableIsSet("DREVAR_KEEP_SCRATCH"))
        QDir(FFolder).removeRecursively();
}

ServerSettings PgCluster::Settings(const QString& database) const {
    ServerSettings s;
    s.host = FFolder;
    s.database = database;
    s.user = SuperUser();
    return s;
}

bool PgCluster::Exec(const QString& database, const QString& sql, QString* error) const {
    const QString name = QStringLiteral("pgcluster-admin-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(FFolder);
        db.setDatabaseName(database);
        db.setUserName(SuperUser());
        db.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
        ok = db.open();
        if (!ok && error)
            *error = db.lastError().text();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok && error)
                *error = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

ServerSettings PgCluster::CreateDatabase(const QString& name) {
    const QString quoted = '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"';
    Exec(QStringLiteral("postgres"),
         QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted));
    QString error;
    if (!Exec(QStringLiteral("postgres"),
              QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(quoted),
              &error))
        FError = error;
    return Settings(name);
}

} // namespace testsupport
