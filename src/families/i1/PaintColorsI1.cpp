/*
 * Thin wrappers over the program's allowed colour list, so callers read colours and names by index
 * without touching the list itself.
 */
#include "PaintColorsI1.h"

#include "model/AllowedColors.h"

namespace I1 {

int PaintColorCount() {
    return static_cast<int>(AllowedColors().size());
}

uint32_t PaintColorByIndex(int32_t i) {
    return GetColorByIndex(i);
}

QString PaintColorName(int32_t i) {
    const TAllowedColors& colors = AllowedColors();
    return i >= 0 && i < colors.size() ? colors[i].Name : QString();
}

} // namespace I1
