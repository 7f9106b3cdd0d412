// A private PostgreSQL server for the tests of one test program: a cluster made by initdb
// in a scratch folder, listening only on a Unix socket in that folder (so parallel test
// programs never meet on a port), started on first use and stopped when the program ends.
// Run as the "postgres" user when the tests run as root, since the server refuses root.
#pragma once

#include "data/ServerSettings.h"

#include <QString>

namespace testsupport {

class PgCluster {
public:
    // The cluster of this test program, started on first call. Fails the calling test
    // (never skips it) when the server cannot be started: setup.sh installs it.
    static PgCluster& Shared();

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
    PgCluster();
    bool Start();
    void Stop();

    QString FFolder; // scratch folder: data/, the socket and the log
    QString FBin;
    bool FAsPostgres = false;
    bool FRunning = false;
    QString FError;
};

} // namespace testsupport
