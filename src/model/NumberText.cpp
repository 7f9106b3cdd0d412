#include "NumberText.h"

#include "MessageSink.h"

#include <cmath>
#include <cstdio>
#include <locale.h>
#include <string>
#include <vector>

namespace {

const QChar kNoBreakSpace(0x00A0);

// Digits printed beyond the kept ones. glibc prints the exact binary value, and no
// 80-bit value lies closer than 1E-25 of a unit to a half without being one, so these
// digits decide a half exactly.
constexpr int kGuardDigits = 30;

// printf with the C numeric locale, whatever locale the application set.
std::string FormatC(const char* format, int precision, long double v) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t previous = c ? uselocale(c) : nullptr;
    const int size = std::snprintf(nullptr, 0, format, precision, v);
    std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 0) + 1);
    std::snprintf(buf.data(), buf.size(), format, precision, v);
    if (c)
        uselocale(previous);
    return std::string(buf.data());
}

QString NonFiniteText(long double v) {
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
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

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// |v| with exactly `decimals` decimals, halves away from zero: integer digits and
// fraction digits.
void FixedDigits(long double magnitude, int decimals, std::string& whole, std::string& fraction) {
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

QString FixedText(long double v, int decimals, const QString& groupSeparator) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    std::string whole, fraction;
    FixedDigits(std::fabs(v), decimals, whole, fraction);
    QString text = QString::fromLatin1(whole.c_str());
    if (!groupSeparator.isEmpty())
        for (int pos = text.size() - 3; pos > 0; pos -= 3)
            text.insert(pos, groupSeparator);
    if (decimals > 0)
        text += QLatin1Char(',') + QString::fromLatin1(fraction.c_str());
    const bool shownAsZero = AllZero(whole) && AllZero(fraction);
    return (std::signbit(v) && !shownAsZero) ? QLatin1Char('-') + text : text;
}

} // namespace

QString FloatToStr5(long double v) {
    return FixedText(v, 5, QString());
}

QString FloatToStr2(long double v) {
    return FixedText(v, 2, QString());
}

QString FloatToMoney(long double v) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    return FixedText(v, 2, QString(kNoBreakSpace)) + kNoBreakSpace + QChar(0x20BD);
}

QString FloatToShort(long double v) {
    if (!std::isfinite(v))
        return NonFiniteText(v);
    if (v == 0)
        return QStringLiteral("0");
    constexpr int kSignificant = 15;
    // d.ddd…e±x with the kept digits and the guard digits.
    const std::string text = FormatC("%.*Le", kSignificant - 1 + kGuardDigits, std::fabs(v));
    const size_t e = text.find('e');
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1));
    std::string digits = mantissa.substr(0, kSignificant);
    if (TailRoundsUp(mantissa.substr(kSignificant)) && IncrementDigits(digits)) {
        digits.pop_back();
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (exponent < -5 || exponent >= kSignificant) {
        out = QString::fromLatin1(digits.substr(0, 1).c_str());
        if (digits.size() > 1)
            out += QLatin1Char(',') + QString::fromLatin1(digits.substr(1).c_str());
        out += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        out = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) +
              QString::fromLatin1(digits.c_str());
    } else {
        const size_t wholeLen = static_cast<size_t>(exponent) + 1;
        if (digits.size() < wholeLen)
            digits.append(wholeLen - digits.size(), '0');
        out = QString::fromLatin1(digits.substr(0, wholeLen).c_str());
        if (digits.size() > wholeLen)
            out += QLatin1Char(',') + QString::fromLatin1(digits.substr(wholeLen).c_str());
    }
    return v < 0 ? QLatin1Char('-') + out : out;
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
    return 1;
}

void ReplaceNoCase(QString& s, const QString& token, const QString& value) {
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
        from = at + value.size();
    }
}

uint32_t BlendColor(uint32_t a, uint32_t b, uint8_t w) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xFF;
        const uint32_t cb = (b >> shift) & 0xFF;
        out |= (((w * ca + (255u - w) * cb) >> 8) & 0xFF) << shift;
    }
    return out;
}

void DrawPngAlpha(int x, int y, const QImage& picture, QImage& target) {
    if (picture.isNull() || target.isNull())
        return;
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
