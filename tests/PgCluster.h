// A private PostgreSQL server for the tests: a cluster made by initdb in a folder of its
// own, reached over TCP at 127.0.0.1 on a port that was free when it started (the connection
// a workstation uses: host and port), run as the "postgres" user when the tests run as root
// (the server refuses root). Under CTest one cluster in /tmp/drevar-pgcluster-<hash of the
// build folder> serves every test process of a run (started and stopped by the fixture tests
// pg_cluster_start / pg_cluster_stop); its port is written to the file "port" there. A test
// program run on its own, with no server running there, starts one in the temp folder on
// first use and stops it when it ends. The folder is under /tmp, not the build folder, as
// the postgres user must reach it and a home folder may be closed to that user.
#pragma once

#include "data/ServerSettings.h"

#include <QString>

namespace testsupport {

class PgCluster {
public:
    // The cluster of this test program, started (or found) on first call. The tests that
    // use it fail (never skip) when the server cannot be started: setup.sh installs it.
    static PgCluster& Shared();
    // The cluster of a CTest run in the build folder: made anew and left running, or stopped
    // and removed.
    static bool StartRunFolder(QString& error);
    static void StopRunFolder();

    bool Running() const { return FRunning; }
    const QString& ErrorText() const { return FError; }
    const QString& Folder() const { return FFolder; }
    int Port() const { return FPort; }
    static QString Host() { return QStringLiteral("127.0.0.1"); }
    // A TCP port of 127.0.0.1 that nothing listened on a moment ago, 0 when none was found.
    static int FreePort();
    static QString SuperUser() { return QStringLiteral("drevar"); }
    // A role that logs in only with its password (for the tests of ~/.pgpass).
    static QString PasswordUser() { return QStringLiteral("estimator"); }
    static QString Password() { return QStringLiteral("s3cret-pa55"); }

    // A new empty UTF-8 database named name (dropped first when it exists); settings that
    // reach it as the superuser.
    ServerSettings CreateDatabase(const QString& name);
    ServerSettings Settings(const QString& database) const;
    // Runs one statement in database as the superuser; false with the reason in error.
    bool Exec(const QString& database, const QString& sql, QString* error = nullptr) const;

    ~PgCluster();

private:
    explicit PgCluster(const QString& folder, bool owned);
    bool Start();
    bool StartServer(const QString& data, QString& output);
    void Stop();
    bool ServerPresent();

    QString FFolder; // scratch folder: data/, the log and the port file
    int FPort = 0;
    QString FBin;
    bool FAsPostgres = false;
    bool FOwned = true; // stopped and removed when this object ends
    bool FRunning = false;
    QString FError;
};

} // namespace testsupport
