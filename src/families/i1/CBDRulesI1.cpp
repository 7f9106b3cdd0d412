#include "CBDRulesI1.h"

#include "PaintColorsI1.h"

#include "model/Catalog.h"
#include "view3d/TBoxObject.h"

#include <QStringList>

namespace I1 {

namespace {

const char* const kLoaderNames[] = {"25", "50", "75", "100"};
constexpr int kLoaderCount = 4;
constexpr int kBracingKinds = 2; // "Укосины", "Кресты"

bool Positive(long double v) {
    return v > 0; // NaN is not positive either
}

// The DID the selector of group T would give back: D itself when the group holds it, else
// the group's first DID; false when the group is empty.
bool ResolveDID(const TDBLinks& links, int T, int32_t& D) {
    const QVector<int32_t>& dids = links[static_cast<size_t>(T)].DIDs;
    if (dids.isEmpty())
        return false;
    if (!dids.contains(D))
        D = dids.first();
    return true;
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
    if (!ResolveDID(links, TidBoard, BD.BoardTypeCID))
        return false;

    const int handleItems = std::max<int>(1, links[TidHandles].DIDs.size());
    BD.HandlsTypeCID = ResolvePosition(BD.HandlsTypeCID, handleItems);
    BD.NameHandls = QStringLiteral("Деревянные");
    BD.LoaderTypeCID = ResolvePosition(BD.LoaderTypeCID, kLoaderCount);
    BD.NameLoader = QString::fromLatin1(kLoaderNames[BD.LoaderTypeCID]);
    BD.IDColor = ResolvePosition(BD.IDColor, PaintColorCount());
    BD.NameColor = PaintColorName(BD.IDColor);

    if (!ResolveDID(links, TidLock, BD.LockTypeCID))
        return false;
    if (!ResolveDID(links, TidTape, BD.TapeTypeCID))
        return false;
    BD.TapeTypeData = catalog.GetDataByDID(static_cast<uint16_t>(BD.TapeTypeCID)) / 1000;
    if (!ResolveDID(links, TidStrip, BD.PoloskaTypeCID))
        return false;
    if (!ResolveDID(links, TidNails, BD.NailsTypeCID))
        return false;
    BD.SSideType = ResolvePosition(BD.SSideType, kBracingKinds);
    BD.SFaceType = ResolvePosition(BD.SFaceType, kBracingKinds);
    if (!ResolveDID(links, TidPin, BD.PinTypeID))
        return false;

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
