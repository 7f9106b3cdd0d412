#include "PaintColorsI2.h"

namespace I2 {

namespace {

struct PaintColor {
    const char* name;
    uint32_t color;
};

const PaintColor Colors[PaintColorCount] = {
    {"Красный", 0x254CEB}, {"Зелёный", 0x255D41}, {"Синий", 0xFF9900},
    {"Жёлтый", 0x4DD9EB},  {"Серый", 0x505050},
};

} // namespace

uint32_t GetColorByIndex(int32_t index) {
    if (index < 0 || index >= PaintColorCount)
        return 0xFFFFFF;
    return Colors[index].color;
}

QString ColorNameByIndex(int32_t index) {
    if (index < 0 || index >= PaintColorCount)
        return QString();
    return QString::fromUtf8(Colors[index].name);
}

} // namespace I2
