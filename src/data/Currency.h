// Money and other four-decimal values as the database stores them: a 64-bit integer
// holding the value × 10 000, rounded half to even.
#pragma once

#include "model/Numeric.h"

#include <cstdint>

constexpr int64_t CurrencyScale = 10000;

// The stored integer for v; a non-finite or huge value saturates instead of overflowing.
inline int64_t CurrencyFromFloat(long double v) {
    return Round(v * static_cast<long double>(CurrencyScale));
}

inline long double CurrencyToFloat(int64_t stored) {
    return static_cast<long double>(stored) / static_cast<long double>(CurrencyScale);
}
