#include "TBlockCache.h"

#include "BlockDrawing.h"

namespace {

bool SamePosition(const TPosition& a, const TPosition& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Everything of a block that shows in the display list; the selection mark does not.
bool SameDrawing(const TBoxObject& a, const TBoxObject& b) {
    return SamePosition(a.XYZ, b.XYZ) && a.LWH.L == b.LWH.L && a.LWH.W == b.LWH.W &&
           a.LWH.H == b.LWH.H && a.CLR == b.CLR && a.VIS == b.VIS && SamePosition(a.ANG, b.ANG) &&
           a.FILL == b.FILL && a.Material == b.Material;
}

} // namespace

bool TBlockCache::Current(const std::vector<TBoxObject>& list, bool contour) const {
    if (!FValid || contour != FContour || list.size() != FSnapshot.size())
        return false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!SameDrawing(list[i], FSnapshot[i]))
            return false;
    }
    return true;
}

void TBlockCache::Build(const std::vector<TBoxObject>& list, bool contour,
                        const TextureOf& textureOf) {
    if (FList == 0)
        FList = glGenLists(1);
    glNewList(FList, GL_COMPILE);
    for (const TBoxObject& block : list) {
        if (block.VIS)
            DrawBlock(block, block.CLR, contour, textureOf(block.Material));
    }
    glEndList();
    FSnapshot = list;
    FContour = contour;
    FValid = true;
    ++FBuilds;
}

void TBlockCache::Draw(const std::vector<TBoxObject>& list, bool contour,
                       const TextureOf& textureOf) {
    if (!Current(list, contour))
        Build(list, contour, textureOf);
    glCallList(FList);
}

void TBlockCache::Release() {
    if (FList != 0)
        glDeleteLists(FList, 1);
    FList = 0;
    FValid = false;
    FSnapshot.clear();
}
