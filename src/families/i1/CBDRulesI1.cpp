/*
 * Checks a board panel design and normalises it in a fixed order. Size checks come first, then
 * each selector is resolved against its catalog group or list, then the name fields and derived
 * lengths are filled. Each step writes its resolved value into BD before the next step runs. The
 * first failing step returns its refusal code.
 */
#include "CBDRulesI1.h"

#include "model/AllowedColors.h"

#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/LoaderChoice.h"
#include "model/SelectorChoice.h"
#include "model/SizeChecks.h"
#include "model/TBoxObject.h"

#include <QStringList>
#include <optional>

namespace I1 {

namespace {

// SSideType and SFaceType choose from these two kinds, so positions 0 and 1 are valid.
constexpr int kBracingKinds = 2; // "Укосины", "Кресты"

// I-1 and I-3 have no gap between boards: ApplyCBDRules sets their SpanSize to 0.
bool TightType(TBoxType t) {
    return t == TBoxType::btI1 || t == TBoxType::btI3;
}

// I-3 and I-4 stand on runners, and these types get AddLoader cleared.
bool OnRunners(TBoxType t) {
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

} // namespace

QString CBDFailureText() {
    return QStringLiteral("Ошибка при сборе данных.");
}

long double TimberOutLength(const TMinBoxData& BD) {
    // The owner-set face thickness replaces BoardL only when its check is on, and it passes
    // through ToSingle before the sum. Example: BoxL 1.0, TimberInsideW 0.1, BoardL 0.02, face
    // 0.02 gives 1.0 + 0.2 + 0.04 + 0.04 = 1.28.
    const float faceT =
        ToSingle(BD.OwnerFaceBoardLCheck ? BD.OwnerFaceBoardL.get() : BD.BoardL.get());
    return BD.BoxL + 2 * BD.TimberInsideW + 2 * BD.BoardL + 2 * static_cast<long double>(faceT);
}

bool BoardSizesPositive(const TMinBoxData& BD) {
    return NonPositiveBoardOrBeltField(BD).isEmpty();
}

bool BoxSizesPositive(const TMinBoxData& BD) {
    return NonPositiveBoxField(BD).isEmpty();
}

QString RefusedSizeField(const TMinBoxData& BD) {
    // Board and belt fields are reported before box fields, in the same order as ApplyCBDRules
    // checks them.
    const QString board = NonPositiveBoardOrBeltField(BD);
    return board.isEmpty() ? NonPositiveBoxField(BD) : board;
}

CBDResult ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog& catalog) {
    const TBoxType type = BD.BoxType();
    // The two size checks run before any field is changed, so a refused size leaves BD untouched.
    if (!BoardSizesPositive(BD))
        return CBDBadBoard;
    if (!BoxSizesPositive(BD))
        return CBDBadSize;
    if (TightType(type))
        BD.SpanSize = 0;
    const std::optional<int32_t> boardTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Boards, BD.BoardTypeCID);
    if (!boardTypeCID)
        return CBDNoMaterial;
    BD.BoardTypeCID = *boardTypeCID;

    // An empty handles list leaves nothing chosen, whichever kind of handle the design has.
    const int handleItems = static_cast<int>(links[CatalogGroup::Handles].DIDs.size());
    // With no handle items every position is out of range, so the design is refused here before
    // any handle field is written.
    if (handleItems == 0)
        return CBDNoHandle;
    BD.HandlsTypeCID = ResolveSelectorPosition(BD.HandlsTypeCID, handleItems);
    BD.NameHandls = QStringLiteral("Деревянные");
    // Loader, colour and bracing choices are list positions rather than catalog DIDs, so they are
    // resolved against a count instead of a catalog group.
    BD.LoaderTypeCID = ResolveSelectorPosition(BD.LoaderTypeCID, LoaderChoiceCount);
    BD.NameLoader = LoaderChoiceName(BD.LoaderTypeCID);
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
    // The tape row's catalog data is divided by 1000 before it is stored, e.g. 20 becomes 0.02.
    BD.TapeTypeData = catalog.GetDataByDID(static_cast<uint16_t>(BD.TapeTypeCID)) / 1000;
    const std::optional<int32_t> poloskaTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Strips, BD.PoloskaTypeCID);
    if (!poloskaTypeCID)
        return CBDNoMaterial;
    BD.PoloskaTypeCID = *poloskaTypeCID;
    const std::optional<int32_t> nailsTypeCID =
        ResolveSelectorDID(links, CatalogGroup::Nails, BD.NailsTypeCID);
    if (!nailsTypeCID)
        return CBDNoFastening;
    BD.NailsTypeCID = *nailsTypeCID;
    BD.SSideType = ResolveSelectorPosition(BD.SSideType, kBracingKinds);
    BD.SFaceType = ResolveSelectorPosition(BD.SFaceType, kBracingKinds);
    const std::optional<int32_t> pinTypeID =
        ResolveSelectorDID(links, CatalogGroup::Studs, BD.PinTypeID);
    if (!pinTypeID)
        return CBDNoFastening;
    BD.PinTypeID = *pinTypeID;

    // The inside crossbar spans the box width. Both runner kinds get the same length from
    // TimberOutLength.
    BD.TimberInsideL = BD.BoxW.get();
    const long double runner = TimberOutLength(BD);
    BD.TimberOutL = runner;
    BD.TimberInL = runner;

    if (OnRunners(type))
        BD.AddLoader = false;
    return CBDOk;
}

} // namespace I1
