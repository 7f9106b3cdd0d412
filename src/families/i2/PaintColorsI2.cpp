/*
 * Reads the program's shared list of allowed paint colours by position, giving the family the
 * count, a colour and a name.
 */
#include "PaintColorsI2.h"

#include "model/AllowedColors.h"

namespace I2 {

int PaintColorCount() {
    return static_cast<int>(AllowedColors().size());
}

uint32_t GetColorByIndex(int32_t index) {
    return ::GetColorByIndex(index);
}

QString ColorNameByIndex(int32_t index) {
    const TAllowedColors& colors = AllowedColors();
    if (index < 0 || index >= colors.size())
        return QString();
    return colors[index].Name;
}

} // namespace I2
