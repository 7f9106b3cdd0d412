/*
 * Does the arithmetic of the I-4 layout: board counts and positions across a span, frame grid
 * steps, and a brace's length and angle. BoardRunCount returns the same number of boards that
 * BoardRun lays, so a caller can refuse a run before it is built.
 */
#include "I4Layout.h"

#include "model/Numeric.h"

#include <cmath>

namespace I4 {

namespace {

constexpr long double RadToDeg = 57.295779513082320877L;

// Whole boards of a tight run; NaN when the span or width is not a number.
long double TightCount(long double T, long double B) {
    return std::floor(T / B);
}

// Here n boards with n − 1 gaps of at least S fit while n·B + (n − 1)·S ≤ T. For T = 1, B = 0.1, S
// = 0.05 that is floor(1.05 / 0.15) = 7.
long double SlattedCount(long double T, long double B, long double S) {
    return std::floor((S + T) / (S + B));
}

} // namespace

long double BoardRunCount(long double T, long double B, long double S) {
    if (S > 0) {
        const long double n = SlattedCount(T, B, S);
        // Fewer than two boards, or a NaN count, still lays one board.
        return n >= 2 ? n : 1;
    }
    const long double n = TightCount(T, B);
    // For T = 1 and B = 0.15, n = 6, so 7 pieces: six whole boards and a 0.1 strip.
    if (n >= 1)
        return n + 1; // n whole boards and the strip
    // A span of zero, a negative span or a NaN span lays nothing.
    return T > 0 ? 1 : 0;
}

std::vector<RunBoard> BoardRun(long double T0, long double T, long double B, long double S) {
    std::vector<RunBoard> run;
    if (S > 0) {
        const long double nf = SlattedCount(T, B, S);
        if (!(nf >= 2)) {
            run.push_back({T0, B});
            return run;
        }
        // This bound is checked before the conversion, so the reserve and the loop below stay
        // limited.
        if (nf > MaxRunBoards)
            return run;
        const int64_t n = SaturatingInt<int64_t>(nf);
        // The leftover width is shared among the nf − 1 gaps. For T = 1, B = 0.1, nf = 7 the gap g
        // is 0.05, boards start at T0, T0 + 0.15, …, T0 + 0.9, and the last one ends exactly at T0
        // + T.
        const long double g = (T - nf * B) / (nf - 1);
        run.reserve(static_cast<size_t>(n));
        for (int64_t i = 0; i < n; ++i)
            run.push_back({T0 + static_cast<long double>(i) * (B + g), B});
        return run;
    }
    const long double nf = TightCount(T, B);
    if (!(nf >= 1)) {
        if (T > 0)
            run.push_back({T0, T});
        return run;
    }
    if (nf > MaxRunBoards)
        return run;
    const int64_t n = SaturatingInt<int64_t>(nf);
    const long double r = T - B * nf;
    run.reserve(static_cast<size_t>(n) + 1);
    // For T = 1, B = 0.15: the last whole board at 0.85, then the 0.1 strip at 0.75, then boards
    // at 0, 0.15, …, 0.6.
    run.push_back({T0 + (nf - 1) * B + r, B});
    run.push_back({T0 + (nf - 1) * B, r});
    for (int64_t i = 0; i < n - 1; ++i)
        run.push_back({T0 + static_cast<long double>(i) * B, B});
    return run;
}

FrameGrid GridSteps(long double A, long double C, long double w, long double NA, long double NC) {
    // Each step is the clear space left by the members, divided into NA − 1 bays, plus one member
    // width. For A = 1, w = 0.1, NA = 3: 0.7 / 2 + 0.1 = 0.45.
    return {(A - w * NA) / (NA - 1) + w, (C - w * NC) / (NC - 1) + w};
}

// The bay diagonal d spans dx = sA − w by dy = sC + w. Lb is the other leg of a right triangle
// with hypotenuse d and leg w, and theta is the difference of the two arcsines converted to
// degrees.
Brace BayBrace(long double sA, long double sC, long double w) {
    const long double dx = sA - w;
    const long double dy = sC + w;
    const long double d = std::sqrt(dx * dx + dy * dy);
    const long double Lb = std::sqrt(dx * dx + dy * dy - w * w);
    const long double theta = std::asin(dx / d) * RadToDeg - std::asin(Lb / d) * RadToDeg;
    return {Lb, theta};
}

} // namespace I4
