// Composes one drawing view of a print sheet or a page preview: the base bitmap of a report
// picture folder with the chosen overlays laid over it in order.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class PictureComposer {
public:
    // folder is relative to the program folder, e.g. "Report/I-1".
    PictureComposer(const QString& appPath, const QString& folder);

    // Starts from the folder's base bitmap; false (and an empty picture) when it cannot be read.
    bool Start(const QString& baseFile = QStringLiteral("Front.bmp"));
    // Lays the overlay over the picture at (0, 0); one that cannot be read draws nothing.
    // The file is listed either way: it is what the design asked for.
    void Overlay(const QString& file);

    const QImage& Image() const { return FImage; }
    // The files composed so far, base first, relative to the program folder.
    const QStringList& Files() const { return FFiles; }

private:
    QString FAppPath;
    QString FFolder;
    QImage FImage;
    QStringList FFiles;
};
