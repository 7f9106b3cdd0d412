#include "report/ReportPagePainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextOption>

namespace {

// Texts are laid out in units of 1/TextUnitsPerMm mm, so that the font engine works at sizes
// of tens of pixels whatever the device, and lines break at the same words everywhere.
constexpr double TextUnitsPerMm = 20;
constexpr double MmPerPoint = 25.4 / 72;
// A fitting text is made smaller in steps of 5 %, down to half its size at most (below that it
// is cut like any other text).
constexpr double FitStep = 0.95;
constexpr double MinFitShare = 0.5;

QString TextLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

QFont TextFont(const ReportTextStyle& style, const QPainter& painter) {
    QFont font(style.Font);
    // The device turns points into its own pixels by its resolution; undo that so the size
    // is in text units.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    font.setPointSizeF(style.SizePt * MmPerPoint * TextUnitsPerMm * 72.0 / (dpi > 0 ? dpi : 72));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// The text's writing area in text units: the rectangle (turned for a rotated text) less its
// padding, its origin at the rectangle's corner where the first line starts.
QRectF TextArea(const ReportObject& object) {
    QSizeF box = object.RectMm.size();
    if (object.Style.Rotate == 90)
        box.transpose();
    const double padding = object.Style.PaddingMm * TextUnitsPerMm;
    return QRectF(QPointF(0, 0), box * TextUnitsPerMm)
        .adjusted(padding, padding, -padding, -padding);
}

QTextOption TextOption(const ReportTextStyle& style) {
    QTextOption option(style.HAlign | style.VAlign);
    option.setWrapMode(style.Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    return option;
}

} // namespace

void ReportPagePainter::Paint(const ReportPage& page, QPainter& painter, const QRectF& target) {
    if (page.SizeMm.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / page.SizeMm.width(), target.height() / page.SizeMm.height());
    painter.setClipRect(QRectF(QPointF(0, 0), page.SizeMm), Qt::IntersectClip);
    for (const ReportObject& object : page.Objects)
        PaintObject(object, painter);
    painter.restore();
}

void ReportPagePainter::PaintObject(const ReportObject& object, QPainter& painter) {
    switch (object.Kind) {
    case ReportObjectKind::Memo:
    case ReportObjectKind::Text:
        PaintText(object, painter);
        PaintBorder(object.RectMm, object.BorderMm, painter);
        break;
    case ReportObjectKind::Picture:
        PaintPicture(object, painter);
        PaintBorder(object.RectMm, object.BorderMm, painter);
        break;
    case ReportObjectKind::Line:
        SetPen(object.WidthMm, painter);
        painter.drawLine(object.LineMm);
        break;
    case ReportObjectKind::Frame:
        SetPen(object.WidthMm, painter);
        painter.drawRect(object.RectMm);
        break;
    }
}

void ReportPagePainter::SetPen(double widthMm, QPainter& painter) {
    QPen pen(Qt::black, widthMm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (widthMm <= 0)
        pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

void ReportPagePainter::PaintBorder(const QRectF& rect, double widthMm, QPainter& painter) {
    if (widthMm <= 0)
        return;
    SetPen(widthMm, painter);
    painter.drawRect(rect);
}

void ReportPagePainter::PaintText(const ReportObject& object, QPainter& painter) {
    const ReportTextStyle& style = object.Style;
    if (object.Text.isEmpty() || object.RectMm.isEmpty())
        return;
    painter.save();
    painter.setClipRect(object.RectMm, Qt::IntersectClip);
    // The text's own frame: origin at its first line's start, x along the text.
    if (style.Rotate == 90) {
        painter.translate(object.RectMm.bottomLeft());
        painter.rotate(-90);
    } else {
        painter.translate(object.RectMm.topLeft());
    }
    painter.scale(1 / TextUnitsPerMm, 1 / TextUnitsPerMm);
    ReportTextStyle written = style;
    written.SizePt = WrittenSizePt(object, painter);
    painter.setFont(TextFont(written, painter));
    painter.setPen(Qt::black);
    painter.drawText(TextArea(object), TextLines(object.Text), TextOption(style));
    painter.restore();
}

bool ReportPagePainter::FitsAt(const ReportObject& object, double sizePt, QPainter& painter) {
    ReportTextStyle style = object.Style;
    style.SizePt = sizePt;
    painter.setFont(TextFont(style, painter));
    const QRectF area = TextArea(object);
    const QRectF used =
        painter.boundingRect(area, TextLines(object.Text), TextOption(object.Style));
    // A hundredth of a millimetre for the rounding of the font engine.
    const double slack = 0.01 * TextUnitsPerMm;
    return used.width() <= area.width() + slack && used.height() <= area.height() + slack;
}

double ReportPagePainter::WrittenSizePt(const ReportObject& object, QPainter& painter) {
    const double size = object.Style.SizePt;
    if (!object.Style.Fit || object.Text.isEmpty() || FitsAt(object, size, painter))
        return size;
    const double smallest = size * MinFitShare;
    double tried = size;
    while (tried * FitStep >= smallest) {
        tried *= FitStep;
        if (FitsAt(object, tried, painter))
            return tried;
    }
    return smallest;
}

bool ReportPagePainter::TextFits(const ReportObject& object) {
    if (object.Text.isEmpty())
        return true;
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    return FitsAt(object, object.Style.SizePt, painter);
}

double ReportPagePainter::WrittenSizePt(const ReportObject& object) {
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    return WrittenSizePt(object, painter);
}

QRectF ReportPagePainter::FitPicture(const QSizeF& pictureSize, const QRectF& box) {
    if (pictureSize.isEmpty() || box.isEmpty())
        return {};
    const QSizeF size = pictureSize.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(box.center());
    return fitted;
}

void ReportPagePainter::PaintPicture(const ReportObject& object, QPainter& painter) {
    const QRectF fitted = FitPicture(object.Picture.size(), object.RectMm);
    if (fitted.isEmpty())
        return;
    const QPaintEngine* engine = painter.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    if (raster && painter.transform().type() <= QTransform::TxScale) {
        // On a picture a smooth scaling to the device's pixels first: drawing a large picture
        // much smaller in one step would drop pixels and show jagged lines.
        const QRectF device = painter.transform().mapRect(fitted);
        const QSize pixels = device.size().toSize();
        if (!pixels.isEmpty() && pixels != object.Picture.size()) {
            const QImage scaled =
                object.Picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(fitted, scaled);
            return;
        }
    }
    // Printers and PDF get the picture at full resolution.
    painter.drawImage(fitted, object.Picture);
}
