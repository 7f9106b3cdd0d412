// Test helper: starts or stops the test server that the test processes of one CTest run
// share (the fixture tests pg_cluster_start and pg_cluster_stop).
//
//   drevar_pg_cluster start|stop
#include "PgCluster.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 1;
    if (args[1] == QLatin1String("stop")) {
        testsupport::PgCluster::StopRunFolder();
        return 0;
    }
    QString error;
    if (!testsupport::PgCluster::StartRunFolder(error)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}
