#include "CBDRulesI1.h"

#include "PaintColorsI1.h"

#include "model/Catalog.h"
#include "view3d/TBoxObject.h"

#include <QStringList>
#include <optional>

namespace I1 {

namespace {

const char* const kLoaderNames[] = {"25", "50", "75", "100"};
constexpr int kLoaderCount = 4;
constexpr int kBracingKinds = 2; // "Укосины", "Кресты"

bool Positive(long double v) {
    return v > 0; // NaN is not positive either
}

// The DID the selector of group T would give back: D itself when the group holds it, else
// the group's first DID; none when the group is empty.
std::optional<int32_t> ResolveDID(const TDBLinks& links, int T, int32_t D) {
    const QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
    if (dids.isEmpty())
        return std::nullopt;
    return dids.contains(D) ? D : dids.first();
}

// A choice position as a list of n items gives it back: outside the list it is the first.
int32_t ResolvePosition(int32_t pos, int n) {
    return pos >= 0 && pos < n ? pos : 0;
}

bool TightType(TBoxType t) {
    return t == TBoxType::btI1 || t == TBoxType::btI3;
}

bool OnRunners(TBoxType t) {
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

} // namespace

QString CBDFailureText() {
    return QStringLiteral("Ошибка при сборе данных.");
}

long double TimberOutLength(const TMinBoxData& BD) {
    const float faceT =
        ToSingle(BD.OwnerFaceBoardLCheck ? BD.OwnerFaceBoardL.get() : BD.BoardL.get());
    return BD.BoxL + 2 * BD.TimberInsideW + 2 * BD.BoardL + 2 * static_cast<long double>(faceT);
}

bool ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog& catalog) {
    const TBoxType type = BD.BoxType();
    if (!Positive(BD.BoardW) || !Positive(BD.BoardL) || !Positive(BD.BeltsW) ||
        !Positive(BD.BeltsL))
        return false;
    if (!Positive(BD.BoxH) || !Positive(BD.BoxW) || !Positive(BD.BoxL))
        return false;
    if (TightType(type))
        BD.SpanSize = 0;
    const std::optional<int32_t> boardTypeCID = ResolveDID(links, TidBoard, BD.BoardTypeCID);
    if (!boardTypeCID)
        return false;
    BD.BoardTypeCID = *boardTypeCID;

    // An empty handles list leaves nothing chosen, whichever kind of handle the design has.
    const int handleItems = static_cast<int>(links[TidHandles].DIDs.size());
    if (handleItems == 0)
        return false;
    BD.HandlsTypeCID = ResolvePosition(BD.HandlsTypeCID, handleItems);
    BD.NameHandls = QStringLiteral("Деревянные");
    BD.LoaderTypeCID = ResolvePosition(BD.LoaderTypeCID, kLoaderCount);
    BD.NameLoader = QString::fromLatin1(kLoaderNames[BD.LoaderTypeCID]);
    BD.IDColor = ResolvePosition(BD.IDColor, PaintColorCount());
    BD.NameColor = PaintColorName(BD.IDColor);

    const std::optional<int32_t> lockTypeCID = ResolveDID(links, TidLock, BD.LockTypeCID);
    if (!lockTypeCID)
        return false;
    BD.LockTypeCID = *lockTypeCID;
    const std::optional<int32_t> tapeTypeCID = ResolveDID(links, TidTape, BD.TapeTypeCID);
    if (!tapeTypeCID)
        return false;
    BD.TapeTypeCID = *tapeTypeCID;
    BD.TapeTypeData = catalog.GetDataByDID(static_cast<uint16_t>(BD.TapeTypeCID)) / 1000;
    const std::optional<int32_t> poloskaTypeCID = ResolveDID(links, TidStrip, BD.PoloskaTypeCID);
    if (!poloskaTypeCID)
        return false;
    BD.PoloskaTypeCID = *poloskaTypeCID;
    const std::optional<int32_t> nailsTypeCID = ResolveDID(links, TidNails, BD.NailsTypeCID);
    if (!nailsTypeCID)
        return false;
    BD.NailsTypeCID = *nailsTypeCID;
    BD.SSideType = ResolvePosition(BD.SSideType, kBracingKinds);
    BD.SFaceType = ResolvePosition(BD.SFaceType, kBracingKinds);
    const std::optional<int32_t> pinTypeID = ResolveDID(links, TidPin, BD.PinTypeID);
    if (!pinTypeID)
        return false;
    BD.PinTypeID = *pinTypeID;

    BD.TimberInsideL = BD.BoxW.get();
    const long double runner = TimberOutLength(BD);
    BD.TimberOutL = runner;
    BD.TimberInL = runner;

    if (OnRunners(type))
        BD.AddLoader = false;
    return true;
}

void FillI1Links(const Catalog& catalog, TDBLinks& links) {
    for (int T : {TidBoard, TidStrip, TidNails, TidTape, TidPin, TidLock, TidHandles}) {
        QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
        dids.clear();
        for (const CatalogRow& row : catalog.Rows())
            if (row.TID == T)
                dids.append(row.DID);
    }
}

} // namespace I1
