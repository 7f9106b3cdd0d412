// The two-view drawing of a family I-4 box on its input page: the side view above the end
// view, each composed from the family's drawings and scaled to the preview's width.
#pragma once

#include "BoxRecordI4.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class PreviewI4 {
public:
    static constexpr int ViewSize = 366;

    // canvas: the previous drawing, whose memory the new one may reuse.
    PreviewI4(const QString& appPath, const I4::TMinBoxData& BD, I4::TBoxType type,
              QImage canvas = {});

    // Draws both views; on a view that cannot be drawn tells the user and stops, keeping
    // what was drawn so far. False when a view failed.
    bool Draw();

    const QImage& Image() const { return FImage; }
    // The files of each view drawn, base first: the side view's, then the end view's.
    const QList<QStringList>& Files() const { return FFiles; }

private:
    bool DrawView(int index, const QStringList& overlays);

    QString FAppPath;
    const I4::TMinBoxData& FBD;
    I4::TBoxType FType;
    QImage FImage;
    QList<QStringList> FFiles;
};
