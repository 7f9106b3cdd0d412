/*
 * Draws the window's command icons in code instead of loading image files. Each name maps to a
 * lambda in the Drawings table that paints on a 32-unit grid with the shared colours and the Pens
 * pair, and Render scales a painter so that grid fills a square pixmap of the asked side.
 * CommandIcon wraps a name in a DrawnIconEngine, which calls Render only when Qt asks for a
 * pixmap, caches each result per name, side and mode, and greys it for the disabled mode. Shape
 * helpers are reused by several entries, so changing one changes every icon built on it.
 */
#include "CommandIcons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

// Ink draws outlines, Accent the highlighted stroke, and Fill the body of closed shapes.
const QColor Ink(0x3a, 0x3f, 0x47);
const QColor Accent(0x9c, 0x5b, 0x26);
const QColor Fill(0xf3, 0xe3, 0xcf);

// Every drawing works on a 32 × 32 grid; the painter is scaled to the pixmap.
struct Pens {
    // Both pens are 2 units wide on the 32 grid, so after scaling a stroke is size/16 pixels wide:
    // 1 px at 16 px, 4 px at 64 px. Round caps and joins keep short strokes and polyline corners
    // rounded.
    QPen ink{Ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    QPen accent{Accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
};

// The default rectangle runs from (7,4) to (25,28). The path cuts a 5-unit folded corner at the
// top right, so with the default the corner points are (20,4) and (25,9). QRectF right() and
// bottom() are left+width and top+height.
void Page(QPainter& p, const Pens& pens, QRectF r = {7, 4, 18, 24}) {
    p.setPen(pens.ink);
    p.setBrush(Qt::white);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

// Draws n horizontal lines of width w from (x,y), step apart. For example, Lines(p, pen, 10, 10,
// 10, 3) draws at y 10, 14 and 18 from x 10 to 20. The pen stays set for the caller, and the brush
// is left untouched.
void Lines(QPainter& p, const QPen& pen, qreal x, qreal y, qreal w, int n, qreal step = 4) {
    p.setPen(pen);
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x, y + i * step), QPointF(x + w, y + i * step));
}

// Front, top and side are drawn in that order with the same fill, so each later polygon covers the
// edges it shares with the ones before it. The two accent lines at y 17 and 22 split the front
// into three boards.
void Crate(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    const QPolygonF front({{5, 12}, {21, 12}, {21, 27}, {5, 27}});
    const QPolygonF top({{5, 12}, {11, 6}, {27, 6}, {21, 12}});
    const QPolygonF side({{21, 12}, {27, 6}, {27, 21}, {21, 27}});
    p.drawPolygon(front);
    p.drawPolygon(top);
    p.drawPolygon(side);
    p.setPen(pens.accent);
    p.drawLine(QPointF(5, 17), QPointF(21, 17));
    p.drawLine(QPointF(5, 22), QPointF(21, 22));
}

// The paper tray is drawn first, so the body covers its lower edge. The output sheet comes last,
// over the body's lower part. The accent point is a single dot sized by the 2-unit round pen.
void Printer(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 8));
    p.setBrush(Fill);
    p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 19, 14, 9));
    p.setPen(pens.accent);
    p.drawPoint(QPointF(24, 16));
}

void Folder(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    QPainterPath path;
    // The tab runs from x 4 to 12 along y 8 and slopes down to (15,11), where the folder's top
    // edge starts.
    path.moveTo(4, 8);
    path.lineTo(12, 8);
    path.lineTo(15, 11);
    path.lineTo(28, 11);
    path.lineTo(28, 26);
    path.lineTo(4, 26);
    path.closeSubpath();
    p.drawPath(path);
}

