/*
 * Chooses the overlay drawings for every view of a family I-4 box from its type and its belt,
 * bracing and inner-frame options. Each list starts with a base size drawing, and the composers
 * lay the overlays in list order. Board-panel boxes (btVIII2) get cover and bracing drawings
 * instead of belt drawings. Nailed boxes (btVII1) swap several base drawings for their "_2" forms.
 * The anonymous helpers build the four panel pictures of the print sheet, and the public functions
 * return the two preview lists and the eight sheet pictures.
 */
#include "DrawingI4.h"

namespace I4 {

namespace {

// Framed sheet-panel boxes and nailed boxes draw their belts alike; board panels differ.
bool HasBoardPanels(TBoxType type) {
    // Only btVIII2 has board panels; every other type, including the nailed btVII1, takes the
    // sheet-panel branches.
    return type == TBoxType::btVIII2;
}

// The outside of an end ("Face") or side ("Side") panel.
QStringList PanelOutside(const QString& prefix, bool horz, bool vert, TBoxType type) {
    QStringList o{prefix + QStringLiteral("OutSz.png")};
    // Board panels return right after the cover drawing, so their belt flags never add outside
    // belt drawings.
    if (HasBoardPanels(type))
        return o << prefix + QStringLiteral("BCover.png");
    // The shared belt size drawing is added once when either flag is set: horizontal belts only
    // give OutSz, BeltSz, OutHorzBelt.
    if (horz || vert)
        o << prefix + QStringLiteral("BeltSz.png");
    // Outside, the vertical belt is laid before the horizontal one; the inside list below lays
    // them the other way round.
    if (vert)
        o << prefix + QStringLiteral("OutVertBelt.png");
    if (horz)
        o << prefix + QStringLiteral("OutHorzBelt.png");
    return o;
}

// The inside of a sheet panel: without the inner frame only its own size drawing.
QStringList SheetPanelInside(const QString& prefix, bool horz, bool vert, bool excludeInFrame) {
    // Leaving out the inner frame overrides both belt flags: the inside is then the single SzEx
    // drawing.
    if (excludeInFrame)
        return {prefix + QStringLiteral("SzEx.png")};
    QStringList o{prefix + QStringLiteral("Sz.png")};
    if (horz || vert)
        o << prefix + QStringLiteral("BeltSz.png");
    if (horz)
        o << prefix + QStringLiteral("HorzBelt.png");
    if (vert)
        o << prefix + QStringLiteral("VertBelt.png");
    return o;
}

// Only bracing kinds 1 and 2 have drawings; 0 and any other value add nothing.
QStringList Bracing(const QString& prefix, int32_t strengType) {
    if (strengType == 1)
        return {prefix + QStringLiteral("InStreng1.png")};
    if (strengType == 2)
        return {prefix + QStringLiteral("InStreng2.png")};
    return {};
}

// An end board panel shows its size drawing and bracing only; unlike the side panel it has no
// drawing of bracing between belts.
QStringList FaceInside(const TMinBoxData& BD, TBoxType type) {
    if (!HasBoardPanels(type))
        return SheetPanelInside(QStringLiteral("Face"), BD.AddHorzBeltsF, BD.AddVertBeltsF,
                                BD.ExcludeInFrame);
    return QStringList{QStringLiteral("FaceSz1.png")} +
           Bracing(QStringLiteral("Face"), BD.StrengType);
}

QStringList SideInside(const TMinBoxData& BD, TBoxType type) {
    if (!HasBoardPanels(type))
        return SheetPanelInside(QStringLiteral("Side"), BD.AddHorzBeltsS, BD.AddVertBeltsS,
                                BD.ExcludeInFrame);
    QStringList o{QStringLiteral("SideSz1.png")};
    // Any bracing, even of a kind without its own drawing, is fitted between the belts.
    if (BD.StrengType != 0 || BD.BeltsSC > 0)
        o << QStringLiteral("SideInBelt.png");
    return o + Bracing(QStringLiteral("Side"), BD.StrengType);
}

} // namespace

// The same folder serves both the page preview and the print sheet, so both must find their
// drawings here.
QString DrawingFolder() {
    return QStringLiteral("Report/VIII-1");
}

QString UnreadableDrawingText(const QString& file) {
    return QStringLiteral("Не удалось прочитать рисунок \"%1\"").arg(file);
}

// MSideBandB follows the horizontal belts of either the ends or the sides, so both preview views
// show it together. MSideBand is always last, for every type.
QStringList PreviewSideOverlays(const TMinBoxData& BD, TBoxType type) {
    const bool nailed = type == TBoxType::btVII1;
    QStringList o{nailed ? QStringLiteral("MSide_2.png") : QStringLiteral("MSide.png")};
    if (HasBoardPanels(type)) {
        o << QStringLiteral("MSideBC.png");
    } else {
        if (BD.AddVertBeltsS)
            o << (nailed ? QStringLiteral("MSideBelt2.png") : QStringLiteral("MSideVB.png"));
        if (BD.AddHorzBeltsS)
            o << QStringLiteral("MSideHB.png");
        if (BD.AddHorzBeltsF || BD.AddHorzBeltsS)
            o << QStringLiteral("MSideBandB.png");
    }
    return o << QStringLiteral("MSideBand.png");
}

// Only the base drawing differs for nailed boxes here; the side view also swaps its vertical-belt
// drawing.
QStringList PreviewEndOverlays(const TMinBoxData& BD, TBoxType type) {
    QStringList o{type == TBoxType::btVII1 ? QStringLiteral("MFace_2.png")
                                           : QStringLiteral("MFace.png")};
    if (HasBoardPanels(type)) {
        o << QStringLiteral("MFaceBC.png");
    } else {
        if (BD.AddVertBeltsF)
            o << QStringLiteral("MFaceVB.png");
        if (BD.AddHorzBeltsF)
            o << QStringLiteral("MFaceHB.png");
        if (BD.AddHorzBeltsF || BD.AddHorzBeltsS)
            o << QStringLiteral("MFaceBandB.png");
    }
    return o << QStringLiteral("MFaceBand.png");
}

// The order of these eight entries sets the [00]–[07] numbers of drawing errors. The bottom
// pictures are the same for every type, and the lid pictures change only for nailed boxes.
QList<SheetPicture> SheetPictures(const TMinBoxData& BD, TBoxType type) {
    const bool nailed = type == TBoxType::btVII1;
    return {
        {QStringLiteral("PictureSide"), {QStringLiteral("BottomSz1.png")}},
        {QStringLiteral("PictureFront"), {QStringLiteral("BottomSz2.png")}},
        {QStringLiteral("PictureT1"),
         {nailed ? QStringLiteral("TopSz1_2.png") : QStringLiteral("TopSz1.png")}},
        {QStringLiteral("PictureT2"),
         {nailed ? QStringLiteral("TopSz2_2.png") : QStringLiteral("TopSz2.png")}},
        {QStringLiteral("PictureFO"),
         PanelOutside(QStringLiteral("Face"), BD.AddHorzBeltsF, BD.AddVertBeltsF, type)},
        {QStringLiteral("PictureFI"), FaceInside(BD, type)},
        {QStringLiteral("PictureSO"),
         PanelOutside(QStringLiteral("Side"), BD.AddHorzBeltsS, BD.AddVertBeltsS, type)},
        {QStringLiteral("PictureSI"), SideInside(BD, type)},
    };
}

} // namespace I4
