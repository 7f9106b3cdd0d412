#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void InitQt(int* argc, char*** argv) {
    // QCoreApplication keeps a reference to argc: give it one that outlives main, and
    // never destroy the object (libFuzzer leaves through exit()).
    static int appArgc = 1;
    static char* appArgv[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(appArgc, appArgv);
}

const QString& ScratchAppPath() {
    static QTemporaryDir dir(QStringLiteral("/tmp/drevar-fuzz-XXXXXX"));
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

void Require(const QString& problem) {
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "broken rule: %s\n", problem.toUtf8().constData());
    std::abort();
}

} // namespace fuzzsupport
