// The integer-arithmetic decimal digits against the printf reference: a table of the
// values where rounding goes wrong first (halves, neighbours of halves, carries, powers
// of ten, tiny and huge values, odd encodings), then a sweep of random values from a
// fixed seed. Each fast answer must equal the reference; inside the covered range the
// fast form must answer at all.
#include "model/DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<long double>;

// An 80-bit value from its significand and sign-and-exponent word. The bytes pass through a
// volatile buffer, so they are put together at run time as a record's bytes are: a compiler
// that folds the constant (clang does) turns a pseudo-denormal into the equal normal number
// and an unnormal into a NaN, and the odd encodings would never reach the code under test.
long double FromBits(uint64_t significand, uint16_t signAndExponent) {
    volatile unsigned char staged[10] = {};
    for (int i = 0; i < 8; ++i)
        staged[i] = static_cast<unsigned char>(significand >> (8 * i));
    staged[8] = static_cast<unsigned char>(signAndExponent);
    staged[9] = static_cast<unsigned char>(signAndExponent >> 8);
    unsigned char bytes[10];
    for (int i = 0; i < 10; ++i)
        bytes[i] = staged[i];
    long double v = 0;
    std::memcpy(&v, bytes, sizeof bytes);
    return v;
}

std::string Show(long double v) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.25Lg (%La)", v, v);
    return buf;
}

constexpr int kDecimals[] = {0, 1, 2, 5, 9};
constexpr int kSignificants[] = {1, 6, 15, 18};

// Compares every fast form with its reference at value v; `covered` says the fast form
// must answer.
void ExpectFastMatchesReference(long double v, bool fixedCovered, bool significantCovered) {
    for (int decimals : kDecimals) {
        std::string whole, fraction, refWhole, refFraction;
        const bool answered = DecimalDigits::FixedFast(v, decimals, whole, fraction);
        DecimalDigits::FixedReference(v, decimals, refWhole, refFraction);
        if (fixedCovered && decimals <= 5) {
            EXPECT_TRUE(answered) << Show(v) << " decimals " << decimals;
        }
        if (answered) {
            EXPECT_EQ(whole, refWhole) << Show(v) << " decimals " << decimals;
            EXPECT_EQ(fraction, refFraction) << Show(v) << " decimals " << decimals;
        }
    }
    if (!(v > 0))
        return;
    for (int significant : kSignificants) {
        std::string digits, refDigits;
        int exponent = 0, refExponent = 0;
        const bool answered = DecimalDigits::SignificantFast(v, significant, digits, exponent);
        DecimalDigits::SignificantReference(v, significant, refDigits, refExponent);
        if (significantCovered && significant == 15) {
            EXPECT_TRUE(answered) << Show(v);
        }
        if (answered) {
            EXPECT_EQ(digits, refDigits) << Show(v) << " significant " << significant;
            EXPECT_EQ(exponent, refExponent) << Show(v) << " significant " << significant;
        }
    }
}

bool SignificantRange(long double v) {
    return v > 1e-5L && v < 1e15L; // the long double 1E-5 lies just below 10^-5
}

void ExpectMatch(long double v) {
    if (!std::isfinite(v))
        return; // the neighbour of the largest value
    // The fixed form answers for every canonical finite value, the whole numbers past
    // 128 bits included.
    ExpectFastMatchesReference(v, true, SignificantRange(v));
}

