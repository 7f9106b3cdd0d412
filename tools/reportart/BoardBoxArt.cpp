// The board panel boxes: side and end views of a box of boards with end walls on cleats,
// belts around it, fork-lift boards under the belts, bracing in the bays, steel tape and
// wooden handles; the I-34 folder stands the box on its skid base.
#include "Folders.h"

#include <QList>
#include <QPainterPath>

namespace art {

namespace {

// Canvas-pixel layout shared by the side and end views. Both views share one top edge and height;
// the end view is centred near the middle of the square.
struct Geometry {
    bool skids = false;
    QRectF box;                   // side view, outer
    QRectF end;                   // end view, outer
    qreal edge = 17;              // board thickness seen edge-on
    qreal endWall = 34;           // an end wall with its cleats, seen edge-on
    qreal cleat = 40;             // end cleats seen face-on
    QList<qreal> belts;           // belt centres in the side view
    qreal beltW = 44;             // belt width
    qreal beltOut = 17;           // how far a belt stands off the box
    qreal loaderH = 40;           // fork-lift boards
    qreal runner = 121, pad = 30; // skids: runners and the boards under them
    // Dimension lines.
    qreal lenY = 0, inLenY = 0, beltsLenY = 0;
    qreal wExY = 0, hExX = 0, hExLabelY = 0, wInY = 0, hInX = 0;

