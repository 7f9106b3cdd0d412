// Draws one page of a sheet with QPainter onto any device: the preview, a printer, a PDF
// writer or a picture. Texts are drawn as text (they stay vector and selectable in a PDF);
// their layout is the same on every device, only the scale differs.
#pragma once

#include "report/ReportDocument.h"

class QPainter;

class ReportPagePainter {
public:
    // Draws `page` scaled into `target` (device units of the painter).
    static void Paint(const ReportPage& page, QPainter& painter, const QRectF& target);

    // The rectangle a picture of `pictureSize` takes inside `box`: as large as fits with its
    // proportions kept, centred.
    static QRectF FitPicture(const QSizeF& pictureSize, const QRectF& box);

private:
    static void PaintObject(const ReportObject& object, QPainter& painter);
    static void PaintText(const ReportObject& object, QPainter& painter);
    static void PaintPicture(const ReportObject& object, QPainter& painter);
    static void PaintBorder(const QRectF& rect, double widthMm, QPainter& painter);
    static void SetPen(double widthMm, QPainter& painter);
};
