// A private PostgreSQL server for the tests: a cluster made by initdb in a folder of its
// own, listening only on a Unix socket in that folder (so parallel test runs never meet on
// a port), run as the "postgres" user when the tests run as root (the server refuses root).
// Under CTest one cluster in /tmp/drevar-pgcluster-<hash of the build folder> serves every
// test process of a run (started and stopped by the fixture tests pg_cluster_start /
// pg_cluster_stop); a test program run on its own, with no server running there, starts one
// in the temp folder on first use and stops it when it ends.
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
    const QString& SocketFolder() const { return FFolder; }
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
    void Stop();
    bool SocketPresent() const;

    QString FFolder; // scratch folder: data/, the socket and the log
    QString FBin;
    bool FAsPostgres = false;
    bool FOwned = true; // stopped and removed when this object ends
    bool FRunning = false;
    QString FError;
};

} // namespace testsupport
