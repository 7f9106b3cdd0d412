#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

namespace testsupport {

QString MakeScratchDir(const QString& prefix) {
    QString path = QDir::tempPath() + "/drevar-test-" + prefix + "-" +
                   QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    return path + "/";
}

} // namespace testsupport
