#include "PaintColorsI1.h"

namespace I1 {

namespace {

struct PaintColor {
    const char* name;
    uint32_t color;
};

const PaintColor kColors[PaintColorCount] = {
    {"Красный", 0x254CEB}, {"Зелёный", 0x255D41}, {"Синий", 0xFF9900},
    {"Жёлтый", 0x4DD9EB},  {"Серый", 0x505050},
};

bool InList(int32_t i) {
    return i >= 0 && i < PaintColorCount;
}

} // namespace

uint32_t PaintColorByIndex(int32_t i) {
    return InList(i) ? kColors[i].color : 0xFFFFFFu;
}

QString PaintColorName(int32_t i) {
    return InList(i) ? QString::fromUtf8(kColors[i].name) : QString();
}

} // namespace I1
