#include "BlockList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Metres to scene units. The records hold floats already rounded from the calculation's
// extended values; the scaling and the inset are done in extended precision and rounded to
// float once more, as the block is stored.
float ToScene(float metres, long double inset) {
    return ToSingle(10.0L * metres + inset);
}

// A stored extent back in tenths of a millimetre: the inset given back, scene units (0.1 m)
// times 1000.
long long ExtentInTenthsOfMillimetre(float extent) {
    return std::llround(std::fabs((double(extent) + 0.01) * 1000));
}

// Whole millimetres, or with one decimal (a decimal comma) for a thin strip: "25", "0,5".
QString MillimetresText(long long tenths) {
    const QString whole = QString::number(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + QLatin1Char(',') + QString::number(tenths % 10);
}

} // namespace

void BlockList::CLRElements() {
    FList.clear();
    FNameOf.clear();
    FPartNames.clear();
    FCurrentName = NoName;
    ++FGeneration;
    if (FOnClear)
        FOnClear();
}

void BlockList::Trans(TPosition XYZ) {
    TRS.X = ToScene(XYZ.X, 0);
    TRS.Y = ToScene(XYZ.Y, 0);
    TRS.Z = ToScene(XYZ.Z, 0);
}

int BlockList::PushElement(TPosition nXYZ, TProfile nLWH, uint32_t nCLR, TMaterial nMaterial) {
    return PushElement(nXYZ, nLWH, TPosition(), nCLR, nMaterial);
}

int BlockList::PushElement(TPosition nXYZ, TProfile nLWH, TPosition nANG, uint32_t nCLR,
                           TMaterial nMaterial) {
    if (Count() >= MaxElements)
        return -1;
    // The near faces move in by 0.01 unit, the far faces stay: touching blocks keep a gap so
    // their faces and outlines never coincide.
    TBoxObject block;
    block.XYZ.X = ToScene(nXYZ.X, 0.01L);
    block.XYZ.Y = ToScene(nXYZ.Y, 0.01L);
    block.XYZ.Z = ToScene(nXYZ.Z, 0.01L);
    block.LWH.L = ToScene(nLWH.L, -0.01L);
    block.LWH.W = ToScene(nLWH.W, -0.01L);
    block.LWH.H = ToScene(nLWH.H, -0.01L);
    block.CLR = nCLR;
    block.VIS = true;
    block.ANG = nANG;
    block.SEL = false;
    block.FILL = true;
    block.Material = nMaterial;
    FList.push_back(block);
    FNameOf.push_back(FCurrentName);
    return Count() - 1;
}

void BlockList::NamePart(const QString& name) {
    const auto known = std::find(FPartNames.begin(), FPartNames.end(), name);
    if (known != FPartNames.end()) {
        FCurrentName = static_cast<uint16_t>(known - FPartNames.begin());
        return;
    }
    if (FPartNames.size() >= NoName) // more names than a calculation ever gives
        return;
    FCurrentName = static_cast<uint16_t>(FPartNames.size());
    FPartNames.push_back(name);
}

QString BlockList::PartName(int Index) const {
    if (Index < 0 || Index >= Count())
        return QString();
    const uint16_t name = FNameOf[static_cast<size_t>(Index)];
    return name == NoName ? QString() : FPartNames[name];
}

QString BlockList::Description(int Index) const {
    if (Index < 0 || Index >= Count())
        return QString();
    const TBoxObject& b = FList[static_cast<size_t>(Index)];
    if (!std::isfinite(b.LWH.L) || !std::isfinite(b.LWH.W) || !std::isfinite(b.LWH.H))
        return QString();
    std::array<long long, 3> t = {ExtentInTenthsOfMillimetre(b.LWH.L),
                                  ExtentInTenthsOfMillimetre(b.LWH.W),
                                  ExtentInTenthsOfMillimetre(b.LWH.H)};
    std::sort(t.begin(), t.end());
    const QString size = MillimetresText(t[0]) + QStringLiteral("×") + MillimetresText(t[1]) +
                         QStringLiteral("×") + MillimetresText(t[2]);
    const QString name = PartName(Index);
    return name.isEmpty() ? size : name + QLatin1Char(' ') + size;
}
