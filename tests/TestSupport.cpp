#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

namespace testsupport {

namespace {

// Scratch folders go when the test process ends (set DREVAR_KEEP_SCRATCH to look at them):
// test runs repeated all day would otherwise fill the disk.
struct ScratchFolders {
    QStringList paths;
    ~ScratchFolders() {
        if (qEnvironmentVariableIsSet("DREVAR_KEEP_SCRATCH"))
            return;
        for (const QString& path : paths)
            QDir(path).removeRecursively();
    }
};

ScratchFolders& Folders() {
    static ScratchFolders folders;
    return folders;
}

} // namespace

QString MakeScratchDir(const QString& prefix) {
    QString path = QDir::tempPath() + "/drevar-test-" + prefix + "-" +
                   QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    Folders().paths << path;
    return path + "/";
}

} // namespace testsupport
