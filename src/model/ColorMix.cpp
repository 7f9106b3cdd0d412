#include "ColorMix.h"

#include "model/Numeric.h"

namespace {

// Default values of the desktop's display elements, by element index.
constexpr uint32_t SystemColors[] = {
    0xC8D0D4, 0x984E00, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xFF9933, 0xF0F0F0,
};
constexpr uint32_t SystemColorCount = sizeof(SystemColors) / sizeof(SystemColors[0]);

uint32_t Channel(uint32_t color, int shift) {
    return (color >> shift) & 0xFF;
}

// b + ((a − b) × w) / 256, the division rounding down, kept to a byte.
uint32_t MixChannel(uint32_t a, uint32_t b, uint32_t w) {
    const int32_t diff = static_cast<int32_t>(a) - static_cast<int32_t>(b);
    const int32_t step = (diff * static_cast<int32_t>(w)) >> 8;
    return static_cast<uint32_t>(static_cast<int32_t>(b) + step) & 0xFF;
}

} // namespace

uint32_t ColorToRGB(uint32_t color) {
    if ((color & 0x80000000u) == 0)
        return color;
    const uint32_t index = color & 0xFF;
    return index < SystemColorCount ? SystemColors[index] : 0;
}

uint32_t MixColorPercent(uint32_t A, uint32_t B, uint8_t Percent) {
    const uint32_t a = ColorToRGB(A);
    const uint32_t b = ColorToRGB(B);
    // Extended arithmetic keeps 50 × 2.55 at exactly 127.5, which rounds to the even 128.
    const uint32_t w = static_cast<uint32_t>(Round(Percent * 2.55L)) & 0xFF;
    return MixChannel(Channel(a, 0), Channel(b, 0), w) |
           (MixChannel(Channel(a, 8), Channel(b, 8), w) << 8) |
           (MixChannel(Channel(a, 16), Channel(b, 16), w) << 16);
}
