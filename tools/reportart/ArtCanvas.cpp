/*
 * Implements ArtCanvas's drawing primitives on a transparent Size × Size image with one QPainter.
 * The painter is begun in the constructor and ended by Finish or the destructor. Every primitive
 * sets its own pen and brush, so calls can come in any order. Parts use the adjustable FStroke
 * width; joints and dimension lines use the fixed Thin width. DimH and DimV draw extension lines,
 * a dimension line and arrowheads, then record the figure's anchor in FLabels under its label; a
 * repeated label replaces the earlier anchor.
 */
#include "ArtCanvas.h"

#include <QFont>
#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

constexpr qreal ArrowLength = 30;
constexpr qreal ArrowHalfWidth = 6;
// Extension lines run this far past their dimension line.
constexpr qreal Overshoot = 14;
// A gap between the drawing and the start of an extension line.
constexpr qreal ExtensionGap = 6;

} // namespace

// FImage is declared before FPainter, so it is already built when begin is called on it.
ArtCanvas::ArtCanvas() : FImage(Size, Size, QImage::Format_ARGB32_Premultiplied) {
    FImage.fill(Qt::transparent);
    FPainter.begin(&FImage);
    FPainter.setRenderHint(QPainter::Antialiasing);
}

ArtCanvas::~ArtCanvas() {
    if (FPainter.isActive())
        FPainter.end();
}

// Ending the painter flushes all painting into FImage before it is copied out; after this, drawing
// calls go to an inactive painter.
QImage ArtCanvas::Finish() {
    if (FPainter.isActive())
        FPainter.end();
    return FImage;
}

void ArtCanvas::Part(const QRectF& r, const QColor& fill) {
    Part(QPolygonF(r), fill);
}

