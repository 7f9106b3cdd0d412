// drevar-calc: one box calculation without the window.
#include "cli/CalcOptions.h"
#include "cli/CalcRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

// Drawing a sheet to files needs fonts and painting, hence a GUI application, always on the
// offscreen platform: the calculator shows no window, so it never needs a display (a DISPLAY
// naming no server would end the process). The plain calculation starts without one, as
// quickly as ever.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    if (!CalcOptions::AsksForSheetFiles(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::puts(qUtf8Printable(CalcOptions::Usage()));
        return 0;
    }
    CalcOptions options;
    QString error;
    if (!CalcOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "drevar-calc: %s\n%s\n", qUtf8Printable(error),
                     qUtf8Printable(CalcOptions::Usage()));
        return CalcRunner::BadArguments;
    }
    CalcRunner runner(QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/');
    QByteArray out;
    const int code = runner.Run(options, out, error);
    std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
    if (code != CalcRunner::Ok)
        std::fprintf(stderr, "drevar-calc: %s\n", qUtf8Printable(error));
    return code;
}
