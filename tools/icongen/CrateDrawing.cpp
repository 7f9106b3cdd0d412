/*
 * Draws a small three-quarter view of a crate for one box type code into a square image. StyleOf
 * turns the code into a CrateStyle of feature flags. DrawCrate sets up a 100 × 100 logical grid on
 * the image, draws the runners first so the box covers them, then draws the top, end and front
 * faces. For each face it applies a FaceTransform and lets a FacePainter draw in that face's own
 * units. The caption is drawn last in plain pixel coordinates, in a band under the crate.
 */
#include "CrateDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// Boards draws separate boards; every other kind fills the face with one flat tint.
enum class Panel { Boards, Plywood, Hardboard, Sheet };

// What a type's crate shows; one line per box type below.
struct CrateStyle {
    Panel panel = Panel::Boards;
    bool slatted = false;   // open gaps between the boards
    bool runners = false;   // two runners under the bottom
    bool endCleats = false; // the end walls' four cleats
    bool frame = false;     // cleats framing every panel
    int middleCleats = 0;   // 1: one upright cleat in the middle, 2: a cross of cleats
    bool brace = false;     // a diagonal brace in the frame
    bool belts = false;     // steel tape belts around the box
};

// Any code starting with "I-" takes the first branch, so the checks for "I-2" to "I-4" sit inside
// it. Any code not named falls through to the last branch (boards with belts). Example: "I-4"
// gives endCleats, slatted and runners.
CrateStyle StyleOf(const QString& bid) {
    CrateStyle s;
    if (bid.startsWith(QLatin1String("I-"))) {
        s.endCleats = true;
        s.slatted = bid == QLatin1String("I-2") || bid == QLatin1String("I-4");
        s.runners = bid == QLatin1String("I-3") || bid == QLatin1String("I-4");
    } else if (bid == QLatin1String("II-1") || bid == QLatin1String("III") ||
               bid == QLatin1String("IV") || bid == QLatin1String("VI")) {
        s.panel = bid == QLatin1String("VI") ? Panel::Hardboard : Panel::Plywood;
        s.frame = true;
        // III gives one upright cleat, IV gives a cross, and II-1 and VI give none.
        s.middleCleats = bid == QLatin1String("III") ? 1 : (bid == QLatin1String("IV") ? 2 : 0);
        s.belts = bid == QLatin1String("VI");
    } else if (bid == QLatin1String("VIII-1")) {
        s.panel = Panel::Sheet;
        s.frame = true;
        s.brace = true;
        s.runners = true;
    } else if (bid == QLatin1String("VIII-2")) {
        s.frame = true;
        s.brace = true;
        s.runners = true;
    } else { // VII-1, the nailed box
        s.belts = true;
    }
    return s;
}

// These colours are used as given by DrawRunners and the outline, and multiplied by a face's shade
// inside FacePainter.
const QColor Board(0xD9, 0xA8, 0x6C);
const QColor BoardLine(0x8B, 0x5A, 0x2B);
const QColor Cleat(0xB0, 0x74, 0x3A);
const QColor Gap(0x4A, 0x35, 0x22);
const QColor Plywood(0xEE, 0xD9, 0xAE);
const QColor Hardboard(0x9C, 0x73, 0x4E);
const QColor Sheet(0xE2, 0xC2, 0x8C);
const QColor Steel(0x6E, 0x78, 0x84);
const QColor Outline(0x3B, 0x2A, 0x1A);

// One face of the crate, drawn in its own w × h units and mapped by the painter's transform.
class FacePainter {
public:
    // Holds references to the painter and the style, so both must outlive it; DrawCrate builds one
    // as a temporary for each face.
    FacePainter(QPainter& p, const CrateStyle& style, qreal shade, qreal penWidth)
        : p(p), s(style), shade(shade), pen(penWidth) {}