void Cylinder(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    // Order matters here. The body rectangle comes first. The bottom ellipse is filled with no
    // pen, so it hides the rectangle's bottom edge, and then only its lower half is outlined. The
    // white top ellipse follows, then an accent band. The side lines are drawn again last, because
    // the filled ellipse covers their lower ends.
    p.drawRect(QRectF(6, 8, 20, 17));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6, 21, 20, 8));
    p.setPen(pens.ink);
    // Arc angles are in 1/16 degree, counter-clockwise from 3 o'clock: starting at 180° with a
    // span of 180° covers the lower half.
    p.drawArc(QRectF(6, 21, 20, 8), 180 * 16, 180 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 4, 20, 8));
    p.setPen(pens.accent);
    p.drawArc(QRectF(6, 12, 20, 8), 180 * 16, 180 * 16);
    p.setPen(pens.ink);
    p.drawLine(QPointF(6, 8), QPointF(6, 25));
    p.drawLine(QPointF(26, 8), QPointF(26, 25));
}

void Camera(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    // The rounded body comes first, then the viewfinder bump on top. Last is a lens of radius 5 at
    // (16,18), white inside an accent outline.
    p.drawRoundedRect(QRectF(4, 10, 24, 16), 3, 3);
    p.drawRect(QRectF(11, 6, 10, 4));
    p.setBrush(Qt::white);
    p.setPen(pens.accent);
    p.drawEllipse(QPointF(16, 18), 5, 5);
}

void Gear(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    // Each of the eight teeth is a radial line from radius 9 to 13. The line is drawn after
    // translating to the centre and rotating by i × 45°, inside save/restore, so the transform
    // goes back to the plain grid after each tooth.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(16, 16);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, -9), QPointF(0, -13));
        p.restore();
    }
    p.setBrush(Fill);
    // The disc is drawn after the teeth, so it hides their inner ends. The white hub has radius
    // 3.5.
    p.drawEllipse(QPointF(16, 16), 9, 9);
    p.setBrush(Qt::white);
    p.setPen(pens.accent);
    p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
}

void Person(QPainter& p, const Pens& pens) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    // The head has radius 5 at (16,10). The body is a cubic curve from (6,28) to (26,28) bulging
    // up through control points at y 18, closed along the bottom.
    p.drawEllipse(QPointF(16, 10), 5, 5);
    QPainterPath body;
    body.moveTo(6, 28);
    body.cubicTo(6, 18, 26, 18, 26, 28);
    body.closeSubpath();
    p.drawPath(body);
}

void Circle(QPainter& p, const Pens& pens, const QString& letter) {
    p.setPen(pens.ink);
    p.setBrush(Fill);
    p.drawEllipse(QPointF(16, 16), 12, 12);
    // This font replaces the one Render set. Its pixel size of 16 is in grid units, because the
    // painter is scaled, so the letter is half the icon's height at any size.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Accent);
    p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, letter);
}

// The shaft runs from `from` to `to`. For the head, a line from the tip back along the shaft gives
// an angle, and two 5-unit barbs leave the tip at that angle ±35°. Example: from (16,16) to
// (16,3), the reversed line points down (angle 270), so the barbs sit at 305° and 235°, below the
// tip on either side. QLineF::setAngle keeps p1 (the tip) and the length.
void Arrow(QPainter& p, const QPen& pen, QPointF from, QPointF to) {
    p.setPen(pen);
    p.drawLine(from, to);
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(5);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(5);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

void Magnifier(QPainter& p, const Pens& pens, QPointF c, qreal r) {
    p.setPen(pens.accent);
    // The lens is white at alpha 200 of 255, so lines under it still show faintly.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, r, r);
    // The handle starts at 0.7 r along the diagonal, just past the rim (0.7 × √2 ≈ 0.99), and ends
    // at 1.6 r. With c = (18,19) and r = 5, that is (21.5,22.5) to (26,27).
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.6, r * 1.6));
}

using Drawing = std::function<void(QPainter&, const Pens&)>;

