/*
 * Chooses, from a design record's options, which overlay pictures go over the base bitmap of each
 * drawing view, in drawing order. Each helper in the unnamed namespace answers for one feature
 * (type, belts, tape, runners, end size arrows) and returns an empty list when that feature is
 * off. The public view builders start with their base picture and append these lists in a fixed
 * order, so later pictures lie over earlier ones. The preview and print end views share one
 * builder, and the print end view adds the size arrows last.
 */
#include "DrawingI2.h"

namespace I2 {

namespace {

// Type II adds no side picture; type VI lays Side2 first and Side3 over it.
QStringList TypeSideOverlays(TBoxType type) {
    switch (type) {
    case TBoxType::btIII:
        return {QStringLiteral("Side3.png")};
    case TBoxType::btIV:
        return {QStringLiteral("Side1.png")};
    case TBoxType::btVI:
        return {QStringLiteral("Side2.png"), QStringLiteral("Side3.png")};
    case TBoxType::btII:
        break;
    }
    return {};
}

// Type VI combines its own top/bottom picture with the end picture that type III uses alone.
QStringList TypeEndOverlays(TBoxType type) {
    switch (type) {
    case TBoxType::btIII:
        return {QStringLiteral("F_Side.png")};
    case TBoxType::btIV:
        return {QStringLiteral("F_TopBot1.png")};
    case TBoxType::btVI:
        return {QStringLiteral("F_TopBot2.png"), QStringLiteral("F_Side.png")};
    case TBoxType::btII:
        break;
    }
    return {};
}

// The belts seen from the side: one band for horizontal belts; for vertical belts one
// picture for a single belt, another for two or more, none when there are no belts.
QStringList SideBeltOverlays(const TMinBoxData& BD, const QString& oneVertical,
                             const QString& manyVertical) {
    // With AddBelts off there is no belt picture, whatever the direction or count.
    if (!BD.AddBelts)
        return {};
    // Horizontal belts show the same band whatever BeltsCnt holds.
    if (!VerticalBelts(BD))
        return {QStringLiteral("BeltHr.png")};
    if (BD.BeltsCnt == 0)
        return {};
    return {BD.BeltsCnt == 1 ? oneVertical : manyVertical};
}

// Unlike the side view, the end view shows belts even when BeltsCnt is 0, as long as AddBelts is
// set.
QStringList EndBeltOverlays(const TMinBoxData& BD) {
    if (!BD.AddBelts)
        return {};
    return {VerticalBelts(BD) ? QStringLiteral("F_Belts.png") : QStringLiteral("BeltFaceHr.png")};
}

// The steel tape seen from the side, for the two types that take it.
QStringList TapeOverlays(const TMinBoxData& BD) {
    if (!BD.AddTape)
        return {};
    // Any other type, II and IV among them, draws no tape even with AddTape set.
    switch (BoxTypeFromByte(BD.FBoxType)) {
    case TBoxType::btIII:
        return {QStringLiteral("Tape_M.png")};
    case TBoxType::btVI:
        return {QStringLiteral("Tape.png")};
    default:
        return {};
    }
}

bool IsTypeVI(const TMinBoxData& BD) {
    return BoxTypeFromByte(BD.FBoxType) == TBoxType::btVI;
}

// WithRunners already leaves out type IV; type VI gets its own runner picture and the other types
// share one.
QStringList SideRunnerOverlays(const TMinBoxData& BD) {
    if (!WithRunners(BD))
        return {};
    return {IsTypeVI(BD) ? QStringLiteral("Loader_2.png") : QStringLiteral("Loader.png")};
}

QStringList EndRunnerOverlays(const TMinBoxData& BD) {
    if (!WithRunners(BD))
        return {};
    return {IsTypeVI(BD) ? QStringLiteral("F_Loader.png") : QStringLiteral("F_Loader_W.png")};
}

// The size arrows of the printed end view: types II-1 and III show the outer height with or
// without the runners, types IV and VI their own pair.
QString EndSizeOverlay(const TMinBoxData& BD) {
    // Example: type III with runners gives F_Sz4 and without gives F_Sz2. Type IV always gives
    // F_Sz3, since WithRunners is false for it. Type VI with runners gives F_Sz1.
    const TBoxType type = BoxTypeFromByte(BD.FBoxType);
    const bool small = type == TBoxType::btII || type == TBoxType::btIII;
    if (small)
        return WithRunners(BD) ? QStringLiteral("F_Sz4.png") : QStringLiteral("F_Sz2.png");
    return WithRunners(BD) ? QStringLiteral("F_Sz1.png") : QStringLiteral("F_Sz3.png");
}

// The order is base, wooden handles, runners, belts, then the type's end pictures. The print
// version appends the size arrows after all of these.
QStringList EndOverlays(const TMinBoxData& BD) {
    QStringList files{QStringLiteral("F_Main.png")};
    if (WoodenHandles(BD))
        files << QStringLiteral("F_Hand.png");
    files << EndRunnerOverlays(BD) << EndBeltOverlays(BD)
          << TypeEndOverlays(BoxTypeFromByte(BD.FBoxType));
    return files;
}

} // namespace

QString DrawingFolder() {
    return QStringLiteral("Report/I-2");
}

// Handles of the catalog kind (BrdHandls false) get no picture; only wooden ones are drawn.
bool WoodenHandles(const TMinBoxData& BD) {
    return BD.AddHandls && BD.BrdHandls;
}

// Type IV never counts as having runners, even with AddLoader set, so both its drawings and the
// print sheet's work line leave them out.
bool WithRunners(const TMinBoxData& BD) {
    return BD.AddLoader && BoxTypeFromByte(BD.FBoxType) != TBoxType::btIV;
}

// Every belt type other than the vertical one counts as horizontal.
bool VerticalBelts(const TMinBoxData& BD) {
    return BeltTypeFromByte(BD.AddBeltType) == TBeltType::btVert;
}

// The order is base, handle sizes when wooden, belts, type pictures, runners, then tape on top.
QStringList PreviewSideOverlays(const TMinBoxData& BD) {
    QStringList files{QStringLiteral("MainPr.png")};
    if (WoodenHandles(BD))
        files << QStringLiteral("SzHandPr.png");
    files << SideBeltOverlays(BD, QStringLiteral("BeltPr.png"), QStringLiteral("BeltsPr.png"))
          << TypeSideOverlays(BoxTypeFromByte(BD.FBoxType)) << SideRunnerOverlays(BD)
          << TapeOverlays(BD);
    return files;
}

QStringList PreviewEndOverlays(const TMinBoxData& BD) {
    return EndOverlays(BD);
}

// Unlike the preview, the print side view always carries a size picture, the handle version when
// handles are wooden. For two or more vertical belts it uses its own picture, while a single
// vertical belt shares the preview's picture.
QStringList PrintSideOverlays(const TMinBoxData& BD) {
    QStringList files{QStringLiteral("Main.png")};
    files << (WoodenHandles(BD) ? QStringLiteral("SzHand.png") : QStringLiteral("Sz.png"));
    files << SideBeltOverlays(BD, QStringLiteral("BeltPr.png"), QStringLiteral("Belts.png"))
          << TypeSideOverlays(BoxTypeFromByte(BD.FBoxType)) << SideRunnerOverlays(BD)
          << TapeOverlays(BD);
    return files;
}

QStringList PrintEndOverlays(const TMinBoxData& BD) {
    return EndOverlays(BD) << EndSizeOverlay(BD);
}

} // namespace I2
