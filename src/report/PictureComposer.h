// Composes one drawing view of a print sheet or a page preview: the base bitmap of a report
// picture folder with the chosen overlays laid over it in order.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class TReport;

class PictureComposer {
public:
    // folder is relative to the program folder, e.g. "Report/I-1".
    PictureComposer(const QString& appPath, const QString& folder);
    // Composes a smaller picture: the base takes the size it has within `size` (by `mode`)
    // and every layer is scaled smoothly by the same factors before it is laid on, so a
    // page preview blends a ninth of the pixels of the print size. Scaled files are cached.
    PictureComposer(const QString& appPath, const QString& folder, QSize size,
                    Qt::AspectRatioMode mode);

    // Starts from the folder's base bitmap; false (and an empty picture) when it cannot be read.
    bool Start(const QString& baseFile = QStringLiteral("Front.bmp"));
    // Lays the overlay over the picture at (0, 0). One that is missing or cannot be read
    // draws nothing and is kept among the unreadable ones; the file is listed either way: it
    // is what the design asked for.
    void Overlay(const QString& file);
    // Gives the picture to the report's picture object `name` and notes there every overlay
    // that could not be read, so the sheet goes out without it but the user is told; false
    // when the template holds no such object.
    bool PlaceInto(TReport& report, const QString& name) const;

    const QImage& Image() const { return FImage; }

    // A white RGB32 picture of width x height for a page drawing, drawn in the memory of
    // reuse (the previous drawing) when it has that size and format and nobody else holds
    // it: a drawing redone after every calculation then allocates nothing.
    static QImage WhiteCanvas(QImage reuse, int width, int height);
    // The files composed so far, base first, relative to the program folder.
    const QStringList& Files() const { return FFiles; }

private:
    QImage Load(const QString& relative) const;

    QString FAppPath;
    QString FFolder;
    QSize FSize;
    Qt::AspectRatioMode FMode = Qt::IgnoreAspectRatio;
    double FScaleX = 1.0;
    double FScaleY = 1.0;
    QImage FImage;
    QStringList FFiles;
    // The overlays that were missing or could not be read, relative to the program folder.
    QStringList FUnreadable;
};
