/*
 * Makes, finds, starts and stops a throwaway PostgreSQL cluster for the tests. Shared() keeps one
 * static instance. That instance is owned (a fresh /tmp folder that Start() fills through initdb,
 * pg_hba.conf, pg_ctl and a password role) unless the run folder already has a recorded port and a
 * postmaster.pid; in that case it attaches and leaves that server alone. StartServer writes the
 * chosen port to the folder's port file, and RecordedPort reads it back in later processes. The
 * destructor calls Stop, which acts only on owned clusters. Exec opens a short-lived QPSQL
 * connection as the superuser for each statement.
 */
#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The newest installed server programs (DREVAR_PG_BIN names another folder).
QString ServerBinFolder() {
    // A folder given this way is taken as is, without checking that it holds initdb.
    const QString given = qEnvironmentVariable("DREVAR_PG_BIN");
    if (!given.isEmpty())
        return given;
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Names are compared as numbers, highest first, so 16 sorts before 9, where text order would
    // put it after. Names that are not numbers read as 0 and go last.
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : versions)
        if (QFile::exists(lib.filePath(v + QStringLiteral("/bin/initdb"))))
            return lib.filePath(v + QStringLiteral("/bin"));
    // Empty makes Start refuse with its install hint.
    return QString();
}

QString PortFile(const QString& folder) {
    return folder + QStringLiteral("/port");
}

// The port a cluster in folder was started on, 0 when it was not.
int RecordedPort(const QString& folder) {
    QFile file(PortFile(folder));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A port file that does not hold a number reads as 0, the same as no file.
    return QString::fromLatin1(file.readAll()).trimmed().toInt();
}

// Runs one of the server's programs, as the postgres user when asPostgres; its output
// (both channels) in output.
bool RunServerProgram(bool asPostgres, const QString& program, QStringList args, QString* output) {
    QProcess p;
    if (asPostgres) {
        // Each prepend goes to the front, so the final list is "-u postgres -- program args…",
        // which runs the program through runuser as postgres.
        args.prepend(program);
        args.prepend(QStringLiteral("--"));
        args.prepend(QStringLiteral("postgres"));
        args.prepend(QStringLiteral("-u"));
        p.start(QStringLiteral("runuser"), args);
    } else {
        p.start(program, args);
    }
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Waits two minutes at most. A timeout, a crash or a nonzero exit counts as failure, and the
    // output gathered so far is still handed back.
    const bool ok =
        p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// Shared() uses this to choose between attaching to the run-folder server and owning a new one.
bool RunFolderServerRunning() {
    const QString folder = QStringLiteral(DREVAR_TEST_PG_FOLDER);
    return RecordedPort(folder) > 0 &&
           QFile::exists(folder + QStringLiteral("/data/postmaster.pid"));
}

} // namespace

