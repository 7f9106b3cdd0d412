// Numeric rules shared by every calculation: half-to-even rounding and the one
// saturating conversion from an extended value to an integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Round half to even, kept as a float value.
inline long double RoundHalfEven(long double v) {
    return std::nearbyintl(v);
}

// Converts v (already whole or not: the fraction is truncated toward zero) to Int
// without undefined behaviour: out-of-range values saturate, NaN gives the lowest
// value, as the x87 "integer indefinite" does.
template <typename Int> Int SaturatingInt(long double v) {
    if (std::isnan(v))
        return std::numeric_limits<Int>::lowest();
    const long double lo = static_cast<long double>(std::numeric_limits<Int>::lowest());
    const long double hi = static_cast<long double>(std::numeric_limits<Int>::max());
    if (v <= lo)
        return std::numeric_limits<Int>::lowest();
    if (v >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Round (half to even) to a 64-bit integer, saturating.
inline int64_t Round(long double v) {
    return SaturatingInt<int64_t>(RoundHalfEven(v));
}

// Truncation toward zero to a 64-bit integer, saturating.
inline int64_t Trunc(long double v) {
    return SaturatingInt<int64_t>(v);
}

inline int64_t Ceil(long double v) {
    return SaturatingInt<int64_t>(std::ceil(v));
}

inline int64_t Floor(long double v) {
    return SaturatingInt<int64_t>(std::floor(v));
}
