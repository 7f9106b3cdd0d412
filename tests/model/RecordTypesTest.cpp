// The record building blocks: extended floats and CP1251 short texts.
#include "model/Extended.h"
#include "model/Numeric.h"
#include "model/ShortString.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(ExtendedTest, RoundTripsAwkwardValuesBitExactly) {
    const long double values[] = {0.1L,
                                  1.0L / 3.0L,
                                  -2.75L,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  -0.0L,
                                  std::numeric_limits<long double>::max()};
    for (long double v : values) {
        Extended e(v);
        EXPECT_TRUE(SameBits(e.get(), v)) << static_cast<double>(v);
    }
}

TEST(ExtendedTest, StoresTheX87Layout) {
    Extended one(1.0L);
    // mantissa with the explicit integer bit, then exponent 16383
    const uint8_t expected[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(std::memcmp(one.bytes, expected, 10), 0);
}

TEST(ShortStringTest, CyrillicRoundTripsThroughCp1251) {
    ShortString s;
    s = QString::fromUtf8("ООО «Тара-Сервис» ёЁ №5");
    EXPECT_EQ(s.toQString(), QString::fromUtf8("ООО «Тара-Сервис» ёЁ №5"));
    EXPECT_EQ(s.len, 23); // one byte per character in CP1251
    EXPECT_EQ(static_cast<uint8_t>(s.chars[0]), 0xCE);
}

TEST(ShortStringTest, CutsAt255BytesAndMarksUnknownCharacters) {
    ShortString s;
    s = QString(300, QChar(0x0416)); // Ж
    EXPECT_EQ(s.len, 255);
    EXPECT_EQ(s.toQString(), QString(255, QChar(0x0416)));
    s = QString::fromUtf8("a€b中c");
    EXPECT_EQ(s.toQString(), QString::fromUtf8("a€b?c"));
}

TEST(ShortStringTest, KeepsTailBytesPastTheLength) {
    ShortString s;
    std::memset(s.chars, 'x', sizeof s.chars);
    s = QStringLiteral("ab");
    EXPECT_EQ(s.chars[2], 'x');
}

TEST(NumericTest, RoundsHalfToEvenAndSaturates) {
    EXPECT_EQ(Round(0.5L), 0);
    EXPECT_EQ(Round(1.5L), 2);
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(-2.5L), -2);
    EXPECT_EQ(SaturatingInt<int32_t>(std::numeric_limits<long double>::quiet_NaN()), INT32_MIN);
    EXPECT_EQ(SaturatingInt<int32_t>(1e30L), INT32_MAX);
    EXPECT_EQ(SaturatingInt<int32_t>(-1e30L), INT32_MIN);
    EXPECT_EQ(SaturatingInt<uint16_t>(-3.0L), 0);
    EXPECT_EQ(SaturatingInt<int32_t>(-7.9L), -7);
}

} // namespace
