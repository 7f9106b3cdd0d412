// The framed and nailed boxes' skid parts in the timber window: showing the record's
// runners, under-runner boards and cross bars, and reading them back.
#pragma once

class TBoxDataI4;
class TFormTimber;

namespace I4 {

// Writes the skid fields of box's record into the window, then its width summary.
void ShowTimber(TFormTimber& form, const TBoxDataI4& box);
// Shows the runner length (metres) in both runner length fields and the box width in the
// cross bar length field, as whole millimetres.
void ShowTimberLengths(TFormTimber& form, long double runner, long double boxWidth);
// Reads the window into box's record: under-runner boards, cross bars, then the runners
// (their length the runner length of the record with the cross bar width just read).
void ReadTimber(TFormTimber& form, TBoxDataI4& box);

} // namespace I4
