// The paint colours of the program as the family reads them: colour and name by position.
#pragma once

#include <QString>
#include <cstdint>

namespace I2 {

// The number of colours in the list.
int PaintColorCount();
// The colour (0x00BBGGRR) at position index of the list; white when index is outside it.
uint32_t GetColorByIndex(int32_t index);
// The colour's name at position index; empty when index is outside the list.
QString ColorNameByIndex(int32_t index);

} // namespace I2
