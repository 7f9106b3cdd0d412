// The fork-lift runner choice of the board and cleat boxes: four heights, shown as their
// millimetres and stored as the position of the choice (LoaderTypeCID).
#pragma once

#include <QString>
#include <cstdint>

constexpr int LoaderChoiceCount = 4;

// The text of a choice ("25", "50", "75", "100"); empty outside the list.
QString LoaderChoiceName(int32_t choice);
// The runner height of a choice in metres; any position outside the list is 25 mm.
long double LoaderHeight(int32_t choice);
