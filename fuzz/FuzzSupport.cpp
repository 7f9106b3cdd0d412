#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// The sanitizer's defaults for every fuzz program (ASAN_OPTIONS still overrides them). Freed
// memory waits in a quarantine of 32 MB instead of 256 MB before it is reused: a use after
// free within the last 32 MB freed is still caught, and the programs stop touching fresh pages
// on every allocation, which made them several times slower.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

// The system's font configuration library, which Qt asks for fonts as text is laid out,
// drops patterns it no longer points to; those are its leaks, not the program's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace fuzzsupport {

void InitQt(int* argc, char*** argv) {
    // QCoreApplication keeps a reference to argc: give it one that outlives main, and
    // never destroy the object (libFuzzer leaves through exit()).
    static int appArgc = 1;
    static char* appArgv[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(appArgc, appArgv);
}

void InitGuiQt(int* argc, char*** argv) {
    static int appArgc = 1;
    static char* appArgv[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QGuiApplication(appArgc, appArgv);
}

const QString& ScratchAppPath() {
    // A memory-backed folder, where there is one, keeps the programs that rewrite their
    // settings files for every input off the disk.
    static const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm")
                                    : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/drevar-fuzz-XXXXXX"));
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
