// Writes the gallery pictures of the eleven box types into a Data folder:
//   drevar_icongen DATA_DIR   ->  DATA_DIR/<BID>/64.ico, 32.ico, 300.png
#include "CrateDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Falls back to the offscreen platform only when the variable is unset or empty, so the tool
    // runs without a display; an explicit setting is kept. This must happen before QGuiApplication
    // is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because QGuiApplication removes Qt's own options
    // from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drevar_icongen DATA_DIR\n");
        return 1;
    }
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    const QStringList bids = {"I-1", "I-2", "I-3",    "I-4",    "II-1", "III",
                              "IV",  "VI",  "VIII-1", "VIII-2", "VII-1"};
    for (const QString& bid : bids) {
        const QString folder = dataDir + QLatin1Char('/') + bid;
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qUtf8Printable(folder));
            return 1;
        }
        // The && chain stops at the first failed save, and the tool exits. Pictures already
        // written stay on disk.
        const bool ok = DrawCrate(bid, 64, false).save(folder + "/64.ico", "ICO") &&
                        DrawCrate(bid, 32, false).save(folder + "/32.ico", "ICO") &&
                        DrawCrate(bid, 300, true).save(folder + "/300.png", "PNG");
        if (!ok) {
            std::fprintf(stderr, "cannot write the pictures of %s\n", qUtf8Printable(bid));
            return 1;
        }
    }
    return 0;
}
