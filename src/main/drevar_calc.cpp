// drevar-calc: one box calculation without the window.
#include "cli/CalcOptions.h"
#include "cli/CalcRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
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