    // Layers go from back to front: panels, end cleats (end face only, 5 wide), frame cleats (4.5
    // wide) with middle cleats and brace, straps, and last the outline on top of everything.
    void Draw(qreal w, qreal h, bool isEnd, bool boardsUpright) {
        Panels(w, h, boardsUpright);
        if (s.endCleats && isEnd)
            Frame(w, h, 5);
        if (s.frame) {
            Frame(w, h, 4.5);
            if (s.middleCleats >= 1)
                Bar(QRectF(w / 2 - 2.2, 0, 4.4, h));
            if (s.middleCleats >= 2)
                Bar(QRectF(0, h / 2 - 2.2, w, 4.4));
            if (s.brace)
                Brace(w, h);
        }
        // Straps sit at the same fractions of w on the top and front faces, so they appear to run
        // over the box; the end face gets none.
        if (s.belts && !isEnd) {
            Strap(QRectF(w * 0.22, 0, 3, h));
            Strap(QRectF(w * 0.72, 0, 3, h));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(Line(Outline));
        p.drawRect(QRectF(0, 0, w, h));
    }

private:
    // Scales each channel by shade and clamps it at 1. The top face (1.12) is lightened and the
    // end face (0.82) darkened; a channel of 0.95 × 1.12 clamps to 1.0.
    QColor Shaded(const QColor& c) const {
        return QColor::fromRgbF(std::min(1.0, c.redF() * shade), std::min(1.0, c.greenF() * shade),
                                std::min(1.0, c.blueF() * shade));
    }
    // A cosmetic pen keeps its width in device pixels, so penWidth stays in image pixels through
    // the grid scale and the skewed face transforms.
    QPen Line(const QColor& c) const {
        QPen result(c, pen);
        result.setCosmetic(true);
        result.setJoinStyle(Qt::MiterJoin);
        return result;
    }

    void Panels(qreal w, qreal h, bool upright) {
        if (s.panel != Panel::Boards) {
            const QColor fill = s.panel == Panel::Plywood ? Plywood
                                : s.panel == Panel::Sheet ? Sheet
                                                          : Hardboard;
            p.setPen(Qt::NoPen);
            p.setBrush(Shaded(fill));
            p.drawRect(QRectF(0, 0, w, h));
            return;
        }
        // Upright boards stand side by side along w; otherwise they are stacked along h. The count
        // is length / 10, truncated, with at least 3. Example: a front face with h = 44 gives 4
        // boards, step 11; the top face with w = 54 gives 5 boards, step 10.8.
        const qreal length = upright ? w : h;
        const int boards = std::max(3, static_cast<int>(length / 10));
        const qreal step = length / boards;
        // Slatted boards lose 30% of their step and are centred in it, over a dark background that
        // shows through as gaps. Step 11 gives a gap of 3.3 and boards 7.7 wide, starting 1.65
        // into each step.
        const qreal gap = s.slatted ? step * 0.3 : 0;
        if (s.slatted) {
            p.setPen(Qt::NoPen);
            p.setBrush(Shaded(Gap));
            p.drawRect(QRectF(0, 0, w, h));
        }
        for (int i = 0; i < boards; ++i) {
            const qreal a = i * step + gap / 2;
            const QRectF r = upright ? QRectF(a, 0, step - gap, h) : QRectF(0, a, w, step - gap);
            p.setBrush(Shaded(Board));
            p.setPen(Line(Shaded(BoardLine)));
            p.drawRect(r);
        }
    }

    void Bar(const QRectF& r) {
        p.setBrush(Shaded(Cleat));
        p.setPen(Line(Shaded(BoardLine)));
        p.drawRect(r);
    }

    // Four bars of thickness c along the edges; the corner squares are painted twice.
    void Frame(qreal w, qreal h, qreal c) {
        Bar(QRectF(0, 0, w, c));
        Bar(QRectF(0, h - c, w, c));
        Bar(QRectF(0, 0, c, h));
        Bar(QRectF(w - c, 0, c, h));
    }

    // A six-point band from the bottom-left to the top-right inner corner of the 4.5 frame. Each
    // end carries a 6-unit leg along the frame, so the brace meets the frame flat instead of in a
    // point.
    void Brace(qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(4.5, h - 4.5 - 6);
        path.lineTo(4.5, h - 4.5);
        path.lineTo(10.5, h - 4.5);
        path.lineTo(w - 4.5, 4.5 + 6);
        path.lineTo(w - 4.5, 4.5);
        path.lineTo(w - 10.5, 4.5);
        path.closeSubpath();
        p.setBrush(Shaded(Cleat));
        p.setPen(Line(Shaded(BoardLine)));
        p.drawPath(path);
    }

    void Strap(const QRectF& r) {
        p.setBrush(Shaded(Steel));
        p.setPen(Line(Shaded(Steel.darker(140))));
        p.drawRect(r);
    }

    QPainter& p;
    const CrateStyle& s;
    qreal shade;
    qreal pen;
};

// Maps the face's own units (u along x, v along y) onto the picture's 100 × 100 grid.
QTransform FaceTransform(QPointF origin, QPointF u, QPointF v) {
    // A point (x, y) of the face maps to origin + x·u + y·v. On the end face, u = depth / 30, so x
    // = 30 lands 26 right of and 20 above the origin.
    return QTransform(u.x(), u.y(), v.x(), v.y(), origin.x(), origin.y());
}

// Two skewed runners at grid x 14 and 50, each running back along the depth direction (26, −20),
// with an 8 × 7 front block under the box bottom. They use the unshaded colours.
void DrawRunners(QPainter& p, qreal penWidth, qreal bottom) {
    QPen pen(Outline, penWidth);
    pen.setCosmetic(true);
    p.setPen(pen);
    for (qreal x : {14.0, 50.0}) {
        const QPolygonF runner(
            {{x, bottom}, {x + 8, bottom}, {x + 8 + 26, bottom - 20}, {x + 26, bottom - 20}});
        p.setBrush(Cleat.darker(115));
        p.drawPolygon(runner);
        p.setBrush(Cleat);
        p.drawRect(QRectF(x, bottom, 8, 7));
    }
}

} // namespace

