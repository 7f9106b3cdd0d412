// How the family I-4 boxes place their parts: a run of boards across a span, the frame
// grid of a panel and the brace fitted corner to corner in a bay of a frame.
#pragma once

#include <cstdint>
#include <vector>

namespace I4 {

// One board of a run: where it starts along the span and how wide it is.
struct RunBoard {
    long double Pos;
    long double Width;
};

// Boards of width B across a span T from T0 with the requested gap S, in laying order.
// Tight (S <= 0): whole boards with one ripped strip of the remainder second to last;
// a span narrower than one board is one strip of the span's width. Slatted (S > 0): as
// many boards as fit, the gap spread evenly; fewer than two fit gives one board at T0.
// The count of boards comes first so a caller can refuse an oversized run; a run of more
// than MaxRunBoards boards is returned empty.
constexpr long double MaxRunBoards = 1'000'000;
long double BoardRunCount(long double T, long double B, long double S);
std::vector<RunBoard> BoardRun(long double T0, long double T, long double B, long double S);

// The steps of a frame grid of members w wide over A (first axis) by C (second axis) with
// NA members across the first axis and NC across the second.
struct FrameGrid {
    long double sA;
    long double sC;
};
FrameGrid GridSteps(long double A, long double C, long double w, long double NA, long double NC);

// A brace fitted corner to corner in a bay of steps sA by sC of a frame of members w wide.
struct Brace {
    long double Length; // Lb
    long double Theta;  // degrees
};
Brace BayBrace(long double sA, long double sC, long double w);

} // namespace I4
