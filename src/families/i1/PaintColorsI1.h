// The program's paint colours as the board panel boxes use them, by their position in the
// colour selector.
#pragma once

#include <QString>
#include <cstdint>

namespace I1 {

// The number of colours in the list.
int PaintColorCount();

// The colour (0x00BBGGRR) at position i; white for a position outside the list.
uint32_t PaintColorByIndex(int32_t i);
// The colour name at position i; empty outside the list.
QString PaintColorName(int32_t i);

} // namespace I1
