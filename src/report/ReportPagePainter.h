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

    // Whether the text of a memo or fixed text fits its rectangle at its own size, every line
    // whole (needs a QGuiApplication for the fonts).
    static bool TextFits(const ReportObject& object);
    // The size in points the text is written at: its own, or for a text marked to fit that
    // does not, the largest of the smaller steps down to half its size at which it fits.
    static double WrittenSizePt(const ReportObject& object);

private:
    static void PaintObject(const ReportObject& object, QPainter& painter);
    static void PaintText(const ReportObject& object, QPainter& painter);
    static bool FitsAt(const ReportObject& object, double sizePt, QPainter& painter);
    static double WrittenSizePt(const ReportObject& object, QPainter& painter);
    static void PaintPicture(const ReportObject& object, QPainter& painter);
    static void PaintBorder(const QRectF& rect, double widthMm, QPainter& painter);
    static void SetPen(double widthMm, QPainter& painter);
};
