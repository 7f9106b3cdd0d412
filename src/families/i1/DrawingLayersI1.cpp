/*
 * Builds, for each view of a board panel box drawing, the ordered list of overlay picture files
 * that the record's type and options call for; the preview and print sheet composers draw these
 * over a base picture in list order. Two local tests split the four types: btI3 and btI4 stand on
 * runners, and btI2 and btI4 are slatted. SideBody and EndBody supply the start of every side and
 * end list, so the board picture comes first and the runner parts follow before any option
 * overlay. The lists only name files; nothing here reads them.
 */
#include "DrawingLayersI1.h"

namespace I1 {

namespace {

bool OnRunners(TBoxType t) {
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

bool Slatted(TBoxType t) {
    return t == TBoxType::btI2 || t == TBoxType::btI4;
}

// The bracing picture of a wall: crosses for kind 1, diagonal braces for any other.
QString Bracing(const char* prefix, int32_t kind) {
    return QString::fromLatin1(prefix) +
           (kind == 1 ? QStringLiteral("Side2.png") : QStringLiteral("Side1.png"));
}

// The body of the side view: the boards, then the runner parts for the boxes on runners.
QStringList SideBody(const TMinBoxData& BD, const char* tight, const char* slatted) {
    // The tight or slatted board picture is the first entry, so it lies beneath every later
    // overlay; for btI4 the slatted picture and the two runner layers give three entries.
    QStringList layers{QString::fromLatin1(Slatted(BD.BoxType()) ? slatted : tight)};
    if (OnRunners(BD.BoxType()))
        layers << QStringLiteral("TimberM.png") << QStringLiteral("BottomBM.png");
    return layers;
}

QStringList EndBody(const TMinBoxData& BD) {
    QStringList layers{Slatted(BD.BoxType()) ? QStringLiteral("F_MainWS.png")
                                             : QStringLiteral("F_Main.png")};
    if (OnRunners(BD.BoxType()))
        layers << QStringLiteral("TimberF.png") << QStringLiteral("BottomBF.png");
    return layers;
}

// The cut picture is the last layer of both side lists, so it is drawn over everything else.
QString SideCut(const TMinBoxData& BD) {
    return OnRunners(BD.BoxType()) ? QStringLiteral("CutEx.png") : QStringLiteral("Cut.png");
}

} // namespace

QString PictureFolder(TBoxType type) {
    return OnRunners(type) ? QStringLiteral("Report/I-34") : QStringLiteral("Report/I-1");
}

// Both flags are needed. AddHandls without BrdHandls means catalog handles, which get no handle
// layer in any list here.
bool WoodenHandles(const TMinBoxData& BD) {
    return BD.AddHandls && BD.BrdHandls;
}

// The loader and side bracing are drawn only when AddBelts is set; with belts off, their flags do
// not change the picture.
QStringList PreviewSideLayers(const TMinBoxData& BD) {
    QStringList layers = SideBody(BD, "MainPr.png", "MainPrWS.png");
    if (WoodenHandles(BD))
        layers << QStringLiteral("SzHandPr.png");
    if (BD.AddBelts) {
        layers << QStringLiteral("BeltsPr.png");
        if (BD.AddLoader)
            layers << QStringLiteral("Loader.png");
        if (BD.AddSSide)
            layers << Bracing("", BD.SSideType);
    }
    if (BD.AddTape)
        layers << QStringLiteral("Tape.png");
    layers << SideCut(BD);
    return layers;
}

QStringList PreviewEndLayers(const TMinBoxData& BD) {
    QStringList layers = EndBody(BD);
    if (BD.AddBelts) {
        layers << QStringLiteral("F_Belts.png");
        if (BD.AddLoader)
            layers << QStringLiteral("F_Loader.png");
        if (BD.AddSFace)
            layers << Bracing("F_", BD.SFaceType);
    }
    if (WoodenHandles(BD))
        layers << QStringLiteral("F_Hand.png");
    return layers;
}

// Unlike the preview, the print side always adds one of SzHand.png or Sz.png, adds SzWS.png for
// slatted types, and leaves out the loader on runner types.
QStringList PrintSideLayers(const TMinBoxData& BD) {
    QStringList layers = SideBody(BD, "Main.png", "MainWS.png");
    if (Slatted(BD.BoxType()))
        layers << QStringLiteral("SzWS.png");
    layers << (WoodenHandles(BD) ? QStringLiteral("SzHand.png") : QStringLiteral("Sz.png"));
    if (BD.AddBelts) {
        layers << QStringLiteral("Belts.png");
        // The boxes on runners have no fork-lift elements.
        if (BD.AddLoader && !OnRunners(BD.BoxType()))
            layers << QStringLiteral("Loader.png");
        if (BD.AddSSide)
            layers << Bracing("", BD.SSideType);
    }
    if (BD.AddTape)
        layers << QStringLiteral("Tape.png");
    layers << SideCut(BD);
    return layers;
}

// Exactly one of F_SzBeltsLd, F_SzBelts or F_Sz is added, chosen by the belts and loader flags,
// and F_SzIn.png always closes the list.
QStringList PrintFrontLayers(const TMinBoxData& BD) {
    QStringList layers = EndBody(BD);
    if (BD.AddBelts) {
        layers << QStringLiteral("F_Belts.png");
        if (BD.AddLoader)
            layers << QStringLiteral("F_Loader.png") << QStringLiteral("F_SzBeltsLd.png");
        else
            layers << QStringLiteral("F_SzBelts.png");
        if (BD.AddSFace)
            layers << Bracing("F_", BD.SFaceType);
    } else {
        layers << QStringLiteral("F_Sz.png");
    }
    if (WoodenHandles(BD))
        layers << QStringLiteral("F_Hand.png");
    layers << QStringLiteral("F_SzIn.png");
    return layers;
}

// For example, picture 1 gives "BottomSz1.png" and picture 2 gives "BottomSz2.png".
QStringList SkidSheetLayers(int picture) {
    return {QStringLiteral("BottomSz%1.png").arg(picture)};
}

} // namespace I1