void ArtCanvas::Part(const QPolygonF& p, const QColor& fill) {
    // Square caps and miter joins keep the outline corners sharp.
    FPainter.setPen(QPen(ink::Line, FStroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    FPainter.setBrush(fill);
    FPainter.drawPolygon(p);
}

void ArtCanvas::GlassPart(const QRectF& r, const QColor& fill, int alpha) {
    GlassPart(QPolygonF(r), fill, alpha);
}

void ArtCanvas::GlassPart(const QPolygonF& p, const QColor& fill, int alpha) {
    // Only the fill gets the alpha (0–255); the outline stays opaque ink::Line.
    QColor c = fill;
    c.setAlpha(alpha);
    Part(p, c);
}

void ArtCanvas::Outline(const QRectF& r) {
    FPainter.setPen(QPen(ink::Line, FStroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(r);
}

void ArtCanvas::HorizontalJoints(const QRectF& r, int boards) {
    FPainter.setPen(QPen(ink::Line, Thin));
    // n boards give n − 1 joints at equal fractions; n ≤ 1 draws none. Example: a height of 366
    // with 5 boards puts joints every 73.2 px.
    for (int i = 1; i < boards; ++i) {
        const qreal y = r.top() + r.height() * i / boards;
        FPainter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void ArtCanvas::VerticalJoints(const QRectF& r, int boards) {
    FPainter.setPen(QPen(ink::Line, Thin));
    for (int i = 1; i < boards; ++i) {
        const qreal x = r.left() + r.width() * i / boards;
        FPainter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
}

void ArtCanvas::GapStrip(const QRectF& r) {
    FPainter.setPen(QPen(ink::Line, Thin));
    FPainter.setBrush(ink::Gap);
    FPainter.drawRect(r);
}

void ArtCanvas::Brace(const QPointF& a, const QPointF& b, qreal w, const QRectF& bay, int alpha) {
    const QLineF axis(a, b);
    // n is the perpendicular at half the width. d pushes each end a full width further along the
    // axis, so clipping to the bay cuts the ends along its edges. Example: a = (0,100), b =
    // (100,0), w = 34 gives n ≈ (12.0, 12.0) and d ≈ (24.0, −24.0).
    const QPointF n = QPointF(-axis.dy(), axis.dx()) / axis.length() * (w / 2);
    // Long enough to reach the corners of the bay, then clipped to it.
    const QPointF d = (b - a) / axis.length() * w;
    QPolygonF band({a - d + n, b + d + n, b + d - n, a - d - n});
    QPainterPath path;
    path.addPolygon(band);
    path.closeSubpath();
    QPainterPath clip;
    clip.addRect(bay);
    // The clip edges become part of the outline, so the brace is stroked along the bay's sides
    // too.
    const QPainterPath shape = path.intersected(clip);
    QColor fill = ink::Cleat;
    fill.setAlpha(alpha);
    FPainter.setPen(QPen(ink::Line, FStroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    FPainter.setBrush(fill);
    FPainter.drawPath(shape);
}

void ArtCanvas::Tape(const QRectF& r) {
    QColor fill = ink::Steel;
    fill.setAlpha(120);
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(fill);
    FPainter.drawRect(r);
    // Dash lengths are in multiples of the pen width: at 3 px, {8, 5} gives 24 px dashes with 15
    // px gaps.
    QPen pen(ink::Line, Thin * 1.5, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({8, 5});
    FPainter.setPen(pen);
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(r);
    // The tape's middle line, dashed more finely, marks it as metal.
    QPen mid(ink::Line, Thin, Qt::CustomDashLine, Qt::FlatCap);
    mid.setDashPattern({3, 4});
    FPainter.setPen(mid);
    // The centre line runs along the longer side; a square gets a horizontal one.
    if (r.width() < r.height())
        FPainter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    else
        FPainter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void ArtCanvas::Hidden(const QLineF& l) {
    QPen pen(ink::Line, Thin, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({7, 5});
    FPainter.setPen(pen);
    FPainter.drawLine(l);
}

void ArtCanvas::HiddenRect(const QRectF& r) {
    Hidden(QLineF(r.topLeft(), r.topRight()));
    Hidden(QLineF(r.topRight(), r.bottomRight()));
    Hidden(QLineF(r.bottomRight(), r.bottomLeft()));
    Hidden(QLineF(r.bottomLeft(), r.topLeft()));
}

void ArtCanvas::Axis(const QLineF& l) {
    QPen pen(ink::Line, Thin * 0.75, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({16, 4, 2, 4});
    FPainter.setPen(pen);
    FPainter.drawLine(l);
}

void ArtCanvas::Hatch(const QRectF& r, qreal step) {
    FPainter.save();
    FPainter.setClipRect(r);
    FPainter.setPen(QPen(ink::Line, Thin * 0.75));
    // Lines rise at 45° to the right and step along the bottom edge. Starting at −height lets the
    // first lines still cross the lower-left corner; the clip trims every overshoot, and restore
    // drops the clip.
    for (qreal s = -r.height(); s < r.width(); s += step)
        FPainter.drawLine(QPointF(r.left() + s, r.bottom()),
                          QPointF(r.left() + s + r.height(), r.top()));
    FPainter.restore();
}

// base lies ArrowLength from tip in the direction of `towards`, and n widens it by ArrowHalfWidth
// on each side: a solid triangle 30 long and 12 wide, pointing at tip.
void ArtCanvas::Arrow(const QPointF& tip, const QPointF& towards) {
    QLineF back(tip, towards);
    back.setLength(ArrowLength);
    const QPointF base = back.p2();
    const QPointF n = QPointF(-(base - tip).y(), (base - tip).x()) / ArrowLength * ArrowHalfWidth;
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(ink::Line);
    FPainter.drawPolygon(QPolygonF({tip, base + n, base - n}));
}

// The line starts ExtensionGap away from the drawing and runs Overshoot past the dimension line.
// Example: from y 740 to y 880 draws 746 to 894. A distance of 6 or less draws nothing.
void ArtCanvas::Extension(const QPointF& from, const QPointF& to) {
    QLineF l(from, to);
    const qreal length = l.length();
    if (length <= ExtensionGap)
        return;
    QLineF run(l.pointAt(ExtensionGap / length), to);
    run.setLength(run.length() + Overshoot);
    FPainter.setPen(QPen(ink::Line, Thin));
    FPainter.drawLine(run);
}

void ArtCanvas::DimH(qreal x1, qreal x2, qreal y, qreal fromY1, qreal fromY2,
                     const QString& label) {
    if (x1 > x2)
        std::swap(x1, x2);
    Extension(QPointF(x1, fromY1), QPointF(x1, y));
    Extension(QPointF(x2, fromY2), QPointF(x2, y));
    FPainter.setPen(QPen(ink::Line, Thin));
    // Inside means longer than 78 px. Then the arrows sit between the extension lines, pointing
    // out at them. Otherwise the line runs 60 px past both ends, and `towards` just outside each
    // end puts the triangle outside, pointing in.
    const bool inside = x2 - x1 > 2.6 * ArrowLength;
    if (inside) {
        FPainter.drawLine(QPointF(x1, y), QPointF(x2, y));
        Arrow(QPointF(x1, y), QPointF(x2, y));
        Arrow(QPointF(x2, y), QPointF(x1, y));
    } else {
        // Too short for arrows inside: they point in from outside.
        FPainter.drawLine(QPointF(x1 - 2 * ArrowLength, y), QPointF(x2 + 2 * ArrowLength, y));
        Arrow(QPointF(x1, y), QPointF(x1 - 1, y));
        Arrow(QPointF(x2, y), QPointF(x2 + 1, y));
    }
    // The figure goes at the midpoint, above the line.
    FLabels.insert(label, Anchor{QPointF((x1 + x2) / 2, y), Side::Above});
}

void ArtCanvas::DimV(qreal y1, qreal y2, qreal x, qreal fromX1, qreal fromX2, const QString& label,
                     qreal labelY, Side side) {
    if (y1 > y2)
        std::swap(y1, y2);
    Extension(QPointF(fromX1, y1), QPointF(x, y1));
    Extension(QPointF(fromX2, y2), QPointF(x, y2));
    FPainter.setPen(QPen(ink::Line, Thin));
    const bool inside = y2 - y1 > 2.6 * ArrowLength;
    if (inside) {
        FPainter.drawLine(QPointF(x, y1), QPointF(x, y2));
        Arrow(QPointF(x, y1), QPointF(x, y2));
        Arrow(QPointF(x, y2), QPointF(x, y1));
    } else {
        FPainter.drawLine(QPointF(x, y1 - 2 * ArrowLength), QPointF(x, y2 + 2 * ArrowLength));
        Arrow(QPointF(x, y1), QPointF(x, y1 - 1));
        Arrow(QPointF(x, y2), QPointF(x, y2 + 1));
    }
    // A negative labelY means the midpoint; any value of 0 or more is used as given.
    FLabels.insert(label, Anchor{QPointF(x, labelY >= 0 ? labelY : (y1 + y2) / 2), side});
}

void ArtCanvas::ViewArrow(const QPointF& tip, const QPointF& from, const QString& letter) {
    FPainter.setPen(QPen(ink::Line, Thick, Qt::SolidLine, Qt::FlatCap));
    QLineF shaft(from, tip);
    // The shaft stops 36 px short of tip, so its thick flat end stays inside the 48 px head.
    shaft.setLength(shaft.length() - ArrowLength * 1.2);
    FPainter.drawLine(shaft);
    QLineF back(tip, from);
    back.setLength(ArrowLength * 1.6);
    const QPointF base = back.p2();
    // The head is 48 px long and 22 px wide.
    const QPointF n = QPointF(-(base - tip).y(), (base - tip).x()) / back.length() * 11;
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(ink::Line);
    FPainter.drawPolygon(QPolygonF({tip, base + n, base - n}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(54);
    FPainter.setFont(font);
    FPainter.setPen(ink::Line);
    const QPointF mid = (from + tip) / 2;
    // An 80 × 64 box whose centre sits 44 px above the shaft's midpoint.
    const QRectF box(mid.x() - 40, mid.y() - 76, 80, 64);
    FPainter.drawText(box, Qt::AlignCenter, letter);
}

} // namespace art