QImage DrawCrate(const QString& BID, int size, bool caption) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const CrateStyle style = StyleOf(BID);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 1 px up to a 110 px picture and grows with size beyond that; at 300 px it is
    // about 2.73 px.
    const qreal penWidth = std::max(1.0, size / 110.0);
    // With a caption, the crate shrinks to 84% of the width, is centred horizontally and keeps the
    // top. Example: 300 px gives an area of 252, an offset of 24 and a scale of 2.52.
    const qreal area = caption ? size * 0.84 : size;
    p.translate((size - area) / 2, 0);
    p.scale(area / 100.0, area / 100.0);

    // The box: front 54 × 44, depth drawn as (26, -20); raised when it stands on runners.
    const qreal lift = style.runners ? 7 : 0;
    // With runners the box rises by 7, so its bottom (71) plus the 7-deep runner blocks still ends
    // at grid y 78.
    const qreal left = 6, top = 34 - lift, w = 54, h = 44;
    const QPointF depth(26, -20);
    if (style.runners)
        DrawRunners(p, penWidth, top + h);
    struct Face {
        QPointF origin, u, v;
        qreal w, h, shade;
        bool isEnd, upright;
    };
    // Each face spans 30 units along the depth direction; dividing depth by d gives the step per
    // unit.
    const qreal d = 30;
    // Top face: origin at the back-left top corner and v = −depth / d, so v = 30 reaches the front
    // top-left corner. End face: origin at the front-right top corner, u along depth and v down.
    // Front face: untransformed. Later faces paint over earlier ones.
    const Face faces[] = {
        {{left + depth.x(), top + depth.y()}, {1, 0}, -depth / d, w, d, 1.12, false, true},
        {{left + w, top}, depth / d, {0, 1}, d, h, 0.82, true, false},
        {{left, top}, {1, 0}, {0, 1}, w, h, 1.0, false, false},
    };
    // save and restore stop one face's transform from compounding onto the next; the combine flag
    // adds each face transform to the grid scale.
    for (const Face& f : faces) {
        p.save();
        p.setTransform(FaceTransform(f.origin, f.u, f.v), true);
        FacePainter(p, style, f.shade, penWidth).Draw(f.w, f.h, f.isEnd, f.upright);
        p.restore();
    }
    // Back to pixel coordinates, so the caption is laid out against the whole image.
    p.resetTransform();
    if (caption) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Integer division: a 300 px picture gets a 27 px font.
        font.setPixelSize(size / 11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Outline);
        p.drawText(QRectF(0, size * 0.84, size, size * 0.16), Qt::AlignCenter,
                   QStringLiteral("Тип ") + BID);
    }
    return image;
}
