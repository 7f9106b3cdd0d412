// Draws the pictures of the print sheets and the drawing previews into a program folder, and
// writes the sheet templates whose dimension memos sit on the drawings' dimension lines:
//
//     drevar_report_art [APP_DIR] [--templates DIR]
//         APP_DIR/Report/<folder>/Front.bmp, *.png;  DIR/I1.fr3, I3.fr3, I2.fr3, I4.fr3
//
// The drawings are made of straight lines and flat fills with fixed coordinates, so every run
// gives the same files.
#include "Folders.h"
#include "SheetTemplates.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

QList<art::ArtFolder> DrawFolders(const QString& reportDir) {
    return {art::DrawBoardBoxFolder(false, reportDir), art::DrawBoardBoxFolder(true, reportDir),
            art::DrawFramedBoxFolder(reportDir), art::DrawPanelBoxFolder(reportDir)};
}

bool Consistent(const QList<art::ArtFolder>& folders) {
    bool ok = true;
    for (const art::ArtFolder& f : folders) {
        for (const QString& failed : f.Failed()) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(failed));
            ok = false;
        }
        for (const QString& conflict : f.Conflicts()) {
            std::fprintf(stderr, "%s: a dimension figure placed twice: %s\n",
                         qUtf8Printable(f.Name()), qUtf8Printable(conflict));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString templateDir;
    if (const int at = args.indexOf(QStringLiteral("--templates"));
        at >= 0 && at + 1 < args.size()) {
        templateDir = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() > 1 || (args.isEmpty() && templateDir.isEmpty())) {
        std::fprintf(stderr, "usage: drevar_report_art [APP_DIR] [--templates DIR]\n");
        return 1;
    }
    const QList<art::ArtFolder> folders =
        DrawFolders(args.isEmpty() ? QString() : args[0] + QStringLiteral("/Report"));
    if (!Consistent(folders))
        return 1;
    QString error;
    if (!templateDir.isEmpty() && !art::WriteTemplates(folders, templateDir, &error)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}
