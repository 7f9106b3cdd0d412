// The paint colours a box can be ordered in, as the colour selector of the page lists them.
#pragma once

#include <QString>
#include <cstdint>

namespace I2 {

constexpr int PaintColorCount = 5;

// The colour (0x00BBGGRR) at position index of the list; white when index is outside it.
uint32_t GetColorByIndex(int32_t index);
// The colour's name at position index; empty when index is outside the list.
QString ColorNameByIndex(int32_t index);

} // namespace I2
