// One report picture being drawn: a transparent square of the base bitmap's size with the
// drawing vocabulary of the workshop sheets (outlines, boards, bands, dashed tape, dimension
// lines with arrows, view arrows). Dimension lines record where their figure belongs, so the
// sheet templates put the memos exactly there.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QMap>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace art {

// Every base bitmap and overlay of a picture folder is this many pixels square.
constexpr int Size = 1098;

// Where the figure of a dimension goes: a point on its line and on which side of it the text
// sits: above a horizontal line, left of a vertical one (read bottom to top), or, for a
// dimension too short to carry it, level and to the right of the point.
enum class Side { Above, Left, Right };
struct Anchor {
    QPointF at;
    Side side = Side::Above;
};
using Anchors = QMap<QString, Anchor>;

// Colours of the drawings: dark lines, light material tints.
namespace ink {
const QColor Line(0x1E, 0x1E, 0x1E);
const QColor Wood(0xF4, 0xE6, 0xCE);
const QColor Cleat(0xE6, 0xCD, 0xA6);
const QColor Belt(0xD4, 0xAE, 0x7C);
const QColor Timber(0xDD, 0xC0, 0x92);
const QColor Sheet(0xF7, 0xEF, 0xDF);
const QColor Gap(0x6B, 0x55, 0x3D);
const QColor Steel(0x8E, 0x9C, 0xAC);
} // namespace ink

// Line widths in pixels: outlines, board joints and dimension lines.
constexpr qreal Thick = 4;
constexpr qreal PreviewThick = 6;
constexpr qreal Thin = 2;

class ArtCanvas {
public:
    ArtCanvas();
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    QPainter& Painter() { return FPainter; }
    // Finishes painting and hands out the picture.
    QImage Finish();

    // Outline strokes of this picture (preview pictures draw bolder ones).
    void SetStroke(qreal width) { FStroke = width; }
    qreal Stroke() const { return FStroke; }

    // A part seen from outside: filled, outlined.
    void Part(const QRectF& r, const QColor& fill);
    void Part(const QPolygonF& p, const QColor& fill);
    // A part whose face lets what lies under it show through (light fill).
    void GlassPart(const QRectF& r, const QColor& fill, int alpha = 110);
    void GlassPart(const QPolygonF& p, const QColor& fill, int alpha = 110);
    void Outline(const QRectF& r);
    // Joints between boards inside r: n boards stacked (horizontal joints) or side by side.
    void HorizontalJoints(const QRectF& r, int boards);
    void VerticalJoints(const QRectF& r, int boards);
    // A dark gap strip between slatted boards.
    void GapStrip(const QRectF& r);
    // A straight brace of width w from a to b, clipped to `bay`.
    void Brace(const QPointF& a, const QPointF& b, qreal w, const QRectF& bay, int alpha = 255);
    // Steel tape: a translucent band with dashed edges.
    void Tape(const QRectF& r);
    // Hidden edges (dashed) and axes (dash-dot).
    void Hidden(const QLineF& l);
    void HiddenRect(const QRectF& r);
    void Axis(const QLineF& l);
    // Section hatching of r at 45 degrees.
    void Hatch(const QRectF& r, qreal step = 18);

    // Dimension between x1 and x2 on the line y; the extension lines start at fromY1 / fromY2.
    // The figure's place is recorded under `label`.
    void DimH(qreal x1, qreal x2, qreal y, qreal fromY1, qreal fromY2, const QString& label);
    // Dimension between y1 and y2 on the line x; extension lines from fromX1 / fromX2.
    // labelY, when given, fixes the figure's height (variants of one drawing share it).
    void DimV(qreal y1, qreal y2, qreal x, qreal fromX1, qreal fromX2, const QString& label,
              qreal labelY = -1, Side side = Side::Left);
    // A view arrow pointing at `tip` from the given direction, with its letter.
    void ViewArrow(const QPointF& tip, const QPointF& from, const QString& letter);

    const Anchors& Labels() const { return FLabels; }

private:
    void Arrow(const QPointF& tip, const QPointF& towards);
    void Extension(const QPointF& from, const QPointF& to);

    QImage FImage;
    QPainter FPainter;
    qreal FStroke = Thick;
    Anchors FLabels;
};

} // namespace art