int PgCluster::FreePort() {
    // Binds port 0 on the loopback so the system assigns an unused port, reads that port back,
    // then closes the socket. The port is free only at that instant, which is why StartServer
    // retries.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the system picks one
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

PgCluster& PgCluster::Shared() {
    // Built on the first call and destroyed at program exit; the destructor stops the cluster only
    // if it is owned.
    static PgCluster cluster(QStringLiteral(DREVAR_TEST_PG_FOLDER), !RunFolderServerRunning());
    return cluster;
}

// owned: a new cluster in the temp folder, stopped and removed at the end. Otherwise the
// cluster already running in folder, which is left alone.
PgCluster::PgCluster(const QString& folder, bool owned)
    : FFolder(owned ? QString() : folder), FOwned(owned) {
    // The server refuses to run as root, so under root every server program goes through runuser.
    FAsPostgres = geteuid() == 0;
    FBin = ServerBinFolder();
    if (!FOwned) {
        FRunning = ServerPresent();
        if (!FRunning)
            FError = QStringLiteral("no test server running in ") + FFolder;
        return;
    }
    FRunning = Start();
}

bool PgCluster::ServerPresent() {
    FPort = RecordedPort(FFolder);
    return FPort > 0 && QFile::exists(FFolder + QStringLiteral("/data/postmaster.pid"));
}

bool PgCluster::StartRunFolder(QString& error) {
    // Clears what an interrupted run left before a new cluster is made in the same folder.
    StopRunFolder(); // what an interrupted run left
    // Not owned, so its destructor leaves the started server running. Start keeps the given folder
    // because it is not empty.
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
    // Set after construction so that the destructor's Stop shuts the server down when its pid file
    // exists, and removes the folder.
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
    // An owned cluster gets a fresh folder named with the first 12 characters of a random UUID.
    if (FFolder.isEmpty())
        FFolder =
            QStringLiteral("/tmp/drevar-pg-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (!QDir().mkpath(FFolder)) {
        FError = QStringLiteral("cannot make ") + FFolder;
        return false;
    }
    // Under root the folder is handed to postgres, which has to create the data folder inside it.
    if (FAsPostgres &&
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:"), FFolder}) != 0) {
        FError = QStringLiteral("cannot give ") + FFolder + QStringLiteral(" to user postgres");
        return false;
    }
    QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                       QFileDevice::ReadOther);
    const QString data = FFolder + QStringLiteral("/data");
    QString output;
    // The superuser logs in without a password, the password role only with its password.
    // A UTF-8 locale so that lower() and ILIKE fold Cyrillic.
    if (!RunServerProgram(FAsPostgres, FBin + QStringLiteral("/initdb"),
                          {QStringLiteral("-D"), data, QStringLiteral("-U"), SuperUser(),
                           QStringLiteral("-E"), QStringLiteral("UTF8"),
                           QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-A"),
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
    hba.write(QStringLiteral("host all %1 127.0.0.1/32 scram-sha-256\n"
                             "host all all 127.0.0.1/32 trust\n")
                  .arg(PasswordUser())
                  .toUtf8());
    hba.close();
    // The file was written by root here, so it is handed back to the user that runs the server.
    if (FAsPostgres)
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:"), hba.fileName()});
    if (!StartServer(data, output)) {
        QFile log(FFolder + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        // The server log is appended because pg_ctl's own output rarely says why the start failed.
        FError =
            QStringLiteral("pg_ctl start failed: ") + output + QString::fromUtf8(log.readAll());
        return false;
    }
    FRunning = true;
    QString error;
    // The password goes into a SQL literal, so each single quote in it is doubled.
    if (!Exec(QStringLiteral("postgres"),
              QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                  .arg(PasswordUser(), QString(Password()).replace('\'', QStringLiteral("''"))),
              &error)) {
        FError = QStringLiteral("cannot make the password role: ") + error;
        return false;
    }
    return true;
}

// Starts the server on a free port of 127.0.0.1 only, without a Unix socket. Another
// program may take the port between the look and the start: then again on another one.
bool PgCluster::StartServer(const QString& data, QString& output) {
    // Up to five tries. Only "could not bind" in the log leads to another port; any other start
    // failure ends the loop at once.
    for (int attempt = 0; attempt < 5; ++attempt) {
        FPort = FreePort();
        if (FPort == 0) {
            output = QStringLiteral("no free TCP port on 127.0.0.1");
            return false;
        }
        if (RunServerProgram(
                FAsPostgres, FBin + QStringLiteral("/pg_ctl"),
                {QStringLiteral("-D"), data, QStringLiteral("-l"), FFolder + QStringLiteral("/log"),
                 QStringLiteral("-w"), QStringLiteral("-o"),
                 QStringLiteral("-p %1 -c listen_addresses=%2 -c unix_socket_directories='' -c "
                                "fsync=off -c synchronous_commit=off -c full_page_writes=off")
                     .arg(FPort)
                     .arg(Host()),
                 QStringLiteral("start")},
                &output)) {
            // The port file is written only after a successful start; other test processes find
            // the port there through RecordedPort.
            QFile port(PortFile(FFolder));
            if (!port.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                output = QStringLiteral("cannot write ") + port.fileName();
                return false;
            }
            port.write(QByteArray::number(FPort));
            return true;
        }
        QFile log(FFolder + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        if (!log.readAll().contains("could not bind"))
            return false;
    }
    return false;
}

void PgCluster::Stop() {
    if (FFolder.isEmpty() || !FOwned)
        return;
    // Immediate mode skips a clean shutdown, since the folder is removed next anyway.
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
    // The folder is removed even when no server was running, unless DREVAR_KEEP_SCRATCH is set.
    if (!qEnvironmentVariableIsSet("DREVAR_KEEP_SCRATCH"))
        QDir(FFolder).removeRecursively();
}

ServerSettings PgCluster::Settings(const QString& database) const {
    ServerSettings s;
    s.host = Host();
    s.port = FPort;
    s.database = database;
    s.user = SuperUser();
    return s;
}

bool PgCluster::Exec(const QString& database, const QString& sql, QString* error) const {
    // Each call gets its own connection name, so calls cannot clash. The inner block ends every
    // QSqlDatabase and QSqlQuery handle before removeDatabase, which expects none to remain.
    const QString name = QStringLiteral("pgcluster-admin-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(Host());
        db.setPort(FPort);
        db.setDatabaseName(database);
        db.setUserName(SuperUser());
        // Keeps the server's notices, such as those from DROP … IF EXISTS, out of the test output.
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
    // Quoted as an identifier with inner quotes doubled, so my"db becomes "my""db".
    const QString quoted = '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"';
    // The result is ignored: the drop is best effort. WITH (FORCE) first ends any sessions
    // connected to that database.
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
