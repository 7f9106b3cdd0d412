#include "BlockList.h"

namespace {

// Metres to scene units. The records hold floats already rounded from the calculation's
// extended values; the scaling and the inset are done in extended precision and rounded to
// float once more, as the block is stored.
float ToScene(float metres, long double inset) {
    return ToSingle(10.0L * metres + inset);
}

} // namespace

void BlockList::CLRElements() {
    FList.clear();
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
    return Count() - 1;
}
