// Number texts of the box pages: fixed, general and money formats, digit grouping,
// reading typed whole numbers, the case-insensitive replace and the colour blend.
#include "model/NumberText.h"
#include "model/DecimalDigits.h"
#include "model/MessageSink.h"

#include <QImage>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <locale.h>
#include <random>
#include <vector>

namespace {

const long double kInf = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Pairs one of the four formatters with an input and the expected UTF-8 text, so one loop checks
// them all.
struct FormatCase {
    QString (*format)(long double);
    long double value;
    const char* expected;
};

TEST(NumberTextTest, FormatsFollowRussianConventions) {
    // The comma is the decimal separator; FloatToStr2 and FloatToStr5 give fixed decimals without
    // grouping, FloatToShort up to 15 significant digits with E notation below 1E-5 and from 1E15,
    // and FloatToMoney groups thousands with no-break spaces and appends the rouble sign.
    const std::vector<FormatCase> cases = {
        {FloatToStr2, 3.0L, "3,00"},
        {FloatToStr2, -0.5L, "-0,50"},
        {FloatToStr2, 0.125L, "0,13"}, // an exact half goes away from zero
        {FloatToStr2, -0.125L, "-0,13"},
        {FloatToStr2, 2.675L, "2,67"},    // below the half in binary
        {FloatToStr2, 0.625L, "0,63"},    // printf would round this half to even
        {FloatToStr2, 9.995L, "9,99"},    // the long double lies just below the half
        {FloatToStr2, 99.999L, "100,00"}, // carry into a new integer digit
        {FloatToStr2, 1234567.0L, "1234567,00"},
        {FloatToStr2, -0.001L, "0,00"}, // no minus on a value shown as zero
        {FloatToStr5, 1.0L / 3.0L, "0,33333"},
        {FloatToStr5, 0.000005L, "0,00000"},  // 5E-6 lies below the half in binary
        {FloatToStr5, 0.0000125L, "0,00001"}, // just above the half in binary
        {FloatToStr5, 0.03125L, "0,03125"},
        {FloatToStr5, 0.015625L, "0,01563"}, // exact half at the sixth decimal
        {FloatToStr5, -12.5L, "-12,50000"},
        {FloatToShort, 0.5L, "0,5"},
        {FloatToShort, 1200.0L, "1200"},
        {FloatToShort, -1540.25L, "-1540,25"},
        {FloatToShort, 0.1L, "0,1"}, // 15 digits hide the binary error
        {FloatToShort, 1.0L / 3.0L, "0,333333333333333"},
        {FloatToShort, 2.0L / 3.0L, "0,666666666666667"},
        {FloatToShort, 0.00001L, "0,00001"},
        {FloatToShort, 0.000001L, "1E-6"},
        {FloatToShort, -0.0000015L, "-1,5E-6"},
        {FloatToShort, 1.5e20L, "1,5E20"},
        {FloatToShort, 999999999999999.0L, "999999999999999"},
        {FloatToShort, 1e15L, "1E15"},
        {FloatToShort, 9999999999999999.0L, "1E16"}, // rounding to 15 digits carries
        {FloatToShort, 0.0L, "0"},
        {FloatToMoney, 1234.5L, "1\u00A0234,50\u00A0₽"},
        {FloatToMoney, -1234567.891L, "-1\u00A0234\u00A0567,89\u00A0₽"},
        {FloatToMoney, 999.995L, "999,99\u00A0₽"},
        {FloatToMoney, 0.0L, "0,00\u00A0₽"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value).toStdString(), std::string(c.expected))
            << "value " << static_cast<double>(c.value);
}

TEST(NumberTextTest, NonFiniteValuesGiveNamesInsteadOfDigits) {
    for (auto format : {FloatToStr5, FloatToStr2, FloatToShort, FloatToMoney}) {
        EXPECT_EQ(format(kNaN), QString("NAN"));
        EXPECT_EQ(format(kInf), QString("INF"));
        EXPECT_EQ(format(-kInf), QString("-INF"));
    }
    // The largest finite value prints all its digits without overrunning anything.
    const QString huge = FloatToStr2(std::numeric_limits<long double>::max());
    // Worked: the largest long double is about 1,19E4932, whose integer part has 4933 digits; the
    // comma and two decimals make 4936 characters.
    EXPECT_EQ(huge.size(), 4933 + 3);
    EXPECT_TRUE(huge.endsWith(",00"));
    // The smallest subnormal takes the E form with 15 significant digits.
    EXPECT_EQ(FloatToShort(std::numeric_limits<long double>::denorm_min()),
              QString("3,64519953188247E-4951"));
}

// The texts as plain string work on the printf reference digits would write them.
QString ReferenceFixed(long double v, int decimals, const QString& separator) {
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    std::string whole, fraction;
    // The text is built from the digit strings DecimalDigits::FixedReference gives for |v|:
    // separators every three digits, a comma, then a minus only if some digit is non-zero.
    DecimalDigits::FixedReference(std::fabs(v), decimals, whole, fraction);
    QString text = QString::fromStdString(whole);
    // Separators go in from the right and stop before position 0: "1234567" takes them at
    // positions 4 and 1, giving "1 234 567", never a leading one.
    for (qsizetype pos = text.size() - 3; pos > 0; pos -= 3)
        text.insert(pos, separator);
    text += "," + QString::fromStdString(fraction);
    // zero holds when every digit is '0', so -0.001 at two decimals gives "0,00" with no minus, as
    // FloatToStr2 does.
    const bool zero = QString::fromStdString(whole + fraction).count('0') ==
                      static_cast<qsizetype>(whole.size() + fraction.size());
    return std::signbit(v) && !zero ? "-" + text : text;
}

// Rounds |v| to 15 significant digits, drops trailing zeros, then writes E notation for exponents
// below -5 or from 15 on and plain decimals otherwise.
QString ReferenceShort(long double v) {
    if (!std::isfinite(v))
        return ReferenceFixed(v, 2, "");
    // Both 0.0 and -0.0 compare equal to zero, so neither gets a minus.
    if (v == 0)
        return "0";
    std::string digits;
    int exponent = 0;
    DecimalDigits::SignificantReference(std::fabs(v), 15, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    QString d = QString::fromStdString(digits), out;
    // Worked: 1.5e20 gives digits "15" with exponent 20, hence "1,5E20"; 0.00001 has exponent -5
    // and becomes "0," plus four zeros and "1".
    if (exponent < -5 || exponent >= 15)
        out = d.left(1) + (d.size() > 1 ? "," + d.mid(1) : "") + "E" + QString::number(exponent);
    else if (exponent < 0)
        out = "0," + QString(-exponent - 1, '0') + d;
    else {
        // Zeros pad the digits to the integer length: 1200 gives digits "12", exponent 3, padded
        // "1200" and no fraction; -1540.25 gives "154025", split into "1540" and ",25".
        d = d.leftJustified(exponent + 1, '0');
        out = d.left(exponent + 1) + (d.size() > exponent + 1 ? "," + d.mid(exponent + 1) : "");
    }
    return v < 0 ? "-" + out : out;
}

void ExpectTextsMatchReference(long double v) {
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(FloatToStr5(v), ReferenceFixed(v, 5, "")) << static_cast<double>(v);
    EXPECT_EQ(FloatToStr2(v), ReferenceFixed(v, 2, "")) << static_cast<double>(v);
    // The money text is the grouped fixed text with a no-break space and U+20BD appended, but the
    // names of non-finite values get no sign.
    const QString money = std::isfinite(v) ? ReferenceFixed(v, 2, nbsp) + nbsp + QChar(0x20BD)
                                           : ReferenceFixed(v, 2, nbsp);
    EXPECT_EQ(FloatToMoney(v), money) << static_cast<double>(v);
    EXPECT_EQ(FloatToShort(v), ReferenceShort(v)) << static_cast<double>(v);
}

TEST(NumberTextTest, TextsMatchThePrintfReference) {
    // The table covers signed zeros, halves at the last decimal, carries, both sides of the E
    // thresholds, the extremes and the non-finite values.
    const std::vector<long double> table = {0.0L,
                                            -0.0L,
                                            -0.001L,
                                            -0.005L,
                                            -0.00000499L,
                                            0.125L,
                                            -0.125L,
                                            999.995L,
                                            -999999.995L,
                                            1234567.891L,
                                            999999999999999.0L,
                                            1e15L,
                                            -1e15L,
                                            1e-5L,
                                            1e-6L,
                                            -1.5e-6L,
                                            1.5e20L,
                                            1e30L,
                                            std::numeric_limits<long double>::max(),
                                            std::numeric_limits<long double>::min(),
                                            -std::numeric_limits<long double>::denorm_min(),
                                            kInf,
                                            -kInf,
                                            kNaN};
    for (long double v : table)
        ExpectTextsMatchReference(v);
    // The seed is fixed, so a failing value recurs on every run.
    std::mt19937_64 rng(77);
    std::uniform_int_distribution<long long> units(-2000000000LL, 2000000000LL);
    std::uniform_int_distribution<int> scale(0, 12);
    for (int i = 0; i < 3000; ++i) {
        // Whole numbers up to 2E9 in size, scaled down by 10^0 to 10^12, give decimals of up to 12
        // places.
        const long double v = units(rng) / std::pow(10.0L, scale(rng));
        ExpectTextsMatchReference(v);
        // Multiplying by 1.15 gives values off that decimal grid.
        ExpectTextsMatchReference(v * 1.15L);
        // The next value toward zero sits one step below v in size, probing values just under a
        // rounding half.
        ExpectTextsMatchReference(std::nextafter(v, 0.0L));
    }
}

// strtold on the text with a decimal point, in the C locale.
long double StrtoldReference(const QString& text) {
    // Static, so the C locale object is made once and reused; parsing through it keeps the process
    // locale from changing the result.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    QByteArray latin = text.toLatin1();
    // The comma becomes a point, since strtold_l in the C locale reads a point.
    latin.replace(',', '.');
    return strtold_l(latin.constData(), nullptr, c);
}

bool SameBits(long double a, long double b) {
    // Only the first 10 bytes, the x87 extended value, are compared, leaving out any padding after
    // it; unlike ==, this also tells -0 from 0.
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(NumberTextTest, ReadFixedTextGivesWhatStrtoldGives) {
    // The accepted texts include 20- and 30-digit whole parts beyond 64 bits and long fractions,
    // all of which must round exactly as strtold rounds them.
    const std::vector<QString> accepted = {"0",
                                           "-0",
                                           "0,00000",
                                           "-0,00000",
                                           "12,5",
                                           "-12,50000",
                                           "0,1",
                                           "0,3",
                                           "2,675",
                                           "9999999999999999999",
                                           "18446744073709551615",
                                           "18446744073709551616",
                                           "123456789012345678901234567890,12345",
                                           "0,0000000000000000000000000001",
                                           "0,000000000000000000000000001",
                                           "1,000000000000000000000000000000001"};
    for (const QString& text : accepted) {
        long double v = 99;
        ASSERT_TRUE(ReadFixedText(text, v)) << text.toStdString();
        EXPECT_TRUE(SameBits(v, StrtoldReference(text))) << text.toStdString();
    }
    // Only an optional minus, digits and one comma with digits on both sides are read: no plus,
    // grouping blanks, point, exponent, hex or names.
    const std::vector<QString> refused = {"",    "-",     ",5",   "1,",        "1,,5", "1.5",
                                          "+1",  "1 000", "1e5",  "NAN",       "INF",  "-INF",
                                          "--1", "1,5,0", "0x10", "1\u00A0000"};
    for (const QString& text : refused) {
        // The value starts at 99 so the check below shows that a refused text leaves it untouched.
        long double v = 99;
        EXPECT_FALSE(ReadFixedText(text, v)) << text.toStdString();
        EXPECT_EQ(v, 99) << text.toStdString();
    }
    // What the number texts write, and digit strings of every length up to 30.
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 30);
    for (int i = 0; i < 5000; ++i) {
        // A 64-bit random whole number divided by 10^0 to 10^24, written by FloatToStr5 and
        // FloatToStr2, must read back as strtold reads that same text.
        const long double x = static_cast<long double>(rng()) / std::pow(10.0L, i % 25);
        for (const QString& text : {FloatToStr5(x), FloatToStr2(-x)}) {
            long double v = 0;
            ASSERT_TRUE(ReadFixedText(text, v)) << text.toStdString();
            EXPECT_TRUE(SameBits(v, StrtoldReference(text))) << text.toStdString();
        }
        QString text = i % 2 ? "-" : "";
        // decimals ranges over 0 to 29; at 0 no comma is written, since "1," is refused.
        const int whole = length(rng), decimals = length(rng) - 1;
        for (int d = 0; d < whole; ++d)
            text += QChar('0' + digit(rng));
        if (decimals > 0)
            text += ',';
        for (int d = 0; d < decimals; ++d)
            text += QChar('0' + digit(rng));
        long double v = 0;
        ASSERT_TRUE(ReadFixedText(text, v)) << text.toStdString();
        EXPECT_TRUE(SameBits(v, StrtoldReference(text))) << text.toStdString();
    }
}

TEST(NumberTextTest, GroupDigitsPutsBlanksBetweenThousands) {
    // A blank goes between each group of three characters, counting left from the comma or the
    // end; a leading minus is not counted, the fraction is untouched, and "abcdefg" shows that any
    // character is counted, not only digits.
    const std::vector<std::pair<QString, QString>> cases = {
        {"540", "540"},           {"1540", "1 540"},
        {"-540", "-540"},         {"-1540", "-1 540"},
        {"1000000", "1 000 000"}, {"1234,567", "1 234,567"},
        {"12345,5", "12 345,5"},  {"-123456,75", "-123 456,75"},
        {"123,45", "123,45"},     {"", ""},
        {"abcdefg", "a bcd efg"}, {"1,2345", "1,2345"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(GroupDigits(in), out) << in.toStdString();
    EXPECT_EQ(StripSpaces(" 1 234  567 "), QString("1234567"));
    EXPECT_EQ(StripSpaces(GroupDigits("-1234567")), QString("-1234567"));
}

TEST(NumberTextTest, TryEditIntReadsTypedWholeNumbers) {
    struct Case {
        QString text;
        bool ok;
        int32_t value;
    };
    // Blanks are stripped first, so "1 540" reads as 1540 and empty or blank text as 0; a plus is
    // allowed, the whole int32 range fits, and a no-break space is not stripped.
    const std::vector<Case> cases = {
        {"", true, 0},
        {"   ", true, 0},
        {"1 540", true, 1540},
        {"-1 540", true, -1540},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"12,5", false, 0},
        {"12.5", false, 0},
        {"abc", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"1\u00A0540", false, 0},
    };
    for (const auto& c : cases) {
        // -99 stays when the text is refused, which the next line checks.
        int32_t v = -99;
        EXPECT_EQ(TryEditInt(c.text, v), c.ok) << c.text.toStdString();
        EXPECT_EQ(v, c.ok ? c.value : -99) << c.text.toStdString();
    }
}

TEST(NumberTextTest, EditIntWarnsWithTheHintAndGivesOne) {
    std::vector<Message> shown;
    auto previous = MessageSink::SetHandler([&](const Message& m) { shown.push_back(m); });
    EXPECT_EQ(EditInt("1 540", "Длина"), 1540);
    EXPECT_TRUE(shown.empty());
    // A bad text gives 1 and exactly one warning naming the field hint.
    EXPECT_EQ(EditInt("abc", "Длина"), 1);
    // The previous handler is put back before any ASSERT can leave the test, since the capturing
    // handler refers to the local vector shown.
    MessageSink::SetHandler(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QString("Ошибка"));
    EXPECT_EQ(shown[0].text, QString("Ошибка в значении \"Длина\""));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
}

TEST(NumberTextTest, ReplaceNoCaseReplacesEveryOccurrenceWhateverTheCase) {
    struct Case {
        QString s, token, value, expected;
    };
    // Matches ignore case and may sit inside longer words, so "%bidx" becomes "I-1x"; an empty
    // token changes nothing.
    const std::vector<Case> cases = {
        {"Ящик %длина x %ДЛИНА", "%Длина", "1200", "Ящик 1200 x 1200"},
        {"%L-%l", "%L", "5", "5-5"},
        {"Тип %BID, %bidx", "%bid", "I-1", "Тип I-1, I-1x"},
        {"нет токенов", "%X", "1", "нет токенов"},
        {"%a%a", "%a", "%A", "%A%A"}, // the search goes on after the inserted value
        {"abc", "", "zzz", "abc"},
    };
    // Each case is taken by value because ReplaceNoCase edits the text in place.
    for (auto c : cases) {
        ReplaceNoCase(c.s, c.token, c.value);
        EXPECT_EQ(c.s, c.expected) << c.expected.toStdString();
    }
}

TEST(NumberTextTest, BlendColorMixesEachChannelAndTruncates) {
    EXPECT_EQ(BlendColor(0xFFFFFF, 0x000000, 255), 0xFEFEFEu); // 255·255 shr 8
    EXPECT_EQ(BlendColor(0x204080, 0x000000, 255), 0x1F3F7Fu);
    EXPECT_EQ(BlendColor(0x000000, 0xFFFFFF, 0), 0xFEFEFEu);
    // The expected values fit (a·w + b·(255−w)) shr 8 per channel: weight 128 gives red 255·128
    // shr 8 = 0x7F and blue 255·127 shr 8 = 0x7E.
    EXPECT_EQ(BlendColor(0xFF0000, 0x0000FF, 128), 0x7F007Eu);
    EXPECT_EQ(BlendColor(0xFF123456, 0xEE000000, 255) >> 24, 0u); // the top byte is dropped
}

TEST(NumberTextTest, DrawPngAlphaBlendsOnlyVisiblePixelsInsideTheTarget) {
    // The target is black, so any blended channel shows as non-zero.
    QImage target(4, 3, QImage::Format_RGB32);
    target.fill(qRgb(0, 0, 0));
    QImage picture(3, 2, QImage::Format_ARGB32);
    // The transparent pixels carry a non-zero colour, so drawing one would show.
    picture.fill(qRgba(200, 100, 50, 0));
    picture.setPixel(0, 0, qRgba(255, 255, 255, 255));
    picture.setPixel(1, 0, qRgba(255, 255, 255, 129));
    picture.setPixel(2, 1, qRgba(255, 255, 255, 255));
    const QImage before = picture;

    DrawPngAlpha(2, 2, picture, target);  // the lower right pixel falls outside
    DrawPngAlpha(-1, 0, picture, target); // the left column falls outside
    DrawPngAlpha(2, 0, picture, target);

    // Full alpha blends with w = 254: 254·255 shr 8 = 0xFD; alpha 129 gives w = 128.
    EXPECT_EQ(target.pixel(2, 2) & 0xFFFFFF, 0xFDFDFDu);
    // The draw at (2,2) hit (2,2) and (3,2); the draw at (-1,0) hit (0,0) from picture column 1
    // and (1,1) from (2,1); the draw at (2,0) hit (2,0) and (3,0).
    EXPECT_EQ(target.pixel(3, 2) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(target.pixel(0, 0) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(target.pixel(1, 1) & 0xFFFFFF, 0xFDFDFDu);
    EXPECT_EQ(target.pixel(2, 0) & 0xFFFFFF, 0xFDFDFDu);
    EXPECT_EQ(target.pixel(3, 0) & 0xFFFFFF, 0x7F7F7Fu);
    // Transparent pixels leave the target alone.
    EXPECT_EQ(target.pixel(2, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(target.pixel(3, 1) & 0xFFFFFF, 0u);
    EXPECT_EQ(target.pixel(1, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture, before);
}

} // namespace
