// The two-view drawing of a board panel box on its input page: the side view above the end
// view, each composed from the type's picture folder and scaled into a 366 x 366 square.
#pragma once

#include "BoxRecordI1.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class PreviewI1 {
public:
    static constexpr int ViewSize = 366;

    // canvas: the previous drawing, whose memory the new one may reuse.
    PreviewI1(const QString& appPath, const I1::TMinBoxData& BD, QImage canvas = {});

    // Draws the side view at the top and the end view below it into a fresh white picture.
    // A view whose base picture cannot be read is reported and left blank; the other is
    // still drawn.
    void Draw();

    const QImage& Image() const { return FImage; }
    // The files of the side view, then those of the end view, base picture first.
    const QList<QStringList>& Files() const { return FFiles; }

private:
    // Composes one view and draws it at y; false when its base picture could not be read.
    bool DrawView(const QStringList& layers, int y);

    QString FAppPath;
    const I1::TMinBoxData& FData;
    QImage FImage;
    QList<QStringList> FFiles;
};