const QHash<QString, Drawing>& Drawings() {
    // The table is built once, on the first call. Painter state carries over between helper calls
    // inside one drawing, so entries set their own pen and brush before drawing. "camera" and
    // "snapshot" use the same drawing.
    static const QHash<QString, Drawing> table = {
        {"home",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             // The points at x 24 and 8 step in from the roof's ends at 27 and 5, so the roof
             // overhangs the walls.
             p.drawPolygon(
                 QPolygonF({{5, 15}, {16, 5}, {27, 15}, {24, 15}, {24, 27}, {8, 27}, {8, 15}}));
             p.setPen(s.accent);
             p.drawRect(QRectF(13, 19, 6, 8));
         }},
        {"box", [](QPainter& p, const Pens& s) { Crate(p, s); }},
        {"box3d",
         [](QPainter& p, const Pens& s) {
             Crate(p, s);
             p.setPen(s.accent);
             // The arc starts at 30° with a span of 120°, so it bends over the crate's top.
             p.drawArc(QRectF(2, 2, 28, 28), 30 * 16, 120 * 16);
         }},
        {"calc",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRoundedRect(QRectF(7, 3, 18, 26), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(10, 6, 12, 6));
             p.setPen(s.accent);
             // The keypad is a 3 × 3 grid of dots at x 11, 16, 21 and y 16, 20.5, 25.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c)
                     p.drawPoint(QPointF(11 + c * 5, 16 + r * 4.5));
         }},
        {"table",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 6, 24, 20));
             p.setBrush(Fill);
             p.drawRect(QRectF(4, 6, 24, 5));
             // The filled band is the header row. The two lines at y 16 and 21 split the body
             // below it into rows.
             Lines(p, s.ink, 4, 16, 24, 2, 5);
             p.setPen(s.accent);
             p.drawLine(QPointF(12, 6), QPointF(12, 26));
             p.drawLine(QPointF(20, 6), QPointF(20, 26));
         }},
        {"camera", [](QPainter& p, const Pens& s) { Camera(p, s); }},
        {"snapshot", [](QPainter& p, const Pens& s) { Camera(p, s); }},
        // The 3D panel's tools column.
        {"panel",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 6, 24, 20));
             p.setBrush(Fill);
             p.drawRect(QRectF(20, 6, 8, 20));
             Arrow(p, s.accent, QPointF(9, 16), QPointF(17, 16));
         }},
        {"move",
         [](QPainter& p, const Pens& s) {
             // Four arrows point outward from the centre, each 13 units long.
             Arrow(p, s.ink, QPointF(16, 16), QPointF(16, 3));
             Arrow(p, s.ink, QPointF(16, 16), QPointF(16, 29));
             Arrow(p, s.ink, QPointF(16, 16), QPointF(3, 16));
             Arrow(p, s.ink, QPointF(16, 16), QPointF(29, 16));
             p.setPen(s.accent);
             p.setBrush(Fill);
             p.drawEllipse(QPointF(16, 16), 3, 3);
         }},
        {"rotate",
         [](QPainter& p, const Pens& s) {
             Crate(p, s);
             p.setPen(s.accent);
             p.setBrush(Qt::NoBrush);
             // The arc starts at 200° with a span of 140°, so it bends under the crate. The arrow
             // sits at its right end.
             p.drawArc(QRectF(2, 20, 28, 10), 200 * 16, 140 * 16);
             Arrow(p, s.accent, QPointF(24, 29), QPointF(29, 26));
         }},
        {"takeapart",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRect(QRectF(3, 4, 12, 10));
             p.drawRect(QRectF(17, 18, 12, 10));
             Arrow(p, s.accent, QPointF(14, 15), QPointF(21, 8));
         }},
        {"assemble",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRect(QRectF(6, 9, 20, 16));
             p.drawLine(QPointF(16, 9), QPointF(16, 25));
             Arrow(p, s.accent, QPointF(3, 4), QPointF(10, 9));
         }},
        {"camera-to",
         [](QPainter& p, const Pens& s) {
             Camera(p, s);
             Arrow(p, s.ink, QPointF(20, 4), QPointF(29, 4));
         }},
        {"folder", [](QPainter& p, const Pens& s) { Folder(p, s); }},
        {"folder-pictures",
         [](QPainter& p, const Pens& s) {
             Folder(p, s);
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{8, 23}, {13, 17}, {17, 21}, {20, 18}, {24, 23}}));
         }},
        {"folder-open",
         [](QPainter& p, const Pens& s) {
             Folder(p, s);
             Arrow(p, s.accent, QPointF(16, 23), QPointF(16, 14));
         }},
        {"print", [](QPainter& p, const Pens& s) { Printer(p, s); }},
        {"print-quick",
         [](QPainter& p, const Pens& s) {
             Printer(p, s);
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{17, 20}, {14, 24}, {18, 24}, {15, 28}}));
         }},
        {"print-setup",
         [](QPainter& p, const Pens& s) {
             Printer(p, s);
             Lines(p, s.accent, 11, 22, 10, 2, 3);
         }},
        {"pages",
         [](QPainter& p, const Pens& s) {
             // The second page is offset by (8,5) and drawn over the first, and its white fill
             // hides the overlap.
             Page(p, s, {4, 3, 16, 21});
             Page(p, s, {12, 8, 16, 21});
             Lines(p, s.accent, 15, 16, 9, 3);
         }},
        {"copies",
         [](QPainter& p, const Pens& s) {
             Page(p, s, {4, 3, 16, 21});
             Page(p, s, {12, 8, 16, 21});
             p.setPen(s.accent);
             // The "2" uses the 12-unit bold font Render set.
             p.drawText(QRectF(12, 12, 16, 16), Qt::AlignCenter, QStringLiteral("2"));
         }},
        {"preview",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             Lines(p, s.ink, 10, 10, 10, 3);
             Magnifier(p, s, {18, 19}, 5);
         }},
        {"export",
         [](QPainter& p, const Pens& s) {
             Page(p, s, {4, 4, 18, 24});
             p.setPen(s.ink);
             p.drawPolyline(QPolygonF({{7, 22}, {11, 16}, {14, 20}, {17, 17}, {19, 22}}));
             Arrow(p, s.accent, QPointF(18, 10), QPointF(29, 10));
         }},
        {"export-pdf",
         [](QPainter& p, const Pens& s) {
             Page(p, s, {4, 4, 18, 24});
             Lines(p, s.ink, 7, 12, 9, 3);
             // The font Render set is shrunk to 7 units so the three letters fit the 18-unit page
             // width. The change lasts only for this painter.
             QFont small = p.font();
             small.setPixelSize(7);
             p.setFont(small);
             p.setPen(s.accent);
             p.drawText(QRectF(4, 20, 18, 8), Qt::AlignCenter, QStringLiteral("PDF"));
             Arrow(p, s.accent, QPointF(18, 10), QPointF(29, 10));
         }},
        {"page-first",
         [](QPainter& p, const Pens& s) {
             // The first/last icons add a bar to the single chevron of prior/next.
             p.setPen(s.ink);
             p.drawLine(QPointF(9, 8), QPointF(9, 24));
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{22, 8}, {13, 16}, {22, 24}}));
         }},
        {"page-prior",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{20, 8}, {11, 16}, {20, 24}}));
         }},
        {"page-next",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{12, 8}, {21, 16}, {12, 24}}));
         }},
        {"page-last",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.accent);
             p.drawPolyline(QPolygonF({{10, 8}, {19, 16}, {10, 24}}));
             p.setPen(s.ink);
             p.drawLine(QPointF(23, 8), QPointF(23, 24));
         }},
        {"database", [](QPainter& p, const Pens& s) { Cylinder(p, s); }},
        {"database-edit",
         [](QPainter& p, const Pens& s) {
             Cylinder(p, s);
             // The arrow points in toward the cylinder.
             Arrow(p, s.ink, QPointF(29, 29), QPointF(20, 20));
         }},
        {"refresh",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::NoBrush);
             // The arc starts at 12 o'clock and spans 270° counter-clockwise, leaving the
             // top-right quarter open for the arrow along the top.
             p.drawArc(QRectF(6, 6, 20, 20), 90 * 16, 270 * 16);
             Arrow(p, s.accent, QPointF(12, 6), QPointF(17, 6));
         }},
        {"archive",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRect(QRectF(5, 12, 22, 15));
             p.drawRect(QRectF(3, 6, 26, 6));
             p.setPen(s.accent);
             p.drawLine(QPointF(12, 17), QPointF(20, 17));
         }},
        {"work",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRoundedRect(QRectF(6, 5, 20, 24), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(11, 3, 10, 5));
             Lines(p, s.accent, 10, 13, 12, 4);
         }},
        {"customers", [](QPainter& p, const Pens& s) { Person(p, s); }},
        {"settings", [](QPainter& p, const Pens& s) { Gear(p, s); }},
        {"debug",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 5, 24, 20));
             p.setPen(s.accent);
             p.drawText(QRectF(4, 5, 24, 20), Qt::AlignCenter, QStringLiteral("i"));
             Lines(p, s.ink, 8, 28, 16, 1);
         }},
        {"contour",
         [](QPainter& p, const Pens& s) {
             QPen dashed = s.ink;
             dashed.setStyle(Qt::DashLine);
             p.setPen(dashed);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(5, 5, 22, 22));
             p.setPen(s.accent);
             p.drawRect(QRectF(10, 10, 12, 12));
         }},
        {"environment",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.drawLine(QPointF(3, 26), QPointF(29, 26));
             p.setBrush(Fill);
             p.drawPolygon(QPolygonF({{5, 26}, {13, 12}, {21, 26}}));
             p.setPen(s.accent);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(23, 9), 4, 4);
         }},
        {"auto",
         [](QPainter& p, const Pens& s) {
             Circle(p, s, QStringLiteral("A"));
             Arrow(p, s.ink, QPointF(22, 28), QPointF(29, 21));
         }},
        {"info", [](QPainter& p, const Pens& s) { Circle(p, s, QStringLiteral("i")); }},
        {"features",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 // Ten points alternate between radius 13 and 5.5, 36° apart, starting at -90°,
                 // which is straight up because y grows downward. The result is a five-pointed
                 // star centred at (16,17) with its top point at (16,4).
                 const qreal r = i % 2 ? 5.5 : 13;
                 const qreal a = (i * 36 - 90) * 3.14159265 / 180;
                 star << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
             }
             p.drawPolygon(star);
         }},
        {"about",
         [](QPainter& p, const Pens& s) {
             Person(p, s);
             p.setPen(s.accent);
             p.drawLine(QPointF(13, 24), QPointF(19, 24));
         }},
        {"copy",
         [](QPainter& p, const Pens& s) {
             Page(p, s, {4, 3, 16, 21});
             Page(p, s, {12, 8, 16, 21});
             Lines(p, s.accent, 15, 17, 9, 3);
         }},
        {"mask",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             Lines(p, s.ink, 10, 10, 10, 2);
             p.setPen(s.accent);
             p.drawText(QRectF(7, 14, 18, 12), Qt::AlignCenter, QStringLiteral("%"));
         }},
        {"defaults",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             p.setPen(s.accent);
             p.setBrush(Qt::NoBrush);
             // The arc starts at 60° with a span of 280° and ends at 340°, leaving an 80° opening
             // on the right.
             p.drawArc(QRectF(10, 11, 12, 12), 60 * 16, 280 * 16);
         }},
        {"save",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(10, 5, 12, 7));
             p.setPen(s.accent);
             p.drawRect(QRectF(9, 17, 14, 10));
         }},
        {"last",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Fill);
             p.drawEllipse(QPointF(16, 16), 12, 12);
             p.setPen(s.accent);
             // The two accent lines leave the centre as hands: one straight up 7 units, one toward
             // (21,19).
             p.drawLine(QPointF(16, 16), QPointF(16, 9));
             p.drawLine(QPointF(16, 16), QPointF(21, 19));
         }},
        {"new",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             p.setPen(s.accent);
             p.drawLine(QPointF(16, 12), QPointF(16, 22));
             p.drawLine(QPointF(11, 17), QPointF(21, 17));
         }},
        {"add",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             Arrow(p, s.accent, QPointF(16, 24), QPointF(16, 11));
         }},
        {"clear",
         [](QPainter& p, const Pens& s) {
             Page(p, s);
             p.setPen(s.accent);
             p.drawLine(QPointF(11, 12), QPointF(21, 22));
             p.drawLine(QPointF(21, 12), QPointF(11, 22));
         }},
        {"close",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::NoBrush);
             // The arc starts at 120° with a span of 300° and ends at 60°, leaving a 60° gap at
             // the top where the accent line stands.
             p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, 300 * 16);
             p.setPen(s.accent);
             p.drawLine(QPointF(16, 3), QPointF(16, 15));
         }},
        {"scheme",
         [](QPainter& p, const Pens& s) {
             p.setPen(s.ink);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 8, 14, 18));
             p.drawRect(QRectF(20, 8, 8, 18));
             Lines(p, s.accent, 4, 14, 14, 3, 4);
         }},
    };
    return table;
}

