#include "CBDRulesI2.h"

#include "PaintColorsI2.h"

#include "model/CalcError.h"
#include "model/Catalog.h"

#include <optional>

namespace I2 {

namespace {

constexpr int LoaderChoiceCount = 4;
// The belt and runner counters of the page accept 1 to 100.
constexpr uint16_t MinSpinCount = 1;
constexpr uint16_t MaxSpinCount = 100;

uint16_t ClampSpinCount(uint16_t v) {
    return v < MinSpinCount ? MinSpinCount : v > MaxSpinCount ? MaxSpinCount : v;
}

bool Positive(long double v) {
    return v > 0; // NaN is not
}

// A DID that is not in its catalog group becomes the group's first item, as a selector
// showing the group would read it. An empty group selects nothing, nor does a negative DID.
// (Taken and given by value: the record's fields are unaligned.)
std::optional<int32_t> ResolveSelectorDID(int32_t did, const TDBLinks& links, int tid) {
    const QVector<int32_t>& group = links[static_cast<size_t>(tid)].DIDs;
    if (group.isEmpty())
        return std::nullopt;
    const int32_t chosen = group.contains(did) ? did : group.first();
    if (chosen < 0)
        return std::nullopt;
    return chosen;
}

// A position outside 0..count−1 selects the first item.
int32_t ResolvePosition(int32_t position, int count) {
    if (count > 0 && (position < 0 || position >= count))
        return 0;
    return position;
}

// The codes of a selector that names nothing.
constexpr int NoBoardOrSheet = -3;
constexpr int NoHandle = -4;
constexpr int NoLockTapeOrStaple = -5;

} // namespace

QString LoaderTypeName(int32_t index) {
    static const char* const names[LoaderChoiceCount] = {"25", "50", "75", "100"};
    if (index < 0 || index >= LoaderChoiceCount)
        return QString();
    return QString::fromLatin1(names[index]);
}

QString WoodenHandlsCaption() {
    return QStringLiteral("Деревянные");
}

int ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog* catalog) {
    if (!Positive(BD.BoardW) || !Positive(BD.BoardL) || !Positive(BD.BeltsW) ||
        !Positive(BD.BeltsL))
        return -1;
    if (!Positive(BD.BoxH) || !Positive(BD.BoxW) || !Positive(BD.BoxL))
        return -2;

    BD.LoaderCnt = ClampSpinCount(BD.LoaderCnt);
    const std::optional<int32_t> boardTypeCID = ResolveSelectorDID(BD.BoardTypeCID, links, 5);
    if (!boardTypeCID)
        return NoBoardOrSheet;
    BD.BoardTypeCID = *boardTypeCID;
    BD.LoaderTypeCID = ResolvePosition(BD.LoaderTypeCID, LoaderChoiceCount);
    BD.NameLoader = LoaderTypeName(BD.LoaderTypeCID);
    const std::optional<int32_t> coverTypeCID = ResolveSelectorDID(BD.CoverTypeCID, links, 3);
    if (!coverTypeCID)
        return NoBoardOrSheet;
    BD.CoverTypeCID = *coverTypeCID;
    BD.BeltsCnt = ClampSpinCount(BD.BeltsCnt);
    const int handleCount = static_cast<int>(links[9].DIDs.size());
    if (handleCount == 0)
        return NoHandle;
    BD.HandlsTypeCID = ResolvePosition(BD.HandlsTypeCID, handleCount);
    BD.NameHandls = WoodenHandlsCaption();
    BD.IDColor = ResolvePosition(BD.IDColor, PaintColorCount());
    BD.NameColor = ColorNameByIndex(BD.IDColor);

    const std::optional<int32_t> lockTypeCID = ResolveSelectorDID(BD.LockTypeCID, links, 11);
    if (!lockTypeCID)
        return NoLockTapeOrStaple;
    BD.LockTypeCID = *lockTypeCID;
    const std::optional<int32_t> tapeTypeCID = ResolveSelectorDID(BD.TapeTypeCID, links, 2);
    if (!tapeTypeCID)
        return NoLockTapeOrStaple;
    BD.TapeTypeCID = *tapeTypeCID;
    if (catalog) {
        try {
            BD.TapeTypeData = catalog->GetDataByDID(static_cast<uint16_t>(BD.TapeTypeCID)) / 1000;
        } catch (const CalcError&) {
            // A tape the catalog lacks keeps its last width, as an unfilled selector would.
        }
    }
    const std::optional<int32_t> stapleTypeCID = ResolveSelectorDID(BD.StapleTypeCID, links, 23);
    if (!stapleTypeCID)
        return NoLockTapeOrStaple;
    BD.StapleTypeCID = *stapleTypeCID;
    BD.NailsTypeCID = 47;

    const TBoxType type = BoxTypeFromByte(BD.FBoxType);
    const bool tapeAllowed = type == TBoxType::btIII || type == TBoxType::btVI;
    const bool loaderAllowed = type != TBoxType::btIV;
    BD.AddTape = BD.AddTape && tapeAllowed;
    BD.AddLoader = BD.AddLoader && loaderAllowed;
    return 0;
}

} // namespace I2
