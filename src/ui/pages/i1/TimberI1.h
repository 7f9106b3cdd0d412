// The board panel boxes' skid parts in the timber window: showing the record's runners,
// under-runner boards and cross bars, and reading them back (types I-3 and I-4).
#pragma once

#include "families/i1/BoxRecordI1.h"

class TFormTimber;

namespace I1 {

// Writes the skid fields of d into the window, then its width summary.
void ShowTimber(TFormTimber& form, const TMinBoxData& d);
// Shows the runner length (metres) in both runner length fields and the box width in the
// cross bar length field, as millimetres with two decimals.
void ShowTimberLengths(TFormTimber& form, long double runner, long double boxWidth);
// Reads the window into d: cross bars, runners (their length the runner length of d with
// the cross bar width just read), under-runner boards.
void ReadTimber(TFormTimber& form, TMinBoxData& d);

} // namespace I1
