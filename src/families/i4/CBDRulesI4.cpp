/*
 * Checks and normalises a family I-4 record the way the page reads it. ApplyCBDRules runs the
 * board, inner-size, material and fastening checks in that order and returns the first failing
 * code. Along the way it turns selector IDs that cannot be found into -1, sets the band and colour
 * names, applies the frame and belt rules for the type and recomputes the runner length.
 * TimberOutLength writes CoverDepth and FaceD into the record as it computes. SetDefaultRecord
 * uses the form of TimberOutLength that keeps the old cover depth when the catalog lookup fails.
 */
#include "CBDRulesI4.h"

#include "model/AllowedColors.h"
#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/SelectorChoice.h"
#include "model/SizeChecks.h"

namespace I4 {

namespace {

// A belt as the page reads it: the count only while the flag is set, and a flag whose
// count is 0 cleared.
// (The count is passed by value: no reference may bind to a field of the packed record.)
struct Belt {
    bool flag;
    uint16_t count;
};
// For example, flag on with count 3 and allowed gives {true, 3}; flag on with count 0 gives
// {false, 0}; when not allowed the result is {false, 0} whatever the inputs.
Belt ReadBelt(bool flag, uint16_t count, bool allowed) {
    const bool on = flag && allowed;
    const uint16_t kept = on ? count : 0;
    return {on && kept != 0, kept};
}

// Checks BoardW before BoardL and is empty when FirstNonPositiveSize refuses neither.
QString NonPositiveBoardField(const TMinBoxData& BD) {
    return FirstNonPositiveSize({{"BoardW", BD.BoardW}, {"BoardL", BD.BoardL}});
}

} // namespace

// VIII-2 gets a cover depth of 0, while other types take the catalog's data for the sheet divided
// by 1000; with no catalog the depth keeps its value. With the defaults (frame 0.025, board 0.025,
// cover 0.005, frame included), FaceD is 0.055 and the result is 2.15 + 2 × 0.1 + 2 × 0.055 =
// 2.46.
long double TimberOutLength(TMinBoxData& BD, TBoxType type, const Catalog* catalog) {
    if (type == TBoxType::btVIII2)
        BD.CoverDepth = 0.0L;
    else if (catalog)
        BD.CoverDepth = catalog->GetDataByDID(static_cast<uint16_t>(BD.CoverTypeID)) / 1000.0L;
    const long double k = BD.ExcludeInFrame ? 0.0L : 1.0L;
    BD.FaceD = BD.BoardTopFrameD * k + BD.BoardL + BD.CoverDepth;
    return BD.BoxL + 2.0L * BD.TimberInsideW + 2.0L * BD.FaceD;
}

// On a CalcError it repeats without the catalog, so CoverDepth keeps its prior value and FaceD and
// the length are still computed.
long double TimberOutLengthOrKeep(TMinBoxData& BD, TBoxType type, const Catalog* catalog) {
    try {
        return TimberOutLength(BD, type, catalog);
    } catch (const CalcError&) {
        return TimberOutLength(BD, type, nullptr);
    }
}

// The runner lengths are computed while the shared sizes are in place, before the VII-1 branch
// replaces the box sizes.
void SetDefaultRecord(TMinBoxData& BD, TBoxType type, int32_t firstCoverDID,
                      const Catalog* catalog) {
    const bool vii1 = type == TBoxType::btVII1;
    BD.UID = -1;
    BD.BoxCnt = 1;
    BD.BoardW = 0.1L;
    BD.BoardL = 0.025L;
    BD.BoxL = 2.15L;
    BD.BoxW = 1.4L;
    BD.BoxH = 2.3L;
    BD.BoardTypeID = 0;
    BD.TimberOutW = 0.1L;
    BD.TimberOutH = 0.1L;
    BD.TimberOutCnt = 2;
    BD.TimberInW = 0.1L;
    BD.TimberInH = 0.1L;
    BD.TimberInCnt = 2;
    BD.TimberInsideW = 0.1L;
    BD.TimberInsideH = 0.1L;
    BD.TimberInsideCnt = 2;
    // The inside timber length follows the inner width; ApplyCBDRules sets it the same way.
    BD.TimberInsideL = BD.BoxW;
    BD.CoverTypeID = firstCoverDID;
    BD.CoverDepth = 0.005L;
    BD.BoardBottomC = 4;
    BD.BoardBottomL = 0.3L;
    BD.BoardBottomH = 0.025L;
    BD.BoardTopFrameD = 0.025L;
    BD.BeltsFC = 1;
    BD.BeltsFS = 0.0L;
    BD.BeltsSC = 2;
    BD.BeltsSS = 0.0L;
    BD.NameColor = QStringLiteral("Красный");
    BD.IDColor = 0;
    BD.TapeTypeID = 0;
    BD.StrengType = 0;
    BD.NailsTypeID = 0;
    BD.AddColor = false;
    BD.AddLogements = false;
    BD.AddGlassineTop = false;
    BD.ExcludeInFrame = false;
    BD.AddGlassineBottom = true;
    BD.DataLogements = 0.0L;
    BD.AddVertBeltsF = true;
    BD.AddVertBeltsS = true;
    BD.AddVertBeltsT = vii1;
    BD.AddHorzBeltsF = type == TBoxType::btVIII1;
    BD.AddHorzBeltsS = type == TBoxType::btVIII1;
    BD.CommentsB = QString();
    BD.CommentsT = QString();
    BD.CommentsS = QString();
    BD.CommentsF = QString();
    BD.Costumer = QString();
    BD.HorzBeltsFCnt = 1;
    BD.HorzBeltsSCnt = 1;
    BD.VertBeltsFCnt = 1;
    BD.VertBeltsSCnt = 1;
    // For VIII-2 the depth is 0, so FaceD is 0.05 and the length is 2.15 + 0.2 + 0.1 = 2.45.
    const long double runner = TimberOutLengthOrKeep(BD, type, catalog);
    BD.TimberOutL = runner;
    BD.TimberInL = runner;
    if (vii1) {
        BD.BoxL = 1.3L;
        BD.BoxW = 0.7L;
        BD.BoxH = 0.7L;
        BD.TimberInCnt = 0;
        BD.HorzBeltsFCnt = 0;
        BD.HorzBeltsSCnt = 0;
        BD.VertBeltsFCnt = 0;
        BD.VertBeltsSCnt = 2;
        BD.VertBeltsTCnt = 2;
        BD.AddHorzBeltsF = false;
        BD.AddHorzBeltsS = false;
        BD.AddVertBeltsT = true;
        BD.AddVertBeltsF = false;
        BD.AddVertBeltsS = true;
    }
}

CBDResult CheckBoard(const TMinBoxData& BD) {
    return NonPositiveBoardField(BD).isEmpty() ? CBDOk : CBDBadBoard;
}

CBDResult CheckInnerSize(const TMinBoxData& BD) {
    return NonPositiveBoxField(BD).isEmpty() ? CBDOk : CBDBadSize;
}

QString RefusedSizeField(const TMinBoxData& BD) {
    const QString board = NonPositiveBoardField(BD);
    return board.isEmpty() ? NonPositiveBoxField(BD) : board;
}

// A negative ID marks a selection that ApplyCBDRules could not resolve.
CBDResult CheckMaterials(const TMinBoxData& BD) {
    return BD.BoardTypeID < 0 || BD.CoverTypeID < 0 || BD.TypeIDBand < 0 ? CBDNoMaterial : CBDOk;
}

CBDResult CheckFastenings(const TMinBoxData& BD) {
    return BD.NailsTypeID < 0 || BD.PinTypeID < 0 ? CBDNoFastening : CBDOk;
}

// VII-1 always leaves the frame out and VIII-2 always counts it; VIII-1 keeps the page's choice.
void ApplyFrameRule(TMinBoxData& BD, TBoxType type) {
    if (type == TBoxType::btVII1)
        BD.ExcludeInFrame = true;
    else if (type == TBoxType::btVIII2)
        BD.ExcludeInFrame = false;
}

// Front and side belts are allowed for every type except VIII-2, and top vertical belts only for
// VII-1.
void ApplyBeltRules(TMinBoxData& BD, TBoxType type) {
    const bool sheetPanels = type != TBoxType::btVIII2;
    const Belt hf = ReadBelt(BD.AddHorzBeltsF, BD.HorzBeltsFCnt, sheetPanels);
    BD.AddHorzBeltsF = hf.flag;
    BD.HorzBeltsFCnt = hf.count;
    const Belt vf = ReadBelt(BD.AddVertBeltsF, BD.VertBeltsFCnt, sheetPanels);
    BD.AddVertBeltsF = vf.flag;
    BD.VertBeltsFCnt = vf.count;
    const Belt hs = ReadBelt(BD.AddHorzBeltsS, BD.HorzBeltsSCnt, sheetPanels);
    BD.AddHorzBeltsS = hs.flag;
    BD.HorzBeltsSCnt = hs.count;
    const Belt vs = ReadBelt(BD.AddVertBeltsS, BD.VertBeltsSCnt, sheetPanels);
    BD.AddVertBeltsS = vs.flag;
    BD.VertBeltsSCnt = vs.count;
    const Belt vt = ReadBelt(BD.AddVertBeltsT, BD.VertBeltsTCnt, type == TBoxType::btVII1);
    BD.AddVertBeltsT = vt.flag;
    BD.VertBeltsTCnt = vt.count;
}

// The order matters: sizes are checked first, and the selectors are resolved before their check.
// The band name is looked up only once the band ID has passed CheckMaterials.
CBDResult ApplyCBDRules(TMinBoxData& BD, TBoxType type, const TDBLinks& links,
                        const Catalog& catalog) {
    if (const CBDResult code = CheckBoard(BD); code != CBDOk)
        return code;
    if (const CBDResult code = CheckInnerSize(BD); code != CBDOk)
        return code;

    // An ID not found in the group's selector list becomes -1, which CheckMaterials refuses.
    BD.BoardTypeID = ResolveSelectorDID(links, CatalogGroup::Boards, BD.BoardTypeID).value_or(-1);
    BD.CoverTypeID = ResolveSelectorDID(links, CatalogGroup::Sheets, BD.CoverTypeID).value_or(-1);
    BD.TypeIDBand = ResolveSelectorDID(links, CatalogGroup::Strips, BD.TypeIDBand).value_or(-1);
    if (const CBDResult code = CheckMaterials(BD); code != CBDOk)
        return code;

    BD.NameBand = catalog.GetItemByDID(static_cast<uint16_t>(BD.TypeIDBand));
    if (!IsPaintColor(BD.IDColor))
        BD.IDColor = -1; // the colour selector shows no item
    BD.NameColor = PaintColorName(BD.IDColor);

    BD.NailsTypeID = ResolveSelectorDID(links, CatalogGroup::Nails, BD.NailsTypeID).value_or(-1);
    BD.PinTypeID = ResolveSelectorDID(links, CatalogGroup::Studs, BD.PinTypeID).value_or(-1);
    if (const CBDResult code = CheckFastenings(BD); code != CBDOk)
        return code;

    ApplyFrameRule(BD, type);
    ApplyBeltRules(BD, type);

    // The runner is recomputed from the current sizes with the catalog, and the outer and inner
    // runners get the same length.
    BD.TimberInsideL = BD.BoxW;
    const long double runner = TimberOutLength(BD, type, &catalog);
    BD.TimberOutL = runner;
    BD.TimberInL = runner;
    return CBDOk;
}

} // namespace I4
