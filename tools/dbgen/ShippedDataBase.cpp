// Build step: writes the database a release ships (the default database) and lays it into
// the program folder as New.db, the way an installation does, so the program's first start
// turns it into its working database. A later build lays it again only when its content
// changed, so rebuilding does not trigger a database update at every start.
//
//   drevar_dbgen SHIPPED_FILE PROGRAM_FOLDER
#include "data/DefaultDataBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Fail(const QString& text) {
    std::fprintf(stderr, "drevar_dbgen: %s\n", qUtf8Printable(text));
    return false;
}

// Copies from into folder as New.db through a temporary name.
bool LayIntoProgramFolder(const QString& from, const QString& folder) {
    const QString target = QDir(folder).filePath(QStringLiteral("New.db"));
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QDir().mkpath(folder) || !QFile::copy(from, part))
        return Fail(QStringLiteral("не удалось скопировать в ") + part);
    QFile::remove(target);
    if (!QFile::rename(part, target))
        return Fail(QStringLiteral("не удалось переименовать в ") + target);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: drevar_dbgen SHIPPED_FILE PROGRAM_FOLDER\n");
        return 2;
    }
    const QString shipped = args[1];
    const QString folder = args[2];
    QDir().mkpath(QFileInfo(shipped).absolutePath());
    const QString fresh = shipped + QStringLiteral(".fresh");
    QString error;
    if (!RestoreDefaultDataBase(fresh, &error))
        return Fail(error), 1;
    if (QFileInfo::exists(shipped) && ReadAll(shipped) == ReadAll(fresh)) {
        QFile::remove(fresh);
        return 0;
    }
    QFile::remove(shipped);
    if (!QFile::rename(fresh, shipped))
        return Fail(QStringLiteral("не удалось записать ") + shipped), 1;
    return LayIntoProgramFolder(shipped, folder) ? 0 : 1;
}
