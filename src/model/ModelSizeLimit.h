// The largest 3D model a calculation may build. A real box — even 20 x 5 x 5 m of 100 mm
// boards with every belt, brace and strip — stays below a few thousand blocks; a stored
// record that asks for more than a hundred times that is corrupt, and is refused before
// anything is allocated.
#pragma once

#include <QString>

constexpr long double MaxModelBlocks = 200000;

// The message of a refused model.
QString ModelTooLargeMessage();

// Raises CalcError when `used` blocks plus `more` would exceed MaxModelBlocks (a NaN
// count, from a corrupt size, is refused as well).
void CheckModelSize(long double used, long double more);