    // With skids, the runners (121) and pads (30) are added below the box: 630 + 151 = 781.
    qreal BaseBottom() const { return skids ? box.bottom() + runner + pad : box.bottom(); }
    // Top of the fork-lift boards: under the belts, or under the skids.
    qreal LoaderTop() const { return skids ? BaseBottom() : box.bottom() + beltOut; }
    // Inside the end walls and the top and bottom edge boards: without skids, x 184–916 and y
    // 357–723.
    QRectF BoardsArea() const { return box.adjusted(endWall, edge, -endWall, -edge); }
    // A belt is 44 wide around its centre and stands 17 past the box at top and bottom; without
    // skids, Belt(0) spans x 193–237.
    QRectF Belt(int i) const {
        return QRectF(belts[i] - beltW / 2, box.top() - beltOut, beltW, box.height() + 2 * beltOut);
    }
    // The gap between belt i and belt i + 1 within the boards area, so i + 1 must be a valid belt
    // index. Without skids, Bay(0) spans x 237–528.
    QRectF Bay(int i) const {
        const QRectF a = BoardsArea();
        return QRectF(QPointF(Belt(i).right(), a.top()), QPointF(Belt(i + 1).left(), a.bottom()));
    }
    QRectF EndInner() const { return end.adjusted(edge, edge, -edge, -edge); }
    // EndRing is the belt's outer edge, 17 outside the end view.
    QRectF EndRing() const { return end.adjusted(-beltOut, -beltOut, beltOut, beltOut); }
    // EndCleatBay is the space left inside the 40 px cleats on the inner face.
    QRectF EndCleatBay() const { return EndInner().adjusted(cleat, cleat, -cleat, -cleat); }
};

Geometry GeometryOf(bool skids) {
    Geometry g;
    g.skids = skids;
    if (!skids) {
        // The skid layout moves the box up 110 and widens it by 60, leaving room for runners and
        // pads below.
        g.box = QRectF(150, 340, 800, 400);
        g.end = QRectF(332, 340, 434, 400);
        g.belts = {215, 550, 885};
        // Below the fork-lift boards with room for the figure above the line.
        g.lenY = 880;
        g.inLenY = 215;
        g.beltsLenY = 285;
        g.wExY = 885;
        g.hExX = 880;
        g.hExLabelY = 540;
        g.wInY = 230;
        g.hInX = 230;
    } else {
        g.box = QRectF(120, 230, 860, 400);
        g.end = QRectF(332, 230, 434, 400);
        g.belts = {190, 550, 910};
        g.lenY = 880;
        g.inLenY = 110;
        g.beltsLenY = 175;
        g.wExY = 885;
        g.hExX = 880;
        g.hExLabelY = 505;
        g.wInY = 130;
        g.hInX = 230;
    }
    return g;
}

// Slatted walls: four boards with three gaps; otherwise five boards edge to edge.
constexpr int SlattedBoards = 4;
constexpr qreal SlatGap = 24;

// The k-th gap (0 to 2) between four boards across the span. Example: a span of 366 gives boards
// of (366 − 72) / 4 = 73.5; gap 0 starts at 73.5, gap 2 at 268.5.
QRectF SlatGapRect(const QRectF& area, int k, bool horizontalBoards) {
    const qreal span = horizontalBoards ? area.height() : area.width();
    const qreal board = (span - (SlattedBoards - 1) * SlatGap) / SlattedBoards;
    const qreal from = (k + 1) * board + k * SlatGap;
    if (horizontalBoards)
        return QRectF(area.left(), area.top() + from, area.width(), SlatGap);
    return QRectF(area.left() + from, area.top(), SlatGap, area.height());
}

// Plain walls get four joints between five boards; slatted ones get three dark gap strips over the
// wood fill.
void Boards(ArtCanvas& c, const QRectF& area, bool slatted) {
    c.Part(area, ink::Wood);
    if (!slatted) {
        c.HorizontalJoints(area, 5);
        return;
    }
    for (int k = 0; k < SlattedBoards - 1; ++k)
        c.GapStrip(SlatGapRect(area, k, true));
}

// Print pictures use the Thick stroke and add the centre axis; previews use the bolder stroke and
// no axis. Parts are laid back to front: whole box, end walls, edge boards, boards, outline.
void SideView(ArtCanvas& c, const Geometry& g, bool slatted, bool print) {
    c.SetStroke(print ? Thick : PreviewThick);
    const QRectF& b = g.box;
    c.Part(b, ink::Wood);
    c.Part(QRectF(b.left(), b.top(), g.endWall, b.height()), ink::Cleat);
    c.Part(QRectF(b.right() - g.endWall, b.top(), g.endWall, b.height()), ink::Cleat);
    c.Part(QRectF(b.left() + g.endWall, b.top(), b.width() - 2 * g.endWall, g.edge), ink::Wood);
    c.Part(QRectF(b.left() + g.endWall, b.bottom() - g.edge, b.width() - 2 * g.endWall, g.edge),
           ink::Wood);
    Boards(c, g.BoardsArea(), slatted);
    c.Outline(b);
    if (print)
        c.Axis(QLineF(b.center().x(), b.top() - 30, b.center().x(), b.bottom() + 30));
}

// The stroke is not set here, so the fresh canvas's Thick default applies.
void EndView(ArtCanvas& c, const Geometry& g, bool slatted) {
    const QRectF inner = g.EndInner();
    c.Part(g.end, ink::Cleat);
    c.Part(inner, ink::Wood);
    if (slatted) {
        for (int k = 0; k < SlattedBoards - 1; ++k)
            c.GapStrip(SlatGapRect(inner, k, true));
    } else {
        c.HorizontalJoints(inner, 5);
    }
    // The four end cleats on the wall's outer face.
    const qreal w = g.cleat;
    // The top and bottom cleats run the full inner width; the side cleats fit between them.
    c.Part(QRectF(inner.left(), inner.top(), inner.width(), w), ink::Cleat);
    c.Part(QRectF(inner.left(), inner.bottom() - w, inner.width(), w), ink::Cleat);
    c.Part(QRectF(inner.left(), inner.top() + w, w, inner.height() - 2 * w), ink::Cleat);
    c.Part(QRectF(inner.right() - w, inner.top() + w, w, inner.height() - 2 * w), ink::Cleat);
}

void SideHandles(ArtCanvas& c, const Geometry& g) {
    const qreal y = g.box.top() + 55;
    c.Part(QRectF(g.box.left() - 26, y, 26, 32), ink::Cleat);
    c.Part(QRectF(g.box.right(), y, 26, 32), ink::Cleat);
}

void EndHandle(ArtCanvas& c, const Geometry& g) {
    const QRectF inner = g.EndInner();
    const qreal w = inner.width() * 0.46;
    // A bar 46% of the inner width, centred, 14 px below the top cleat; the grip is inset 22% of
    // the bar's width on each side and 9 px at top and bottom.
    const QRectF bar(inner.center().x() - w / 2, inner.top() + g.cleat + 14, w, 30);
    c.Part(bar, ink::Cleat);
    // The grip cut into the bar.
    c.Part(bar.adjusted(w * 0.22, 9, -w * 0.22, -9), ink::Gap);
}

void SideDims(ArtCanvas& c, const Geometry& g) {
    const QRectF& b = g.box;
    // Len's extension lines start at the base bottom, so with skids they clear the runners and
    // pads.
    const qreal from = g.BaseBottom();
    c.DimH(b.left(), b.right(), g.lenY, from, from, QStringLiteral("Len"));
    const QRectF a = g.BoardsArea();
    c.DimH(a.left(), a.right(), g.inLenY, b.top(), b.top(), QStringLiteral("InLen"));
}

void SideBelts(ArtCanvas& c, const Geometry& g, bool print) {
    c.SetStroke(print ? Thick : PreviewThick);
    for (int i = 0; i < g.belts.size(); ++i)
        c.Part(g.Belt(i), ink::Belt);
    if (print) {
        const qreal top = g.box.top() - g.beltOut;
        // Only the print picture is dimensioned, between the centres of the first two belts.
        c.DimH(g.belts[0], g.belts[1], g.beltsLenY, top, top, QStringLiteral("BeltsLen"));
    }
}

void SideLoader(ArtCanvas& c, const Geometry& g) {
    for (int i = 0; i < g.belts.size(); ++i) {
        const QRectF belt = g.Belt(i);
        // One fork-lift board under each belt, 6 px wider on each side.
        c.Part(QRectF(belt.left() - 6, g.LoaderTop(), belt.width() + 12, g.loaderH), ink::Timber);
    }
}

void SideBracing(ArtCanvas& c, const Geometry& g, bool crosses) {
    for (int i = 0; i + 1 < g.belts.size(); ++i) {
        const QRectF bay = g.Bay(i);
        // One 34 px diagonal per bay, rising to the right; crosses adds the falling one. With
        // three belts there are two bays.
        c.Brace(bay.bottomLeft(), bay.topRight(), 34, bay);
        if (crosses)
            c.Brace(bay.topLeft(), bay.bottomRight(), 34, bay);
    }
}

void SideTape(ArtCanvas& c, const Geometry& g) {
    for (int i = 0; i + 1 < g.belts.size(); ++i) {
        const qreal x = (g.belts[i] + g.belts[i + 1]) / 2;
        // Centred between neighbouring belts, 24 wide, reaching 6 px past the box's top and
        // bottom.
        c.Tape(QRectF(x - 12, g.box.top() - 6, 24, g.box.height() + 12));
    }
}

void SideViewArrow(ArtCanvas& c, const Geometry& g) {
    // Centred on the box and its base; the tip stops 10 px left of the box.
    const qreal y = (g.box.top() + g.BaseBottom()) / 2;
    c.ViewArrow(QPointF(g.box.left() - 10, y), QPointF(g.box.left() - 95, y), QStringLiteral("А"));
}

void SlatGapDim(ArtCanvas& c, const Geometry& g) {
    // The third (last) gap. Its 24 px is shorter than the 78 px needed for inside arrows, so the
    // figure goes to the right, level with the gap.
    const QRectF gap = SlatGapRect(g.BoardsArea(), 2, true);
    const qreal x = g.box.right() + 34;
    c.DimV(gap.top(), gap.bottom(), x, g.box.right(), g.box.right(), QStringLiteral("SzWS"),
           gap.center().y(), Side::Right);
}

// Skids under the box, as it is built: the runners (outer and inner side by side, one band
// seen from the side) right under the box, the under-runner boards under them.
void SideSkids(ArtCanvas& c, const Geometry& g) {
    const QRectF& b = g.box;
    // The runners, seen from the side, are one band of runner height under the whole box.
    c.Part(QRectF(b.left(), b.bottom(), b.width(), g.runner), ink::Timber);
}

void SidePads(ArtCanvas& c, const Geometry& g) {
    const int pads = 4;
    const qreal w = 150;
    // Four 150 px pads with equal spaces: (860 − 600) / 5 = 52 px.
    const qreal gap = (g.box.width() - pads * w) / (pads + 1);
    for (int i = 0; i < pads; ++i)
        c.Part(QRectF(g.box.left() + gap + i * (w + gap), g.box.bottom() + g.runner, w, g.pad),
               ink::Wood);
}

// The runners seen from the end: the outer ones at the box's sides, two inner ones between.
QList<QRectF> EndRunners(const Geometry& g) {
    const qreal w = 56;
    // The first runner is flush with the left edge and the last with the right: step (434 − 56) /
    // 3 = 126.
    const qreal step = (g.end.width() - w) / 3;
    QList<QRectF> runners;
    for (int i = 0; i < 4; ++i)
        runners << QRectF(g.end.left() + i * step, g.end.bottom(), w, g.runner);
    return runners;
}

void EndSkids(ArtCanvas& c, const Geometry& g) {
    for (const QRectF& r : EndRunners(g)) {
        c.Part(r, ink::Timber);
        // Seen from the end the runners are cut through, so they are hatched.
        c.Hatch(r);
    }
}

void EndPads(ArtCanvas& c, const Geometry& g) {
    for (const QRectF& r : EndRunners(g))
        c.Part(QRectF(r.left(), r.bottom(), r.width(), g.pad), ink::Wood);
}

void EndBelts(ArtCanvas& c, const Geometry& g) {
    // With QPainterPath's default odd-even fill, the inner rectangle becomes a hole and only the
    // band between ring and box is filled. The pen is set here directly, so the canvas stroke does
    // not apply.
    QPainterPath ring;
    ring.addRect(g.EndRing());
    ring.addRect(g.end);
    c.Painter().setPen(QPen(ink::Line, Thick));
    c.Painter().setBrush(ink::Belt);
    c.Painter().drawPath(ring);
}

void EndLoader(ArtCanvas& c, const Geometry& g) {
    const QRectF ring = g.EndRing();
    c.Part(QRectF(ring.left(), g.LoaderTop(), ring.width(), g.loaderH), ink::Timber);
}

void EndBracing(ArtCanvas& c, const Geometry& g, bool crosses) {
    const QRectF bay = g.EndCleatBay();
    c.Brace(bay.bottomLeft(), bay.topRight(), 32, bay);
    if (crosses)
        c.Brace(bay.topLeft(), bay.bottomRight(), 32, bay);
}

// Outer sizes of the end view: plain box, box in its belts, belts and fork-lift boards.
enum class Outer { Box, Belts, BeltsLoader };

void EndOuterDims(ArtCanvas& c, const Geometry& g, Outer outer) {
    // Box measures the end view; both belt variants measure the ring.
    const QRectF box = outer == Outer::Box ? g.end : g.EndRing();
    const bool loader = outer == Outer::BeltsLoader;
    // The lowest point: the fork-lift boards with the loader, the base with skids, otherwise the
    // box bottom.
    const qreal bottom = loader    ? g.LoaderTop() + g.loaderH
                         : g.skids ? g.BaseBottom()
                                   : box.bottom();
    const qreal from = loader ? bottom : box.bottom();
    c.DimH(box.left(), box.right(), g.wExY, from, from, QStringLiteral("F_WEx"));
    // The variants share wExY and a fixed hExLabelY and are centred alike, so their anchors match
    // and ArtFolder notes no conflict. The lower extension line starts at the ring with the
    // loader, otherwise at the box side.
    c.DimV(box.top(), bottom, g.hExX, box.right(), loader ? box.right() : g.end.right(),
           QStringLiteral("F_HEx"), g.hExLabelY);
}

void EndInnerDims(ArtCanvas& c, const Geometry& g) {
    const QRectF in = g.EndInner();
    c.DimH(in.left(), in.right(), g.wInY, in.top(), in.top(), QStringLiteral("F_WIn"));
    c.DimV(in.top(), in.bottom(), g.hInX, in.left(), in.left(), QStringLiteral("F_HIn"));
}

} // namespace

// An empty reportDir gives an ArtFolder with no output folder, so only the anchors are collected.
// The lambdas capture g by reference, which is sound because Add runs each one before returning.
ArtFolder DrawBoardBoxFolder(bool onSkids, const QString& reportDir) {
    const Geometry g = GeometryOf(onSkids);
    const QString name = onSkids ? QStringLiteral("I-34") : QStringLiteral("I-1");
    ArtFolder f(name, reportDir.isEmpty() ? QString() : reportDir + "/" + name);
    f.AddBase();
    // Side view.
    f.Add("MainPr.png", [&](ArtCanvas& c) { SideView(c, g, false, false); });
    f.Add("MainPrWS.png", [&](ArtCanvas& c) { SideView(c, g, true, false); });
    f.Add("Main.png", [&](ArtCanvas& c) { SideView(c, g, false, true); });
    f.Add("MainWS.png", [&](ArtCanvas& c) { SideView(c, g, true, true); });
    f.Add("SzHandPr.png", [&](ArtCanvas& c) { SideHandles(c, g); });
    f.Add("Sz.png", [&](ArtCanvas& c) { SideDims(c, g); });
    f.Add("SzHand.png", [&](ArtCanvas& c) {
        SideDims(c, g);
        SideHandles(c, g);
    });
    f.Add("SzWS.png", [&](ArtCanvas& c) { SlatGapDim(c, g); });
    f.Add("BeltsPr.png", [&](ArtCanvas& c) { SideBelts(c, g, false); });
    f.Add("Belts.png", [&](ArtCanvas& c) { SideBelts(c, g, true); });
    f.Add("Loader.png", [&](ArtCanvas& c) { SideLoader(c, g); });
    f.Add("Side1.png", [&](ArtCanvas& c) { SideBracing(c, g, false); });
    f.Add("Side2.png", [&](ArtCanvas& c) { SideBracing(c, g, true); });
    f.Add("Tape.png", [&](ArtCanvas& c) { SideTape(c, g); });
    // The same view arrow is written under a different file name for each folder.
    f.Add(onSkids ? "CutEx.png" : "Cut.png", [&](ArtCanvas& c) { SideViewArrow(c, g); });
    // End view.
    f.Add("F_Main.png", [&](ArtCanvas& c) { EndView(c, g, false); });
    f.Add("F_MainWS.png", [&](ArtCanvas& c) { EndView(c, g, true); });
    f.Add("F_Belts.png", [&](ArtCanvas& c) { EndBelts(c, g); });
    f.Add("F_Loader.png", [&](ArtCanvas& c) { EndLoader(c, g); });
    f.Add("F_Side1.png", [&](ArtCanvas& c) { EndBracing(c, g, false); });
    f.Add("F_Side2.png", [&](ArtCanvas& c) { EndBracing(c, g, true); });
    f.Add("F_Hand.png", [&](ArtCanvas& c) { EndHandle(c, g); });
    f.Add("F_Sz.png", [&](ArtCanvas& c) { EndOuterDims(c, g, Outer::Box); });
    f.Add("F_SzBelts.png", [&](ArtCanvas& c) { EndOuterDims(c, g, Outer::Belts); });
    f.Add("F_SzBeltsLd.png", [&](ArtCanvas& c) { EndOuterDims(c, g, Outer::BeltsLoader); });
    f.Add("F_SzIn.png", [&](ArtCanvas& c) { EndInnerDims(c, g); });
    if (onSkids) {
        f.Add("TimberM.png", [&](ArtCanvas& c) { SideSkids(c, g); });
        f.Add("BottomBM.png", [&](ArtCanvas& c) { SidePads(c, g); });
        f.Add("TimberF.png", [&](ArtCanvas& c) { EndSkids(c, g); });
        f.Add("BottomBF.png", [&](ArtCanvas& c) { EndPads(c, g); });
        // The skid sheets are passed straight in as draw functions.
        f.Add("BottomSz1.png", DrawSkidSideSheet);
        f.Add("BottomSz2.png", DrawSkidEndSheet);
    }
    return f;
}

} // namespace art
