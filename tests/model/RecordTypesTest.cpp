// The record building blocks: extended floats, CP1251 short texts and the print parts tables.
#include "model/Extended.h"
#include "model/Numeric.h"
#include "model/PrintPartsTable.h"
#include "model/ShortString.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <tuple>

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

// The table-driven conversion against iconv: every character of the blocks that hold
// CP1251's letters and signs (Latin-1, Cyrillic, punctuation, currency and letterlike
// signs), then random texts mixing Latin, Cyrillic, characters CP1251 lacks, surrogate
// pairs, lone surrogates and any unit of the basic plane, also as short texts cut at
// 255 bytes.
TEST(ShortStringTest, TableConversionMatchesIconv) {
    QString blocks;
    for (char16_t c = 1; c < 0x0500; ++c)
        blocks += QChar(c);
    for (char16_t c = 0x2000; c < 0x2200; ++c)
        blocks += QChar(c);
    EXPECT_EQ(Utf8ToCp1251(blocks), Utf8ToCp1251ByIconv(blocks));

    const char16_t pool[] = {u'a',   u'Z',   u'0',   u' ',   u'"',   0x0416, 0x0451, 0x2116, 0x00AB,
                             0x20AC, 0x00A0, 0x4E2D, 0x20BD, 0x0000, 0xD83D, 0xDE00, 0xDC00};
    std::mt19937 rng(1251);
    std::uniform_int_distribution<size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> anyUnit(1, 0xFFFF);
    for (int i = 0; i < 400; ++i) {
        QString text;
        for (int n = length(rng); n > 0; --n)
            text += QChar(n % 50 == 7 ? static_cast<char16_t>(anyUnit(rng)) : pool[pick(rng)]);
        EXPECT_EQ(Utf8ToCp1251(text), Utf8ToCp1251ByIconv(text)) << i;
        ShortString s;
        std::memset(s.chars, 'x', sizeof s.chars);
        s = text;
        const QByteArray expected = Utf8ToCp1251ByIconv(text).left(255);
        ASSERT_EQ(s.len, expected.size()) << i;
        EXPECT_EQ(QByteArray(s.chars, s.len), expected) << i;
        EXPECT_TRUE(s.len == 255 || s.chars[s.len] == 'x') << i;
    }
}

// Reading CP1251 through the table against iconv: every byte alone, a NUL and a byte
// without a character among others, and random byte strings.
TEST(ShortStringTest, TableReadingMatchesIconv) {
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        EXPECT_EQ(Cp1251ToUtf8(one), Cp1251ToUtf8ByIconv(one)) << b;
    }
    const QByteArray mixed("a\0\xc6\x98\xb9z", 6);
    EXPECT_EQ(Cp1251ToUtf8(mixed).size(), 6);
    EXPECT_EQ(Cp1251ToUtf8(mixed), Cp1251ToUtf8ByIconv(mixed));
    std::mt19937 rng(866);
    std::uniform_int_distribution<int> length(0, 255);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int i = 0; i < 200; ++i) {
        ShortString s;
        s.len = static_cast<uint8_t>(length(rng));
        for (char& c : s.chars)
            c = static_cast<char>(anyByte(rng));
        EXPECT_EQ(s.toQString(), Cp1251ToUtf8ByIconv(QByteArray(s.chars, s.len))) << i;
    }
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

// A full table drops further rows, but not silently: its next-row number says so.
TEST(PrintPartsTableTest, AFullTableMarksTheRowsItDrops) {
    TPrintPartsTable table{};
    table.NextRow = 1;
    for (int r = 1; r <= PrintRows; ++r) {
        const QString cells[PrintCols] = {QString::number(r), "1", "2", "3", "4"};
        AddPrintRow(table, cells);
    }
    EXPECT_EQ(PrintRowsWritten(table.NextRow), PrintRows);
    EXPECT_FALSE(PrintRowsDropped(table.NextRow));
    const QString extra[PrintCols] = {"16", "1", "2", "3", "4"};
    AddPrintRow(table, extra);
    AddPrintRow(table, extra);
    EXPECT_EQ(table.NextRow, PrintRowsDroppedMark);
    EXPECT_EQ(PrintRowsWritten(table.NextRow), PrintRows);
    EXPECT_TRUE(PrintRowsDropped(table.NextRow));
    EXPECT_EQ(table.Rows.Cells[PrintRows - 1][0].toQString(), "15");

    // Numbers a stored record may hold: 0 is an empty table, a corrupt one reads as dropped.
    for (auto [next, written, dropped] : {std::tuple{0, 0, false}, std::tuple{1, 0, false},
                                          std::tuple{12, 11, false}, std::tuple{200, 15, true}}) {
        SCOPED_TRACE(next);
        EXPECT_EQ(PrintRowsWritten(uint8_t(next)), written);
        EXPECT_EQ(PrintRowsDropped(uint8_t(next)), dropped);
    }
}

} // namespace
