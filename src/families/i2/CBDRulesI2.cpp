/*
 * Applies the input page's reading rules to a stored I2 record, so that the page and the
 * command-line calculator bring a record to the same state before a calculation. Sizes are checked
 * first, then each selector choice is resolved against the links and the catalog, and the per-type
 * options are cut back last.
 */
#include "CBDRulesI2.h"

#include "model/AllowedColors.h"

#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/LoaderChoice.h"
#include "model/SelectorChoice.h"
#include "model/SizeChecks.h"

#include <optional>

namespace I2 {

namespace {

// The belt and runner counters of the page accept 1 to 100.
constexpr uint16_t MinSpinCount = 1;
constexpr uint16_t MaxSpinCount = 100;

// Keeps a counter within the page's 1..100: 0 becomes 1 and 250 becomes 100.
uint16_t ClampSpinCount(uint16_t v) {
    return v < MinSpinCount ? MinSpinCount : v > MaxSpinCount ? MaxSpinCount : v;
}

} // namespace

QString WoodenHandlsCaption() {
    return QStringLiteral("Деревянные");
}

QString RefusedSizeField(const TMinBoxData& BD) {
    const QString board = NonPositiveBoardOrBeltField(BD);
    return board.isEmpty() ? NonPositiveBoxField(BD) : board;
}

// The size refusals come first and return before any field changes; the later refusals return with
// the fields resolved so far left changed.
CBDResult ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog& catalog) {
    if (!NonPositiveBoardOrBeltField(BD).isEmpty())
        return CBDBadBoard;
    if (!NonPositiveBoxField(BD).isEmpty())
        return CBDBadSize;

    BD.LoaderCnt = ClampSpinCount(BD.LoaderCnt);
    const std::optional<int32_t> boardTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Boards, BD.BoardTypeCID);
    if (!boardTypeCID)
        return CBDNoMaterial;
    BD.BoardTypeCID = *boardTypeCID;
    BD.LoaderTypeCID = ResolveSelectorPosition(BD.LoaderTypeCID, LoaderChoiceCount);
    BD.NameLoader = LoaderChoiceName(BD.LoaderTypeCID);
    const std::optional<int32_t> coverTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Sheets, BD.CoverTypeCID);
    if (!coverTypeCID)
        return CBDNoMaterial;
    BD.CoverTypeCID = *coverTypeCID;
    BD.BeltsCnt = ClampSpinCount(BD.BeltsCnt);
    // Handles are resolved by their position in the handle list, so an empty list is refused
    // instead of being resolved into a range of zero positions.
    const int handleCount = static_cast<int>(links[CatalogGroup::Handles].DIDs.size());
    if (handleCount == 0)
        return CBDNoHandle;
    BD.HandlsTypeCID = ResolveSelectorPosition(BD.HandlsTypeCID, handleCount);
    BD.NameHandls = WoodenHandlsCaption();
    BD.IDColor = ResolveSelectorPosition(BD.IDColor, PaintColorCount());
    BD.NameColor = PaintColorName(BD.IDColor);

    const std::optional<int32_t> lockTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Locks, BD.LockTypeCID);
    if (!lockTypeCID)
        return CBDNoFastening;
    BD.LockTypeCID = *lockTypeCID;
    const std::optional<int32_t> tapeTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Tape, BD.TapeTypeCID);
    if (!tapeTypeCID)
        return CBDNoFastening;
    BD.TapeTypeCID = *tapeTypeCID;
    try {
        // The catalog's data field is divided by 1000, so a tape width of 30 becomes 0.03, the
        // unit of the record's default width.
        BD.TapeTypeData = catalog.GetDataByDID(static_cast<uint16_t>(BD.TapeTypeCID)) / 1000;
    } catch (const CalcError&) {
        // A tape the catalog lacks keeps its last width, as an unfilled selector would.
    }
    const std::optional<int32_t> stapleTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Staples, BD.StapleTypeCID);
    if (!stapleTypeCID)
        return CBDNoFastening;
    BD.StapleTypeCID = *stapleTypeCID;
    // The nail type is always set to this one row, whatever the record held before.
    BD.NailsTypeCID = 47;

    // Tape is kept only for III and VI, and runners for every type except IV; these lines can
    // switch an option off but never on.
    const TBoxType type = BoxTypeFromByte(BD.FBoxType);
    const bool tapeAllowed = type == TBoxType::btIII || type == TBoxType::btVI;
    const bool loaderAllowed = type != TBoxType::btIV;
    BD.AddTape = BD.AddTape && tapeAllowed;
    BD.AddLoader = BD.AddLoader && loaderAllowed;
    return CBDOk;
}

} // namespace I2
