// Feeds arbitrary 80-bit values (every bit pattern: NaNs, infinities, denormals, the
// encodings no arithmetic produces) and arbitrary texts to the number texts, and checks
// what each promises: fixed decimals, the money sign, a general form that reads back as
// the value, digit grouping that only adds blanks, whole numbers read exactly.
#include "FuzzSupport.h"
#include "model/NumberText.h"

#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

using fuzzsupport::Require;

namespace {

bool IsFixed(const QString& text, int decimals) {
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma <= i || text.size() - comma - 1 != decimals)
        return false;
    for (; i < text.size(); ++i) {
        if (i != comma && !text[i].isDigit())
            return false;
    }
    return true;
}

long double ReadBack(QString text) {
    text.remove(QChar(0x00A0));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray latin = text.toLatin1();
    return std::strtold(latin.constData(), nullptr);
}

QString CheckFloat(long double v) {
    const QString s5 = FloatToStr5(v);
    const QString s2 = FloatToStr2(v);
    const QString shrt = FloatToShort(v);
    const QString money = FloatToMoney(v);
    if (!std::isfinite(v)) {
        const QString expected =
            std::isnan(v) ? QStringLiteral("NAN") : (v < 0 ? QStringLiteral("-INF") : "INF");
        if (s5 != expected || s2 != expected)
            return QStringLiteral("non-finite value written as \"%1\" / \"%2\"").arg(s5, s2);
        return {};
    }
    if (!IsFixed(s5, 5) || !IsFixed(s2, 2))
        return QStringLiteral("fixed texts \"%1\" / \"%2\" are malformed").arg(s5, s2);
    const QString suffix = QString(QChar(0x00A0)) + QChar(0x20BD);
    if (!money.endsWith(suffix))
        return QStringLiteral("money text \"%1\" lacks the rouble sign").arg(money);
    QString moneyBody = money.chopped(2);
    moneyBody.remove(QChar(0x00A0));
    if (moneyBody != s2)
        return QStringLiteral("money \"%1\" differs from the two-decimal text \"%2\"")
            .arg(money, s2);
    // Rounded to 2 decimals: within half a cent, plus what reading a long text loses.
    const long double back2 = ReadBack(s2);
    if (std::fabs(back2 - v) > 0.005L + std::fabs(v) * 1e-17L)
        return QStringLiteral("\"%1\" is not the value rounded to cents").arg(s2);
    // A pseudo-denormal (exponent 0, integer bit set) prints as the denormal of its bits
    // but computes as 2^-16382 more: a difference below the smallest normal is no fault.
    const long double backShort = ReadBack(shrt);
    if (std::fabs(backShort - v) > std::fabs(v) * 1e-14L + LDBL_MIN)
        return QStringLiteral("general text \"%1\" does not read back as the value").arg(shrt);
    return {};
}

// A plain reading of a typed whole number: blanks dropped, empty is 0, optional sign,
// ASCII digits, 32-bit range.
std::optional<int32_t> ExpectedInt(const QString& text) {
    const QString s = StripSpaces(text);
    if (s.isEmpty())
        return 0;
    qsizetype i = (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) ? 1 : 0;
    if (i == s.size())
        return std::nullopt;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (s[0] == QLatin1Char('-'))
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

QString CheckText(const QString& text) {
    const QString grouped = GroupDigits(text);
    if (StripSpaces(grouped) != StripSpaces(text))
        return QStringLiteral("grouping \"%1\" gave \"%2\"").arg(text, grouped);

    constexpr int32_t untouched = 0x5EED;
    int32_t v = untouched;
    const bool ok = TryEditInt(text, v);
    const std::optional<int32_t> expected = ExpectedInt(text);
    if (ok != expected.has_value() || (ok && v != *expected))
        return QStringLiteral("\"%1\" read as %2 (%3)").arg(text).arg(v).arg(ok);
    if (!ok && v != untouched)
        return QStringLiteral("a refused \"%1\" changed the value").arg(text);
    return {};
}

QString CheckInt(int32_t n) {
    int32_t v = 0;
    const QString grouped = GroupDigits(QString::number(n));
    if (!TryEditInt(grouped, v) || v != n)
        return QStringLiteral("%1 grouped as \"%2\" read back as %3").arg(n).arg(grouped).arg(v);
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    return 0;
}

// The first ten bytes are an 80-bit value (zero-padded), the rest a UTF-8 text; the
// first four bytes are also a whole number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned char bits[sizeof(long double)] = {};
    std::memcpy(bits, data, size < 10 ? size : 10);
    long double v;
    std::memcpy(&v, bits, sizeof v);
    Require(CheckFloat(v));

    int32_t n = 0;
    std::memcpy(&n, bits, sizeof n);
    Require(CheckInt(n));
    Require(CheckFloat(static_cast<long double>(n) / 100));

    if (size > 10)
        Require(CheckText(QString::fromUtf8(reinterpret_cast<const char*>(data) + 10,
                                            static_cast<qsizetype>(size - 10))));
    return 0;
}
