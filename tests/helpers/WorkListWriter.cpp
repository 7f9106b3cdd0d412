// Test helper: one workstation adding designs to the work list and the archive of a server
// database as fast as it can, through the program's own storing rules.
//
//   drevar_worklist_writer HOST PORT DATABASE USER COUNT TAG
//
// Stores COUNT designs whose customer is "TAG n"; prints the work-list key each received,
// one per line. Exit code 0 when every one was stored, 1 otherwise.
#include "data/BoxStorage.h"
#include "data/DataConnection.h"
#include "data/TableView.h"
#include "model/BoxDataFake.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7)
        return 1;
    ServerSettings server;
    server.host = args[1];
    server.port = args[2].toInt();
    server.database = args[3];
    server.user = args[4];
    const int count = args[5].toInt();
    DataConnection connection;
    if (!connection.OpenServer(server)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(connection.ErrorText()));
        return 1;
    }
    TableView work(connection.Database(), WorkTableSchema());
    TableView archive(connection.Database(), ArchiveTableSchema());
    if (!work.Open() || !archive.Open())
        return 1;
    BoxContext context;
    for (int i = 0; i < count; ++i) {
        FakeBox box(context);
        box.Rec.Costumer = QStringLiteral("%1 %2").arg(args[6]).arg(i);
        box.Rec.BoxCount = i;
        bool added = false;
        if (!BoxStorage::StoreInWork(work, box, QStringLiteral("I-1"), added) || !added ||
            !BoxStorage::AddToArchive(archive, box, QStringLiteral("I-1"))) {
            std::fprintf(stderr, "design %d: %s %s\n", i, qUtf8Printable(work.ErrorText()),
                         qUtf8Printable(archive.ErrorText()));
            return 1;
        }
        std::printf("%d\n", box.FGetUID());
    }
    return 0;
}
