/*
 * Formats long doubles as Russian-style text and reads them back, parses whole numbers typed into
 * fields, replaces tokens without regard to case and blends pictures over images. The fixed
 * formats take exact decimal digits from DecimalDigits, then AssembleFixed writes the sign,
 * grouped integer digits, comma and suffix into one string allocated at its final size.
 * FloatToShort builds its text in a fixed char buffer from at most 15 significant digits.
 * ReadFixedText parses the fixed texts back, using integer arithmetic when it is exact and strtold
 * in the C locale otherwise.
 */
#include "NumberText.h"

#include "DecimalDigits.h"
#include "MessageSink.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kRoubleSign = 0x20BD;

QString NonFiniteText(long double v) {
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// Sign, integer digits with `groupSeparator` (0: none) between thousands, decimal comma
// and fraction digits, then `suffix`, written into one string of its final size.
QString AssembleFixed(bool minus, const std::string& whole, const std::string& fraction,
                      char16_t groupSeparator, const char16_t* suffix, size_t suffixLen) {
    const size_t wholeLen = whole.size();
    // There is one separator before each full group of three digits except the leading one: 7
    // digits give (7 − 1) / 3 = 2, as in 1 234 567.
    const size_t groups = groupSeparator ? (wholeLen - 1) / 3 : 0;
    const size_t length = (minus ? 1 : 0) + wholeLen + groups +
                          (fraction.empty() ? 0 : 1 + fraction.size()) + suffixLen;
    // The length is exact, so the raw pointer writes every character once and none is left
    // uninitialized.
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (minus)
        *out++ = u'-';
    for (size_t i = 0; i < wholeLen; ++i) {
        // A separator goes before a digit when a multiple of three digits remain from it to the
        // end: for "1234", i = 1 leaves 3, giving "1 234".
        if (groups && i > 0 && (wholeLen - i) % 3 == 0)
            *out++ = groupSeparator;
        *out++ = static_cast<char16_t>(whole[i]);
    }
    if (!fraction.empty()) {
        *out++ = u',';
        for (char c : fraction)
            *out++ = static_cast<char16_t>(c);
    }
    for (size_t i = 0; i < suffixLen; ++i)
        *out++ = suffix[i];
    return text;
}

QString FixedText(long double v, int decimals, char16_t groupSeparator,
                  const char16_t* suffix = nullptr, size_t suffixLen = 0) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    std::string whole, fraction;
    DecimalDigits::Fixed(std::fabs(v), decimals, whole, fraction);
    // A negative value that rounds to all zeros, such as −0.001 with two decimals, prints as
    // "0,00" rather than "-0,00"; −0 does too, though signbit is set for it.
    const bool shownAsZero = AllZero(whole) && AllZero(fraction);
    return AssembleFixed(std::signbit(v) && !shownAsZero, whole, fraction, groupSeparator, suffix,
                         suffixLen);
}

// strtold in the C numeric locale, whatever locale the application set.
long double StrToLongDoubleC(const char* text) {
    // The C locale is made once and reused; if newlocale fails, plain strtold runs in the current
    // numeric locale.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtold_l(text, nullptr, c) : std::strtold(text, nullptr);
}

} // namespace

QString FloatToStr5(long double v) {
    return FixedText(v, 5, 0);
}

QString FloatToStr2(long double v) {
    return FixedText(v, 2, 0);
}

QString FloatToMoney(long double v) {
    static constexpr char16_t kSuffix[] = {kNoBreakSpace, kRoubleSign};
    return FixedText(v, 2, kNoBreakSpace, kSuffix, 2);
}

QString FloatToShort(long double v) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    // Zero, −0 included, returns early, so the digit and exponent steps below always see a nonzero
    // value.
    if (v == 0)
        return QStringLiteral("0");
    constexpr int kSignificant = 15;
    std::string digits;
    int exponent = 0;
    DecimalDigits::Significant(std::fabs(v), kSignificant, digits, exponent);
    // Trailing zeros are dropped, keeping at least one digit, so the text ends with a significant
    // digit.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // At most 1 + 15 + 1 + 5 + 5 characters; the exponent form needs no more either.
    char text[40];
    size_t n = 0;
    if (v < 0)
        text[n++] = '-';
    auto put = [&](const char* from, size_t count) {
        std::memcpy(text + n, from, count);
        n += count;
    };
    // The exponent is the decimal power of the first digit: 0.000001 has −6 and gives "1E-6", 1e15
    // gives "1E15", while 0.00001 (−5) stays plain.
    if (exponent < -5 || exponent >= kSignificant) {
        put(digits.data(), 1);
        if (digits.size() > 1) {
            text[n++] = ',';
            put(digits.data() + 1, digits.size() - 1);
        }
        n += static_cast<size_t>(std::snprintf(text + n, sizeof text - n, "E%d", exponent));
    } else if (exponent < 0) {
        // This writes the first 1 − exponent characters of "0,0000": for 0.00125 (exponent −3)
        // that is "0,00", and the digits "125" follow.
        put("0,0000", static_cast<size_t>(1 - exponent));
        put(digits.data(), digits.size());
    } else {
        const size_t wholeLen = static_cast<size_t>(exponent) + 1;
        // When the integer part is longer than the digits left, zeros pad it: digits "12" with
        // exponent 3 become "1200".
        if (digits.size() < wholeLen)
            digits.append(wholeLen - digits.size(), '0');
        put(digits.data(), wholeLen);
        if (digits.size() > wholeLen) {
            text[n++] = ',';
            put(digits.data() + wholeLen, digits.size() - wholeLen);
        }
    }
    return QString::fromLatin1(text, static_cast<qsizetype>(n));
}