// The pixmap is filled transparent first, so only the strokes show on any background. Scaling by
// size/32 maps the grid onto the pixmap; at 24 px the factor is 0.75, so grid point (16,16) lands
// on (12,12). The 12-unit bold font is set before the drawing, so text entries share it unless
// they change it. A name missing from the table gets the default page outline.
QPixmap Render(const QString& name, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    Pens pens;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    const auto& table = Drawings();
    const auto it = table.find(name);
    if (it != table.end())
        it.value()(p, pens);
    else
        Page(p, pens);
    return pixmap;
}

// Draws the icon at the size asked for, when it is first painted: the window opens
// without drawing the icons of pages nobody has looked at yet.
class DrawnIconEngine : public QIconEngine {
public:
    // Only the name is kept; pixmaps are made on request.
    explicit DrawnIconEngine(QString name) : FName(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Painting goes through pixmap, so painted icons use the same cache and greying.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The side is the smaller dimension, at least 1: a 24 × 32 request gives 24, and 0 × 0
        // gives 1. The key looks like "calc/24/0". State is not part of the key, so On and Off
        // share a pixmap. Active and Selected get their own entries but the same drawing as
        // Normal.
        const int side = std::max(1, std::min(size.width(), size.height()));
        const QString key = FName + QLatin1Char('/') + QString::number(side) + QLatin1Char('/') +
                            QString::number(static_cast<int>(mode));
        auto it = FCache.find(key);
        if (it != FCache.end())
            return it.value();
        QPixmap drawn = Render(FName, side);
        if (mode == QIcon::Disabled)
            drawn = Greyed(drawn);
        FCache.insert(key, drawn);
        return drawn;
    }

    // A request that is not square reports a square of its smaller side.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // These are the sizes reported to Qt; pixmap still draws any other size when asked.
        return {{16, 16}, {24, 24}, {32, 32}, {64, 64}};
    }

    // A clone copies only the name and starts with an empty cache.
    QIconEngine* clone() const override { return new DrawnIconEngine(FName); }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }

private:
    static QPixmap Greyed(const QPixmap& source) {
        // Converting to non-premultiplied ARGB32 lets each pixel's alpha be halved without scaling
        // its colour channels. Example: an opaque pixel becomes grey with alpha 127.
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
            }
        }
        return QPixmap::fromImage(image);
    }

    QString FName;
    QHash<QString, QPixmap> FCache;
};

} // namespace

// QIcon takes ownership of the engine. Each call makes a fresh engine, so icons from separate
// calls do not share cached pixmaps.
QIcon CommandIcon(const QString& name) {
    return QIcon(new DrawnIconEngine(name));
}
