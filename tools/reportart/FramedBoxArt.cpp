// Plywood and hardboard boxes framed by cleats: the side view with its middle cleats or
// braces by type, horizontal or vertical steel belts, runners or blocks under the box, steel
// tape and wooden handles; the end view with the top and bottom bars of the 24-cleat types.
#include "Folders.h"

#include <QPainterPath>

namespace art {

namespace {

// Both views share the top 330 and height 400, so BeltRows, Box.bottom() and the runner height
// serve the side and end drawings alike, and their overlays line up at the same heights.
const QRectF Box(150, 330, 800, 400); // side view, outer
const QRectF End(332, 330, 434, 400); // end view, outer
constexpr qreal FrameW = 40;          // cleats framing a panel
constexpr qreal Wall = 26;            // a panel with its cleats, seen edge-on
constexpr qreal BeltW = 24, BeltOut = 12;
constexpr qreal RunnerH = 50;
constexpr qreal BarOut = 20; // the top and bottom bars stand out of the end view
// The horizontal belts sit at the thirds of the height, y ≈ 463.3 and 596.7; EndHorizontalBelts
// reuses these rows, which fit only because End has Box's top and height.
const qreal BeltRows[] = {Box.top() + Box.height() / 3, Box.top() + Box.height() * 2 / 3};
const qreal OneBelt = Box.center().x();
// Each belt is 200 from the side view's middle at x = 550, where OneBelt sits.
const qreal TwoBelts[] = {350, 750};
// The dimension lines stay clear of all parts: 860 lies below the runners' bottom (730 + 50 =
// 780), and 220 and 285 lie above the belts' top (330 − 12 = 318).
constexpr qreal LenY = 860, InLenY = 220, BeltsLenY = 285;
constexpr qreal WExY = 860, HExX = 900, HExLabelY = 550, WInY = 230, HInX = 230;

// The bay inside the four frame cleats: for Box, (190, 370, 720, 320).
QRectF Inner(const QRectF& r) {
    return r.adjusted(FrameW, FrameW, -FrameW, -FrameW);
}

// The sheet is drawn first, then the cleats over it. The top and bottom cleats span the full width
// and the side cleats fit between them, so no two cleats overlap.
void FramedPanel(ArtCanvas& c, const QRectF& r) {
    c.Part(r, ink::Sheet);
    c.Part(QRectF(r.left(), r.top(), r.width(), FrameW), ink::Cleat);
    c.Part(QRectF(r.left(), r.bottom() - FrameW, r.width(), FrameW), ink::Cleat);
    c.Part(QRectF(r.left(), r.top() + FrameW, FrameW, r.height() - 2 * FrameW), ink::Cleat);
    c.Part(QRectF(r.right() - FrameW, r.top() + FrameW, FrameW, r.height() - 2 * FrameW),
           ink::Cleat);
}

// Only the print version adds the dashed inner wall faces, Wall in from each end, and the centre
// axis reaching 30 beyond the box.
void SideView(ArtCanvas& c, bool print) {
    c.SetStroke(print ? Thick : PreviewThick);
    FramedPanel(c, Box);
    if (print) {
        c.Hidden(QLineF(Box.left() + Wall, Box.top(), Box.left() + Wall, Box.bottom()));
        c.Hidden(QLineF(Box.right() - Wall, Box.top(), Box.right() - Wall, Box.bottom()));
        c.Axis(QLineF(Box.center().x(), Box.top() - 30, Box.center().x(), Box.bottom() + 30));
    }
}

// Middle cleats lie under the steel belts: drawn see-through, so a belt stays visible.
constexpr int CleatAlpha = 150;

// For Box this gives a 40-wide upright at x 530–570, spanning the bay from y 370 to 690.
void MiddleUpright(ArtCanvas& c, const QRectF& panel) {
    const QRectF in = Inner(panel);
    c.GlassPart(QRectF(in.center().x() - FrameW / 2, in.top(), FrameW, in.height()), ink::Cleat,
                CleatAlpha);
}

// The cross bar is drawn before the upright, so the upright lies over it where they cross.
void MiddleCross(ArtCanvas& c, const QRectF& panel) {
    const QRectF in = Inner(panel);
    c.GlassPart(QRectF(in.left(), in.center().y() - FrameW / 2, in.width(), FrameW), ink::Cleat,
                CleatAlpha);
    MiddleUpright(c, panel);
}

// The bay is split into two halves with a FrameW gap at the middle, where an upright would stand.
// Each brace climbs from its half's outer bottom corner to its inner top corner, so the pair rises
// towards the middle.
void SideBraces(ArtCanvas& c) {
    const QRectF in = Inner(Box);
    const qreal mid = in.center().x();
    const QRectF left(QPointF(in.left(), in.top()), QPointF(mid - FrameW / 2, in.bottom()));
    const QRectF right(QPointF(mid + FrameW / 2, in.top()), in.bottomRight());
    c.Brace(left.bottomLeft(), left.topRight(), 34, left, CleatAlpha);
    c.Brace(right.bottomRight(), right.topLeft(), 34, right, CleatAlpha);
}

// The belt overhangs the panel by BeltOut at both ends: on Box it runs from y 318 to 742 and is 24
// wide.
QRectF VerticalBelt(qreal x, const QRectF& r) {
    return QRectF(x - BeltW / 2, r.top() - BeltOut, BeltW, r.height() + 2 * BeltOut);
}

QRectF HorizontalBelt(qreal y, const QRectF& r) {
    return QRectF(r.left() - BeltOut, y - BeltW / 2, r.width() + 2 * BeltOut, BeltW);
}

void SideHorizontalBelts(ArtCanvas& c) {
    for (qreal y : BeltRows)
        c.Part(HorizontalBelt(y, Box), ink::Steel);
}

// A single belt at the middle gets no dimension. For two belts, the BeltsLen dimension spans their
// centres at y 285, and its extension lines start at the belts' top, 318.
void SideVerticalBelts(ArtCanvas& c, bool two, bool print) {
    c.SetStroke(print ? Thick : PreviewThick);
    if (!two) {
        c.Part(VerticalBelt(OneBelt, Box), ink::Steel);
        return;
    }
    for (qreal x : TwoBelts)
        c.Part(VerticalBelt(x, Box), ink::Steel);
    if (print) {
        const qreal top = Box.top() - BeltOut;
        c.DimH(TwoBelts[0], TwoBelts[1], BeltsLenY, top, top, QStringLiteral("BeltsLen"));
    }
}

// A trapezoid 40 in from each end that narrows by 30 on each side over its 50 height: top from 190
// to 910, bottom from 220 to 880.
void SideRunner(ArtCanvas& c) {
    const qreal l = Box.left() + 40, r = Box.right() - 40, t = Box.bottom(), b = t + RunnerH;
    c.Part(QPolygonF({QPointF(l, t), QPointF(r, t), QPointF(r - 30, b), QPointF(l + 30, b)}),
           ink::Timber);
}

void SideBlocks(ArtCanvas& c) {
    // The blocks start at x 190, 505 and 820. The middle one is centred on 550 and the right one
    // ends at 910, so the row is symmetric about the box's middle.
    for (qreal x : {Box.left() + 40, Box.center().x() - 45, Box.right() - 130})
        c.Part(QRectF(x, Box.bottom(), 90, RunnerH), ink::Timber);
}

void SideTape(ArtCanvas& c) {
    // The bands are 22 wide, centred 110 in from each end, and reach 6 past the box's top and
    // bottom.
    for (qreal x : {Box.left() + 110, Box.right() - 110})
        c.Tape(QRectF(x - 11, Box.top() - 6, 22, Box.height() + 12));
}

void SideMiddleTape(ArtCanvas& c) {
    c.Tape(QRectF(Box.left() - 6, Box.center().y() - 11, Box.width() + 12, 22));
}

void SideHandles(ArtCanvas& c) {
    // The handles stand outside each end, 60 below the top.
    const qreal y = Box.top() + 60;
    c.Part(QRectF(Box.left() - 26, y, 26, 32), ink::Cleat);
    c.Part(QRectF(Box.right(), y, 26, 32), ink::Cleat);
}

void SideDims(ArtCanvas& c) {
    // Len spans the outer ends below the box. InLen spans the inner wall faces that SideView
    // dashes, above the box.
    c.DimH(Box.left(), Box.right(), LenY, Box.bottom(), Box.bottom(), QStringLiteral("Len"));
    c.DimH(Box.left() + Wall, Box.right() - Wall, InLenY, Box.top(), Box.top(),
           QStringLiteral("InLen"));
}

void EndHandle(ArtCanvas& c) {
    // The handle bar is 42% of the end's width (≈182), set 14 below the top cleat. The Gap
    // rectangle, inset by 22% of w at the sides and 9 at top and bottom, shows its hand hole.
    const qreal w = End.width() * 0.42;
    const QRectF bar(End.center().x() - w / 2, End.top() + FrameW + 14, w, 30);
    c.Part(bar, ink::Cleat);
    c.Part(bar.adjusted(w * 0.22, 9, -w * 0.22, -9), ink::Gap);
}

void EndRunners(ArtCanvas& c) {
    // Runners 60 wide, each 30 in from an end edge, hatched as cut through.
    for (qreal x : {End.left() + 30, End.right() - 90}) {
        const QRectF r(x, End.bottom(), 60, RunnerH);
        c.Part(r, ink::Timber);
        c.Hatch(r);
    }
}

void EndBoard(ArtCanvas& c) {
    // A single full-width board in place of the two runners, at the same height.
    c.Part(QRectF(End.left(), End.bottom(), End.width(), RunnerH), ink::Timber);
}

void EndVerticalBelts(ArtCanvas& c) {
    // The outer rectangle is grown by BeltOut. Under QPainterPath's default odd-even fill, the
    // inner rectangle becomes a hole, so the belt shows only as a frame round the end view.
    QPainterPath ring;
    ring.addRect(End.adjusted(-BeltOut, -BeltOut, BeltOut, BeltOut));
    ring.addRect(End);
    c.Painter().setPen(QPen(ink::Line, Thick));
    c.Painter().setBrush(ink::Steel);
    c.Painter().drawPath(ring);
}

void EndHorizontalBelts(ArtCanvas& c) {
    for (qreal y : BeltRows)
        c.Part(HorizontalBelt(y, End), ink::Steel);
}

void EndTopBottomBars(ArtCanvas& c, bool middle) {
    // The bars stand BarOut beyond both sides; the optional middle bar is see-through, like the
    // side view's middle cleats.
    c.Part(QRectF(End.left() - BarOut, End.top(), End.width() + 2 * BarOut, FrameW), ink::Cleat);
    c.Part(QRectF(End.left() - BarOut, End.bottom() - FrameW, End.width() + 2 * BarOut, FrameW),
           ink::Cleat);
    if (middle) {
        const QRectF in = Inner(End);
        c.GlassPart(QRectF(in.left(), in.center().y() - FrameW / 2, in.width(), FrameW), ink::Cleat,
                    CleatAlpha);
    }
}

// The end view's sizes: bars standing out (IV, VI) or not, runners under the box or not.
void EndDims(ArtCanvas& c, bool bars, bool runners) {
    // The extents follow the options. With bars and runners: l = 312, r = 786, bottom = 780.
    const qreal l = bars ? End.left() - BarOut : End.left();
    const qreal r = bars ? End.right() + BarOut : End.right();
    const qreal bottom = runners ? End.bottom() + RunnerH : End.bottom();
    c.DimH(l, r, WExY, bottom, bottom, QStringLiteral("F_WEx"));
    // With runners, the height's lower extension line starts at End.right() − 30 = 736, the right
    // runner's outer edge, instead of at the box's side.
    c.DimV(End.top(), bottom, HExX, r, runners ? End.right() - 30 : r, QStringLiteral("F_HEx"),
           HExLabelY);
    // The inner space lies Wall inside the outline and is dashed.
    const QRectF in = End.adjusted(Wall, Wall, -Wall, -Wall);
    c.HiddenRect(in);
    c.DimH(in.left(), in.right(), WInY, in.top(), in.top(), QStringLiteral("F_WIn"));
    c.DimV(in.top(), in.bottom(), HInX, in.left(), in.left(), QStringLiteral("F_HIn"));
}

} // namespace

ArtFolder DrawFramedBoxFolder(const QString& reportDir) {
    // An empty reportDir gives the folder an empty path.
    ArtFolder f(QStringLiteral("I-2"), reportDir.isEmpty() ? QString() : reportDir + "/I-2");
    f.AddBase();
    f.Add("MainPr.png", [](ArtCanvas& c) { SideView(c, false); });
    f.Add("Main.png", [](ArtCanvas& c) { SideView(c, true); });
    f.Add("SzHandPr.png", SideHandles);
    f.Add("Sz.png", SideDims);
    f.Add("SzHand.png", [](ArtCanvas& c) {
        SideDims(c);
        SideHandles(c);
    });
    f.Add("BeltHr.png", SideHorizontalBelts);
    f.Add("BeltPr.png", [](ArtCanvas& c) { SideVerticalBelts(c, false, false); });
    f.Add("BeltsPr.png", [](ArtCanvas& c) { SideVerticalBelts(c, true, false); });
    f.Add("Belts.png", [](ArtCanvas& c) { SideVerticalBelts(c, true, true); });
    f.Add("Side3.png", [](ArtCanvas& c) { MiddleUpright(c, Box); });
    f.Add("Side1.png", [](ArtCanvas& c) { MiddleCross(c, Box); });
    f.Add("Side2.png", SideBraces);
    f.Add("Loader.png", SideRunner);
    f.Add("Loader_2.png", SideBlocks);
    f.Add("Tape.png", SideTape);
    f.Add("Tape_M.png", SideMiddleTape);

    // From here on the overlays are end views. The four F_Sz sheets cover every combination of
    // bars and runners.
    f.Add("F_Main.png", [](ArtCanvas& c) { FramedPanel(c, End); });
    f.Add("F_Hand.png", EndHandle);
    f.Add("F_Loader_W.png", EndRunners);
    f.Add("F_Loader.png", EndBoard);
    f.Add("F_Belts.png", EndVerticalBelts);
    f.Add("BeltFaceHr.png", EndHorizontalBelts);
    f.Add("F_Side.png", [](ArtCanvas& c) { MiddleUpright(c, End); });
    f.Add("F_TopBot1.png", [](ArtCanvas& c) { EndTopBottomBars(c, false); });
    f.Add("F_TopBot2.png", [](ArtCanvas& c) { EndTopBottomBars(c, true); });
    f.Add("F_Sz1.png", [](ArtCanvas& c) { EndDims(c, true, true); });
    f.Add("F_Sz2.png", [](ArtCanvas& c) { EndDims(c, false, false); });
    f.Add("F_Sz3.png", [](ArtCanvas& c) { EndDims(c, true, false); });
    f.Add("F_Sz4.png", [](ArtCanvas& c) { EndDims(c, false, true); });
    return f;
}

} // namespace art
