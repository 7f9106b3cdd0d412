// Framed panel boxes and the nailed box: the preview's side and end views of the whole box on
// its skids, and the print sheets' drawings of the bottom, the lid and the end and side panels
// seen from outside and inside, with belts, board cover, bracing and their dimensions.
#include "Folders.h"

namespace art {

namespace {

// ---- The preview: the whole box, side and end, standing on its skids.

constexpr qreal BoxTop = 130, BoxBottom = 860; // the panels
constexpr qreal LidH = 30;
constexpr qreal Runner = 78, Pad = 24;
const QRectF SidePanel(150, BoxTop, 800, BoxBottom - BoxTop);
const QRectF EndPanel(330, BoxTop, 440, BoxBottom - BoxTop);
constexpr qreal BandW = 30;       // the edging bars round a panel
constexpr qreal BeltW = 34;       // belts of the framed panels
constexpr qreal StrapW = 20;      // steel straps of the nailed box
constexpr qreal BeltLevel = 0.45; // height of the horizontal belt over the panel's height

qreal BeltY(const QRectF& panel) {
    return panel.bottom() - BeltLevel * panel.height();
}

// The box stands on its runners (outer and inner side by side); the under-runner boards are
// under the runners.
void Skids(ArtCanvas& c, qreal left, qreal right, bool sideView) {
    const qreal t = BoxBottom;
    if (sideView) {
        c.Part(QRectF(left, t, right - left, Runner), ink::Timber);
        const qreal w = 120, gap = (right - left - 4 * w) / 5;
        for (int i = 0; i < 4; ++i)
            c.Part(QRectF(left + gap + i * (w + gap), t + Runner, w, Pad), ink::Wood);
        return;
    }
    const qreal w = 50, step = (right - left - w) / 3;
    for (int i = 0; i < 4; ++i) {
        const qreal x = left + i * step;
        c.Part(QRectF(x, t, w, Runner), ink::Timber);
        c.Part(QRectF(x, t + Runner, w, Pad), ink::Wood);
    }
}

// The whole box: panels of sheet on their frames; the framed boxes' lid of boards, the nailed
// box's lid a sheet with its grid of members on top.
void WholeBox(ArtCanvas& c, const QRectF& panel, bool sideView, bool nailedBox) {
    c.SetStroke(PreviewThick);
    Skids(c, panel.left() - 20, panel.right() + 20, sideView);
    const QRectF lid(panel.left() - 10, panel.top() - LidH, panel.width() + 20, LidH);
    if (nailedBox) {
        const qreal sheet = LidH / 3;
        c.Part(QRectF(lid.left(), lid.bottom() - sheet, lid.width(), sheet), ink::Sheet);
        c.Part(QRectF(lid.left(), lid.top(), lid.width(), LidH - sheet), ink::Cleat);
    } else {
        c.Part(lid, ink::Wood);
    }
    c.Part(panel, ink::Sheet);
}

void VerticalBelts(ArtCanvas& c, const QRectF& panel, int count, qreal width, const QColor& ink,
                   qreal top, qreal bottom) {
    for (int i = 1; i <= count; ++i) {
        const qreal x = panel.left() + panel.width() * i / (count + 1);
        c.Part(QRectF(x - width / 2, top, width, bottom - top), ink);
    }
}

void HorizontalBelt(ArtCanvas& c, const QRectF& panel) {
    c.Part(QRectF(panel.left(), BeltY(panel) - BeltW / 2, panel.width(), BeltW), ink::Belt);
}

// The ends of the neighbouring panels' horizontal belts, seen at this view's edges.
void BeltEnds(ArtCanvas& c, const QRectF& panel) {
    const qreal y = BeltY(panel) - BeltW / 2;
    c.Part(QRectF(panel.left() - 22, y, 22, BeltW), ink::Belt);
    c.Part(QRectF(panel.right(), y, 22, BeltW), ink::Belt);
}

void BoardCover(ArtCanvas& c, const QRectF& panel) {
    c.Part(panel, ink::Wood);
    c.VerticalJoints(panel, 8);
}

void Band(ArtCanvas& c, const QRectF& r, qreal w) {
    c.Part(QRectF(r.left(), r.top(), r.width(), w), ink::Cleat);
    c.Part(QRectF(r.left(), r.bottom() - w, r.width(), w), ink::Cleat);
    c.Part(QRectF(r.left(), r.top() + w, w, r.height() - 2 * w), ink::Cleat);
    c.Part(QRectF(r.right() - w, r.top() + w, w, r.height() - 2 * w), ink::Cleat);
}

// ---- The print sheets' panels.

struct PanelSheet {
    QRectF panel;
    QList<qreal> belts; // vertical belts, x of their middles
    QString prefix;     // "Face" or "Side": labels of its dimensions
    qreal heightX;      // the height's dimension line
    qreal beltX;        // the belt height's dimension line
    qreal widthY;       // the width's dimension line
    QRectF section;     // the panel cut through, for its thickness
};

PanelSheet FaceSheet() {
    const QRectF p(300, 140, 463, 760);
    return {p, {p.center().x()}, QStringLiteral("Face"), 210, 110, 980, QRectF(860, 140, 30, 760)};
}

PanelSheet SideSheet() {
    const QRectF p(290, 180, 640, 720);
    return {p,
            {p.left() + p.width() / 3, p.left() + p.width() * 2 / 3},
            QStringLiteral("Side"),
            200,
            100,
            980,
            QRectF(1000, 180, 30, 720)};
}

constexpr qreal PanelFrame = 36, InnerFrame = 24;

void OutsideDims(ArtCanvas& c, const PanelSheet& s) {
    const QRectF& p = s.panel;
    c.DimH(p.left(), p.right(), s.widthY, p.bottom(), p.bottom(), s.prefix + "Ow");
    c.DimV(p.top(), p.bottom(), s.heightX, p.left(), p.left(), s.prefix + "Oh");
}

void InsideDims(ArtCanvas& c, const PanelSheet& s) {
    const QRectF& p = s.panel;
    c.DimH(p.left(), p.right(), s.widthY, p.bottom(), p.bottom(), s.prefix + "Iw");
    c.DimV(p.top(), p.bottom(), s.heightX, p.left(), p.left(), s.prefix + "Ih");
    // The panel cut through beside it: its thickness.
    c.Part(s.section, ink::Timber);
    c.Hatch(s.section);
    c.DimH(s.section.left(), s.section.right(), s.section.top() - 40, s.section.top(),
           s.section.top(), s.prefix + "D");
}

void PanelOutside(ArtCanvas& c, const PanelSheet& s) {
    c.Part(s.panel, ink::Sheet);
    c.HiddenRect(s.panel.adjusted(PanelFrame, PanelFrame, -PanelFrame, -PanelFrame));
    OutsideDims(c, s);
}

void PanelInside(ArtCanvas& c, const PanelSheet& s, bool innerFrame) {
    c.Part(s.panel, ink::Sheet);
    Band(c, s.panel, PanelFrame);
    if (innerFrame)
        Band(c, s.panel.adjusted(PanelFrame, PanelFrame, -PanelFrame, -PanelFrame), InnerFrame);
    InsideDims(c, s);
}

void BoardPanelInside(ArtCanvas& c, const PanelSheet& s) {
    BoardCover(c, s.panel);
    Band(c, s.panel, PanelFrame);
    InsideDims(c, s);
}

void BeltHeightDim(ArtCanvas& c, const PanelSheet& s) {
    const QRectF& p = s.panel;
    c.DimV(BeltY(p), p.bottom(), s.beltX, p.left(), p.left(), s.prefix + "Belth");
}

void OutsideVerticalBelts(ArtCanvas& c, const PanelSheet& s) {
    for (qreal x : s.belts)
        c.Part(QRectF(x - 20, s.panel.top() - 10, 40, s.panel.height() + 20), ink::Belt);
}

void OutsideHorizontalBelt(ArtCanvas& c, const PanelSheet& s) {
    const qreal y = BeltY(s.panel);
    c.Part(QRectF(s.panel.left() - 10, y - 20, s.panel.width() + 20, 40), ink::Belt);
}

QRectF FrameBay(const PanelSheet& s) {
    return s.panel.adjusted(PanelFrame, PanelFrame, -PanelFrame, -PanelFrame);
}

// Bars behind the belts, seen from inside.
void InsideVerticalBars(ArtCanvas& c, const PanelSheet& s) {
    const QRectF bay = FrameBay(s);
    for (qreal x : s.belts)
        c.Part(QRectF(x - 20, bay.top(), 40, bay.height()), ink::Cleat);
}

void InsideHorizontalBar(ArtCanvas& c, const PanelSheet& s) {
    const QRectF bay = FrameBay(s);
    c.Part(QRectF(bay.left(), BeltY(s.panel) - 20, bay.width(), 40), ink::Cleat);
}

void InsideBracing(ArtCanvas& c, const PanelSheet& s, bool crosses) {
    const QRectF bay = FrameBay(s);
    c.Brace(bay.bottomLeft(), bay.topRight(), 36, bay);
    if (crosses)
        c.Brace(bay.topLeft(), bay.bottomRight(), 36, bay);
}

void AddPanelSheets(ArtFolder& f, const PanelSheet& s) {
    const QString& n = s.prefix;
    f.Add(n + "OutSz.png", [s](ArtCanvas& c) { PanelOutside(c, s); });
    f.Add(n + "BeltSz.png", [s](ArtCanvas& c) { BeltHeightDim(c, s); });
    f.Add(n + "OutVertBelt.png", [s](ArtCanvas& c) { OutsideVerticalBelts(c, s); });
    f.Add(n + "OutHorzBelt.png", [s](ArtCanvas& c) { OutsideHorizontalBelt(c, s); });
    f.Add(n + "BCover.png", [s](ArtCanvas& c) { BoardCover(c, s.panel); });
    f.Add(n + "Sz.png", [s](ArtCanvas& c) { PanelInside(c, s, true); });
    f.Add(n + "SzEx.png", [s](ArtCanvas& c) { PanelInside(c, s, false); });
    f.Add(n + "HorzBelt.png", [s](ArtCanvas& c) { InsideHorizontalBar(c, s); });
    f.Add(n + "VertBelt.png", [s](ArtCanvas& c) { InsideVerticalBars(c, s); });
    f.Add(n + "Sz1.png", [s](ArtCanvas& c) { BoardPanelInside(c, s); });
    f.Add(n + "InStreng1.png", [s](ArtCanvas& c) { InsideBracing(c, s, false); });
    f.Add(n + "InStreng2.png", [s](ArtCanvas& c) { InsideBracing(c, s, true); });
    // The board side panel's middle bar, under a belt or between braces.
    if (n == QLatin1String("Side"))
        f.Add("SideInBelt.png", [s](ArtCanvas& c) { InsideHorizontalBar(c, s); });
}

// ---- The lid: plan and section, framed (VIII-1, VIII-2) or of boards on cleats (VII-1).

const QRectF Lid(170, 300, 760, 465);
constexpr qreal LidFrame = 40;
constexpr qreal LidEdge = 22; // the lid's boards reach over the panels by their thickness
const QRectF LidSection(170, 490, 760, 70);
constexpr qreal LidLayer = 30; // boards or frame members seen in the section

// The dimensions of both lids: outer length and width, and the frame (framed lids) or the
// grid (the nailed box's lid) inside; each figure sits at the same place on both.
void LidDims(ArtCanvas& c, const QRectF& in) {
    c.DimH(Lid.left(), Lid.right(), 860, Lid.bottom(), Lid.bottom(), QStringLiteral("TlEx"));
    c.DimV(Lid.top(), Lid.bottom(), 1010, Lid.right(), Lid.right(), QStringLiteral("TwEx"));
    c.DimH(in.left(), in.right(), 220, in.top(), in.top(), QStringLiteral("TlIn"));
    c.DimV(in.top(), in.bottom(), 100, in.left(), in.left(), QStringLiteral("TwIn"));
}

// VIII-1, VIII-2: boards laid across the lid on a frame of four members, seen from above
// (the frame under the boards dashed).
void FramedLid(ArtCanvas& c) {
    c.Part(Lid, ink::Wood);
    c.VerticalJoints(Lid, 12);
    const QRectF frame = Lid.adjusted(LidEdge, LidEdge, -LidEdge, -LidEdge);
    c.HiddenRect(frame);
    c.HiddenRect(frame.adjusted(LidFrame, LidFrame, -LidFrame, -LidFrame));
    c.Axis(QLineF(Lid.center().x(), Lid.top() - 30, Lid.center().x(), Lid.bottom() + 30));
    LidDims(c, frame);
}

// VII-1: a sheet with a grid on it, two members along its long edges and cross pieces between
// them; the two boards under the sheet at the ends dashed.
void BoardLid(ArtCanvas& c) {
    c.Part(Lid, ink::Sheet);
    for (const qreal y : {Lid.top(), Lid.bottom() - LidFrame})
        c.Part(QRectF(Lid.left(), y, Lid.width(), LidFrame), ink::Cleat);
    const int pieces = 4;
    const qreal step = (Lid.width() - LidFrame) / (pieces - 1);
    for (int i = 0; i < pieces; ++i)
        c.Part(QRectF(Lid.left() + i * step, Lid.top() + LidFrame, LidFrame,
                      Lid.height() - 2 * LidFrame),
               ink::Cleat);
    for (const qreal x : {Lid.left() + LidEdge + 30, Lid.right() - LidEdge - 30 - LidFrame})
        c.HiddenRect(QRectF(x, Lid.top() + LidEdge, LidFrame, Lid.height() - 2 * LidEdge));
    LidDims(c, Lid.adjusted(0, LidFrame, 0, -LidFrame));
}

void LidThickness(ArtCanvas& c) {
    c.DimV(LidSection.top(), LidSection.bottom(), 1000, LidSection.right(), LidSection.right(),
           QStringLiteral("TopD"));
}

// Cut across the lid: the boards (cut along one) on the lengthwise frame members (cut through).
void FramedLidSection(ArtCanvas& c) {
    const QRectF& s = LidSection;
    c.Part(QRectF(s.left(), s.top(), s.width(), LidLayer), ink::Wood);
    for (qreal x : {s.left() + LidEdge, s.right() - LidEdge - LidFrame}) {
        const QRectF bar(x, s.top() + LidLayer, LidFrame, s.height() - LidLayer);
        c.Part(bar, ink::Timber);
        c.Hatch(bar, 12);
    }
    LidThickness(c);
}

// Cut across the nailed box's lid: the grid's long members (cut through) on the sheet, the
// board under the sheet seen beyond.
void BoardLidSection(ArtCanvas& c) {
    const QRectF& s = LidSection;
    const qreal sheet = 10;
    for (qreal x : {s.left(), s.right() - LidFrame}) {
        const QRectF bar(x, s.top(), LidFrame, LidLayer);
        c.Part(bar, ink::Cleat);
        c.Hatch(bar, 12);
    }
    c.Part(QRectF(s.left(), s.top() + LidLayer, s.width(), sheet), ink::Sheet);
    c.Part(QRectF(s.left() + LidEdge, s.top() + LidLayer + sheet, s.width() - 2 * LidEdge,
                  s.height() - LidLayer - sheet),
           ink::Wood);
    LidThickness(c);
}

} // namespace

ArtFolder DrawPanelBoxFolder(const QString& reportDir) {
    ArtFolder f(QStringLiteral("VIII-1"), reportDir.isEmpty() ? QString() : reportDir + "/VIII-1");
    f.AddBase();
    const qreal boxTop = BoxTop - LidH, boxBottom = BoxBottom + Runner;
    for (const bool side : {true, false}) {
        const QRectF panel = side ? SidePanel : EndPanel;
        const QString view = side ? QStringLiteral("MSide") : QStringLiteral("MFace");
        const int vertical = side ? 2 : 1;
        f.Add(view + ".png", [=](ArtCanvas& c) { WholeBox(c, panel, side, false); });
        f.Add(view + "_2.png", [=](ArtCanvas& c) { WholeBox(c, panel, side, true); });
        f.Add(view + "VB.png", [=](ArtCanvas& c) {
            c.SetStroke(PreviewThick);
            VerticalBelts(c, panel, vertical, BeltW, ink::Belt, panel.top(), panel.bottom());
        });
        f.Add(view + "HB.png", [=](ArtCanvas& c) {
            c.SetStroke(PreviewThick);
            HorizontalBelt(c, panel);
        });
        f.Add(view + "BandB.png", [=](ArtCanvas& c) {
            c.SetStroke(PreviewThick);
            BeltEnds(c, panel);
        });
        f.Add(view + "BC.png", [=](ArtCanvas& c) {
            c.SetStroke(PreviewThick);
            BoardCover(c, panel);
        });
        f.Add(view + "Band.png", [=](ArtCanvas& c) {
            c.SetStroke(PreviewThick);
            Band(c, panel, BandW);
        });
    }
    f.Add("MSideBelt2.png", [=](ArtCanvas& c) {
        c.SetStroke(PreviewThick);
        VerticalBelts(c, SidePanel, 2, StrapW, ink::Steel, boxTop, boxBottom);
    });

    f.Add("BottomSz1.png", DrawSkidSideSheet);
    f.Add("BottomSz2.png", DrawSkidEndSheet);
    f.Add("TopSz1.png", FramedLid);
    f.Add("TopSz1_2.png", BoardLid);
    f.Add("TopSz2.png", FramedLidSection);
    f.Add("TopSz2_2.png", BoardLidSection);
    AddPanelSheets(f, FaceSheet());
    AddPanelSheets(f, SideSheet());
    return f;
}

} // namespace art