bool ReadFixedText(const QString& text, long double& v) {
    const qsizetype n = text.size();
    const QChar* c = text.constData();
    // A leading minus is skipped; firstDigit then marks where the digits start and later tells
    // whether to negate.
    qsizetype i = (n > 0 && c[0] == QLatin1Char('-')) ? 1 : 0;
    const qsizetype firstDigit = i;
    uint64_t units = 0;
    int digits = 0;
    int decimals = 0;
    bool afterComma = false;
    for (; i < n; ++i) {
        const char16_t ch = c[i].unicode();
        // A comma is taken only once, after at least one digit and before at least one more, so
        // "12,", ",5" and "1,2,3" are refused.
        if (ch == u',' && !afterComma && i > firstDigit && i + 1 < n) {
            afterComma = true;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return false;
        // Only the first 19 digits accumulate, which keeps units below 10^19 and inside uint64_t;
        // longer texts take the strtold path.
        if (++digits <= 19)
            units = units * 10 + (ch - u'0');
        decimals += afterComma ? 1 : 0;
    }
    if (digits == 0)
        return false;
    // Up to 19 digits the units are exact, and so is 10^decimals up to 10^27: one
    // division rounds once, to the same nearest value strtold finds.
    long double magnitude = 0;
    if (digits <= 19 && decimals <= 27) {
        static const long double kPow10[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                               1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                               1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                               1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
        // For "12,50000" the units are 1250000 and decimals 5, so 1250000 / 1e5 gives 12.5.
        magnitude = static_cast<long double>(units) / kPow10[decimals];
    } else {
        // The text after the minus is known to be digits with at most one comma, so swapping in a
        // point is all strtold needs.
        QByteArray latin = text.mid(firstDigit).toLatin1();
        latin.replace(',', '.');
        magnitude = StrToLongDoubleC(latin.constData());
    }
    // The sign is applied after parsing, so "-0,00" gives −0.
    v = firstDigit == 1 ? -magnitude : magnitude;
    return true;
}

QString StripSpaces(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

QString GroupDigits(const QString& text) {
    if (text.size() <= 3)
        return text;
    QString body = text;
    const bool negative = body.startsWith(QLatin1Char('-'));
    if (negative)
        body.remove(0, 1);
    const qsizetype comma = body.indexOf(QLatin1Char(','));
    const QString fraction = comma >= 0 ? body.mid(comma) : QString();
    const QString digits = comma >= 0 ? body.left(comma) : body;

    QString grouped;
    int copied = 0;
    // The integer digits are walked from the right, with a blank put before each completed group
    // of three unless it is the leftmost: "12345" → "12 345".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        grouped.prepend(digits[i]);
        if (++copied % 3 == 0 && i > 0)
            grouped.prepend(QLatin1Char(' '));
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped + fraction;
}

bool TryEditInt(const QString& text, int32_t& v) {
    QString digits = StripSpaces(text);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    // Only an optional sign and decimal digits, as typed into a field.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits[i];
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    if (!ok)
        return false;
    v = value;
    return true;
}

int32_t EditInt(const QString& text, const QString& hint) {
    int32_t v = 0;
    if (TryEditInt(text, v))
        return v;
    MessageSink::Show(QStringLiteral("Ошибка"),
                      QStringLiteral("Ошибка в значении \"") + hint + QLatin1Char('"'),
                      MessageIcon::Warning);
    // A refused text gives 1 after the warning, not 0.
    return 1;
}

void ReplaceNoCase(QString& s, const QString& token, const QString& value) {
    // An empty token would match at every position, so it is ignored.
    if (token.isEmpty())
        return;
    qsizetype from = 0;
    // Each pass moves past the inserted value, so the loop ends after at most one pass
    // per occurrence in the original text.
    while (from <= s.size()) {
        const qsizetype at = s.indexOf(token, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        s.replace(at, token.size(), value);
        // The search resumes after the inserted value, so a value that contains the token ("a"
        // replaced by "aa") is not replaced again.
        from = at + value.size();
    }
}

uint32_t BlendColor(uint32_t a, uint32_t b, uint8_t w) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xFF;
        const uint32_t cb = (b >> shift) & 0xFF;
        // For each of the three low bytes, w = 255 gives (255·ca) >> 8, so 200 becomes 199; the
        // top byte of the result stays 0.
        out |= (((w * ca + (255u - w) * cb) >> 8) & 0xFF) << shift;
    }
    return out;
}

void DrawPngAlpha(int x, int y, const QImage& picture, QImage& target) {
    if (picture.isNull() || target.isNull())
        return;
    // Converting to ARGB32 makes each pixel one QRgb with alpha in the top byte; a target in
    // another format is converted as well, and that replaces the caller's image.
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    if (target.format() != QImage::Format_ARGB32 && target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < src.height(); ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= target.height())
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(j));
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(ty));
        for (int i = 0; i < src.width(); ++i) {
            const int tx = x + i;
            const int alpha = qAlpha(in[i]);
            if (alpha == 0 || tx < 0 || tx >= target.width())
                continue;
            // Channels sit in the same order in both colours, so the blend holds for
            // Qt's 0xAARRGGBB as for 0x00BBGGRR; the target keeps its own alpha.
            const uint32_t mixed =
                BlendColor(in[i] & 0xFFFFFF, out[tx] & 0xFFFFFF, static_cast<uint8_t>(alpha - 1));
            out[tx] = (out[tx] & 0xFF000000u) | mixed;
        }
    }
}
