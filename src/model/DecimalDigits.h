// Exact decimal digits of 80-bit values for the number texts, halves rounded away from
// zero from the exact binary value.
//
// The fast forms take the 64-bit significand and the binary exponent apart and scale
// with 128-bit integer arithmetic, which is exact; they cover every value a design
// calculation shows (fixed: below 1E30 at up to five decimals, and every whole number beyond
// 128 bits, which a damaged record brings, by multi-word arithmetic; significant digits: from
// 1E-5 to below 1E15 at fifteen digits) and answer false outside it or for the odd
// encodings (pseudo-denormals, unnormals) that only a damaged record holds. The reference forms
// print the exact value with printf and a tail of guard digits; they cover every finite value and
// are the yardstick the tests hold the fast forms to.
#pragma once

#include <string>

namespace DecimalDigits {

// The most decimals and significant digits the fast forms take.
constexpr int kMaxFastDecimals = 18;
constexpr int kMaxFastSignificant = 18;

// A finite magnitude (≥ 0) rounded to `decimals` decimals: the integer digits ("0" when
// there are none) and exactly `decimals` fraction digits.
void Fixed(long double magnitude, int decimals, std::string& whole, std::string& fraction);
bool FixedFast(long double magnitude, int decimals, std::string& whole, std::string& fraction);
void FixedReference(long double magnitude, int decimals, std::string& whole, std::string& fraction);

// A finite magnitude (> 0) rounded to `significant` significant digits: exactly that
// many digits, and the decimal exponent of the first one (9,9996 at four digits gives
// "1000" and exponent 1).
void Significant(long double magnitude, int significant, std::string& digits, int& exponent);
bool SignificantFast(long double magnitude, int significant, std::string& digits, int& exponent);
void SignificantReference(long double magnitude, int significant, std::string& digits,
                          int& exponent);

} // namespace DecimalDigits
