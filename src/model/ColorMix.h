// Mixing two colours by a percentage: the darker shade of a block and the highlight of the
// block under the mouse pointer are made this way.
#pragma once

#include <cstdint>

// Resolves a colour to plain 0x00BBGGRR: a system colour constant (top bit set, element index
// in the low byte) becomes the classic default value of that element.
uint32_t ColorToRGB(uint32_t color);

// Moves B towards A by Percent × 2.55 / 256, each channel separately. The weight wraps at a
// byte, so Percent 200 weighs 254; with B black that darkens A by 1/128.
uint32_t MixColorPercent(uint32_t A, uint32_t B, uint8_t Percent);
