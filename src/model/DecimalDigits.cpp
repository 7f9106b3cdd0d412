#include "DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <vector>

namespace DecimalDigits {

namespace {

using u128 = unsigned __int128;

constexpr uint64_t kPow10[20] = {1ULL,
                                 10ULL,
                                 100ULL,
                                 1000ULL,
                                 10000ULL,
                                 100000ULL,
                                 1000000ULL,
                                 10000000ULL,
                                 100000000ULL,
                                 1000000000ULL,
                                 10000000000ULL,
                                 100000000000ULL,
                                 1000000000000ULL,
                                 10000000000000ULL,
                                 100000000000000ULL,
                                 1000000000000000ULL,
                                 10000000000000000ULL,
                                 100000000000000000ULL,
                                 1000000000000000000ULL,
                                 10000000000000000000ULL};

// |v| = significand · 2^exponent for the canonical encodings of a finite value (normal
// numbers with the integer bit set, denormals and zero); false for the rest.
bool SplitBinary(long double magnitude, uint64_t& significand, int& exponent) {
    unsigned char bytes[10];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const int biased = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    constexpr int kBias = 16383 + 63;
    if (biased == 0x7FFF)
        return false;
    if (biased == 0) {
        exponent = 1 - kBias;
        return !integerBit; // a pseudo-denormal is left to the reference
    }
    exponent = biased - kBias;
    return integerBit; // an unnormal is left to the reference
}

// The decimal digits of n, at least `width` of them (zeros in front).
std::string DecimalText(u128 n, int width) {
    char buf[48];
    int at = sizeof buf;
    while (n > UINT64_MAX) {
        uint64_t chunk = static_cast<uint64_t>(n % kPow10[19]);
        n /= kPow10[19];
        for (int i = 0; i < 19; ++i, chunk /= 10)
            buf[--at] = static_cast<char>('0' + chunk % 10);
    }
    uint64_t low = static_cast<uint64_t>(n);
    do {
        buf[--at] = static_cast<char>('0' + low % 10);
        low /= 10;
    } while (low != 0);
    while (static_cast<int>(sizeof buf) - at < width)
        buf[--at] = '0';
    return std::string(buf + at, sizeof buf - static_cast<size_t>(at));
}

// The decimal digits of significand · 2^exponent (exponent > 0): the value in words of
// nine decimal digits, least significant first, multiplied by 2^32 at a time. Exact for
// every exponent an 80-bit value has, and far quicker than printf, which makes one pass
// over the whole number for each digit of it.
std::string WholeDigits(uint64_t significand, int exponent) {
    constexpr uint32_t kWordBase = 1000000000;
    std::vector<uint32_t> words;
    words.reserve(static_cast<size_t>(exponent) / 29 + 3);
    do {
        words.push_back(static_cast<uint32_t>(significand % kWordBase));
        significand /= kWordBase;
    } while (significand != 0);
    while (exponent > 0) {
        const int step = exponent < 32 ? exponent : 32;
        uint64_t carry = 0;
        for (uint32_t& word : words) {
            // word < 10^9 < 2^30, so word · 2^32 + carry stays below 2^63.
            const uint64_t x = (static_cast<uint64_t>(word) << step) + carry;
            word = static_cast<uint32_t>(x % kWordBase);
            carry = x / kWordBase;
        }
        for (; carry != 0; carry /= kWordBase)
            words.push_back(static_cast<uint32_t>(carry % kWordBase));
        exponent -= step;
    }
    std::string text = std::to_string(words.back());
    text.reserve(text.size() + 9 * (words.size() - 1));
    for (size_t i = words.size() - 1; i-- > 0;) {
        char group[9];
        uint32_t word = words[i];
        for (int d = 8; d >= 0; --d, word /= 10)
            group[d] = static_cast<char>('0' + word % 10);
        text.append(group, sizeof group);
    }
    return text;
}

// Bits needed to write n.
int BitWidth(u128 n) {
    const uint64_t high = static_cast<uint64_t>(n >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const uint64_t low = static_cast<uint64_t>(n);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// Digits printed beyond the kept ones. glibc prints the exact binary value, and no
// 80-bit value in the range the numbers of a design take lies closer than 1E-25 of a
// unit to a half without being one, so these digits decide a half exactly.
constexpr int kGuardDigits = 30;

// printf with the C numeric locale, whatever locale the application set.
std::string FormatC(const char* format, int precision, long double v) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t previous = c ? uselocale(c) : nullptr;
    // One printf into a buffer that holds most texts; a longer text is printed again into
    // one of its size.
    char small[512];
    const int size = std::snprintf(small, sizeof small, format, precision, v);
    std::string text;
    if (size >= 0 && static_cast<size_t>(size) < sizeof small) {
        text.assign(small, static_cast<size_t>(size));
    } else if (size > 0) {
        std::vector<char> buf(static_cast<size_t>(size) + 1);
        std::snprintf(buf.data(), buf.size(), format, precision, v);
        text.assign(buf.data(), static_cast<size_t>(size));
    }
    if (c)
        uselocale(previous);
    return text;
}

// True when the guard digits stand for half a unit or more.
bool TailRoundsUp(const std::string& tail) {
    return !tail.empty() && tail[0] >= '5';
}

// Adds one to the decimal digit string; true when it grew by a leading "1".
bool IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

} // namespace

bool FixedFast(long double magnitude, int decimals, std::string& whole, std::string& fraction) {
    uint64_t significand = 0;
    int exponent = 0;
    if (decimals < 0 || decimals > kMaxFastDecimals ||
        !SplitBinary(magnitude, significand, exponent))
        return false;
    // magnitude · 10^decimals = scaled · 2^exponent, exactly.
    const u128 scaled = static_cast<u128>(significand) * kPow10[decimals];
    u128 units = 0;
    if (exponent >= 0) {
        if (BitWidth(scaled) + exponent > 128) {
            // A whole number too large for 128 bits: its digits, then zero decimals.
            whole = WholeDigits(significand, exponent);
            fraction.assign(static_cast<size_t>(decimals), '0');
            return true;
        }
        units = scaled << exponent;
    } else if (-exponent < 128) {
        const int shift = -exponent;
        // The bit below the kept ones is set from half a unit on.
        units = (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    } // else the value lies below 2^-64 and rounds to zero at any allowed decimals
    const std::string digits = DecimalText(units, decimals + 1);
    const size_t wholeLen = digits.size() - static_cast<size_t>(decimals);
    whole = digits.substr(0, wholeLen);
    fraction = digits.substr(wholeLen);
    return true;
}

void FixedReference(long double magnitude, int decimals, std::string& whole,
                    std::string& fraction) {
    const std::string text = FormatC("%.*Lf", decimals + kGuardDigits, magnitude);
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    const std::string tail = text.substr(point + 1 + decimals);
    size_t wholeLen = point;
    if (TailRoundsUp(tail) && IncrementDigits(digits))
        ++wholeLen;
    whole = digits.substr(0, wholeLen);
    fraction = digits.substr(wholeLen);
}

void Fixed(long double magnitude, int decimals, std::string& whole, std::string& fraction) {
    if (!FixedFast(magnitude, decimals, whole, fraction))
        FixedReference(magnitude, decimals, whole, fraction);
}

bool SignificantFast(long double magnitude, int significant, std::string& digits, int& exponent) {
    uint64_t significand = 0;
    int binaryExponent = 0;
    if (significant < 1 || significant > kMaxFastSignificant ||
        !SplitBinary(magnitude, significand, binaryExponent) || significand == 0 ||
        binaryExponent >= 0)
        return false;
    const int shift = -binaryExponent;
    const uint64_t lowest = kPow10[significant - 1];
    const uint64_t beyond = kPow10[significant];
    // The decimal exponent is floor(log10 |v|): with |v| in [2^b, 2^(b+1)) it is
    // floor(b·log10 2) or the one above; the scaled value tells which, as it reaches
    // 10^(significant-1) exactly when |v| reaches 10^exponent.
    constexpr double kLog10Of2 = 0.30102999566398119521;
    const int leadingBit = binaryExponent + 63 - __builtin_clzll(significand);
    const int lowGuess = static_cast<int>(std::floor(leadingBit * kLog10Of2));
    const int highGuess = static_cast<int>(std::floor((leadingBit + 1) * kLog10Of2));
    for (int decimalExponent = highGuess; decimalExponent >= lowGuess; --decimalExponent) {
        const int scale = significant - 1 - decimalExponent; // digits kept after the point
        if (scale < 0 || scale > 19 || shift >= 128)
            continue;
        const u128 scaled = static_cast<u128>(significand) * kPow10[scale];
        u128 units = scaled >> shift;
        if (units < lowest)
            continue; // |v| lies below 10^decimalExponent
        if (units >= beyond)
            return false; // the exponent above was out of reach
        units += (scaled >> (shift - 1)) & 1;
        exponent = decimalExponent;
        if (units == beyond) { // 9,99…9 rounded up to the next power of ten
            units = lowest;
            ++exponent;
        }
        digits = DecimalText(units, significant);
        return true;
    }
    return false;
}

void SignificantReference(long double magnitude, int significant, std::string& digits,
                          int& exponent) {
    // d.ddd…e±x with the kept digits and the guard digits.
    const std::string text = FormatC("%.*Le", significant - 1 + kGuardDigits, magnitude);
    const size_t e = text.find('e');
    const std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    exponent = std::stoi(text.substr(e + 1));
    digits = mantissa.substr(0, static_cast<size_t>(significant));
    if (TailRoundsUp(mantissa.substr(static_cast<size_t>(significant))) &&
        IncrementDigits(digits)) {
        digits.pop_back();
        ++exponent;
    }
}

void Significant(long double magnitude, int significant, std::string& digits, int& exponent) {
    if (!SignificantFast(magnitude, significant, digits, exponent))
        SignificantReference(magnitude, significant, digits, exponent);
}

} // namespace DecimalDigits
