// Draws the pictures of the print sheets and the drawing previews into a program folder, and
// writes the sheet templates whose dimension memos sit on the drawings' dimension lines:
//
//     drevar_report_art APP_DIR              ->  APP_DIR/Report/<folder>/Front.bmp, *.png
//     drevar_report_art --templates DIR      ->  DIR/I1.fr3, I3.fr3, I2.fr3, I4.fr3
//
// The drawings are made of straight lines and flat fills with fixed coordinates, so every run
// gives the same files.
#include "Folders.h"
#include "SheetTemplates.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

QList<art::ArtFolder> DrawFolders() {
    return {art::DrawBoardBoxFolder(false), art::DrawBoardBoxFolder(true),
            art::DrawFramedBoxFolder(), art::DrawPanelBoxFolder()};
}

bool Consistent(const QList<art::ArtFolder>& folders) {
    bool ok = true;
    for (const art::ArtFolder& f : folders)
        for (const QString& conflict : f.Conflicts()) {
            std::fprintf(stderr, "%s: a dimension figure placed twice: %s\n",
                         qUtf8Printable(f.Name()), qUtf8Printable(conflict));
            ok = false;
        }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool templates = args.size() == 2 && args[0] == QLatin1String("--templates");
    if (!(args.size() == 1 || templates)) {
        std::fprintf(stderr, "usage: drevar_report_art APP_DIR | --templates DIR\n");
        return 1;
    }
    const QList<art::ArtFolder> folders = DrawFolders();
    if (!Consistent(folders))
        return 1;
    if (templates) {
        QString error;
        if (!art::WriteTemplates(folders, args[1], &error)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(error));
            return 1;
        }
        return 0;
    }
    for (const art::ArtFolder& f : folders) {
        QString failed;
        if (!f.Save(args[0] + "/Report/" + f.Name(), &failed)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(failed));
            return 1;
        }
    }
    return 0;
}