TEST(DecimalDigitsTest, HalvesCarriesPowersOfTenAndLimitsMatchTheReference) {
    const std::vector<long double> table = {0.0L,
                                            -0.0L,
                                            0.5L,
                                            1.5L,
                                            2.5L,
                                            0.125L,
                                            0.625L,
                                            2.675L,
                                            9.995L,
                                            99.999L,
                                            999.995L,
                                            0.015625L,
                                            0.0000125L,
                                            0.000005L,
                                            0.00001L,
                                            0.000015L,
                                            1.0L / 3,
                                            2.0L / 3,
                                            0.1L,
                                            0.7L,
                                            1234567.891L,
                                            999999999999999.0L,
                                            999999999999999.5L,
                                            9999999999999999.0L,
                                            1e14L,
                                            1e15L,
                                            1e18L,
                                            1e19L,
                                            1e25L,
                                            1e29L,
                                            1e30L,
                                            1e35L,
                                            1e-5L,
                                            1e-6L,
                                            1e-20L,
                                            1e-300L,
                                            0.99999999999999995L,
                                            9.9999999999999995L,
                                            18446744073709551615.0L,
                                            18446744073709551616.0L,
                                            std::ldexp(1.0L, 63),
                                            std::ldexp(1.0L, 110),
                                            std::ldexp(1.0L, -64),
                                            std::ldexp(1.0L, -65),
                                            std::ldexp(1.0L, -128),
                                            Limits::max(),
                                            Limits::min(),
                                            Limits::denorm_min(),
                                            Limits::epsilon()};
    for (long double v : table) {
        const long double m = std::fabs(v);
        ExpectMatch(m);
        ExpectMatch(std::nextafter(m, 0.0L));
        ExpectMatch(std::nextafter(m, Limits::infinity()));
    }
    // Every decimal half at two and five decimals up to 2, and its two neighbours.
    for (int k = 0; k < 400; ++k) {
        for (long double half : {(k + 0.5L) / 100, (k + 0.5L) / 100000}) {
            ExpectMatch(half);
            ExpectMatch(std::nextafter(half, 0.0L));
            ExpectMatch(std::nextafter(half, 10.0L));
        }
    }
}

TEST(DecimalDigitsTest, FastFormsLeaveOddEncodingsAndNonFiniteValuesToTheReference) {
    std::string a, b;
    int e = 0;
    const long double odd[] = {FromBits(0x8000000000000000ULL, 0),      // pseudo-denormal
                               FromBits(0x4000000000000000ULL, 0x3FFF), // unnormal
                               Limits::infinity(), Limits::quiet_NaN()};
    for (long double v : odd) {
        EXPECT_FALSE(DecimalDigits::FixedFast(v, 2, a, b)) << Show(v);
        EXPECT_FALSE(DecimalDigits::SignificantFast(v, 15, a, e)) << Show(v);
    }
    // The combined forms still give the reference's digits for them.
    std::string whole, fraction, refWhole, refFraction;
    DecimalDigits::Fixed(odd[0], 5, whole, fraction);
    DecimalDigits::FixedReference(odd[0], 5, refWhole, refFraction);
    EXPECT_EQ(whole + "," + fraction, refWhole + "," + refFraction);
    // Zero has no significant digits: the fast form declines rather than answer.
    EXPECT_FALSE(DecimalDigits::SignificantFast(0.0L, 15, a, e));
}

TEST(DecimalDigitsTest, RandomValuesMatchTheReference) {
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> exponent(-40, 70); // binary exponent of the value
    std::uniform_int_distribution<int> cents(0, 10000000);
    for (int i = 0; i < 4000; ++i) {
        // Any significand at any scale from about 1E-12 to 1E21.
        const uint64_t significand = rng() | (1ULL << 63);
        const long double bits =
            FromBits(significand, static_cast<uint16_t>(16383 + exponent(rng)));
        ExpectMatch(bits);
        // Sizes and sums as a calculation makes them: decimal values, their products,
        // and the neighbours of halves.
        const long double decimal = cents(rng) / 1000.0L;
        ExpectMatch(decimal);
        ExpectMatch(decimal * 1.15L * (cents(rng) / 100000.0L));
        const long double half = (cents(rng) + 0.5L) / 100;
        ExpectMatch(std::nextafter(half, 0.0L));
        ExpectMatch(half);
    }
    // Whole numbers from 2^64 to the largest finite value, as the bytes of a damaged record
    // give them: the multi-word digits must be printf's.
    std::uniform_int_distribution<int> huge(64, 16383);
    for (int i = 0; i < 60; ++i)
        ExpectMatch(FromBits(rng() | (1ULL << 63), static_cast<uint16_t>(16383 + huge(rng))));
}

} // namespace
