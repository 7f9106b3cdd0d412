// The page's two-view drawing of a plywood box on cleats: the side view above the end view,
// each composed at full size from the family's report pictures and scaled into its half of
// the 366 x 732 picture. A view whose base bitmap cannot be read stays white and says so.
#pragma once

#include "BoxRecordI2.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class PreviewI2 {
public:
    static constexpr int ViewSize = 366;

    // appPath: the program folder the "Report/I-2" pictures lie under; canvas: the previous
    // drawing, whose memory the new one may reuse.
    explicit PreviewI2(const QString& appPath, QImage canvas = {});

    // Draws both views of BD.
    void Draw(const I2::TMinBoxData& BD);

    const QImage& Image() const { return FImage; }
    // The files of the upper view, then of the lower view, base bitmap first.
    const QList<QStringList>& Files() const { return FFiles; }

private:
    // Composes one view and draws it at (0, top); false when its base bitmap is missing.
    bool DrawView(const QStringList& overlays, int top);

    QString FAppPath;
    QImage FImage;
    QList<QStringList> FFiles;
};
