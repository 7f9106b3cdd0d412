#include "ShortString.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

// Converts with iconv, one character at a time on failure so that a character the
// target lacks becomes '?' instead of ending the conversion.
QByteArray Convert(const char* to, const char* from, const QByteArray& in, int unitBytes) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 4);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    std::array<char, 1024> buf;
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), static_cast<qsizetype>(buf.size() - dstLeft));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // Skip the offending unit (one UTF-8 sequence or one byte) and put '?'.
            size_t skip = 1;
            if (unitBytes == 0) {
                auto c = static_cast<unsigned char>(*src);
                skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            }
            skip = std::min(skip, srcLeft);
            src += skip;
            srcLeft -= skip;
            out.append('?');
        }
    }
    iconv_close(cd);
    return out;
}

// The CP1251 byte of every UTF-16 unit that has one (0 for none; U+0000 is the only
// unit whose byte is 0), taken from iconv itself so that both ways agree.
std::vector<uint8_t> Cp1251Bytes() {
    std::vector<uint8_t> bytes(0x10000, 0);
    for (int b = 1; b < 256; ++b) {
        const QByteArray unit =
            Convert("UTF-16LE", "CP1251", QByteArray(1, static_cast<char>(b)), 1);
        if (unit.size() != 2)
            continue; // no character at this byte
        const auto code = static_cast<uint16_t>(static_cast<uint8_t>(unit[0]) |
                                                static_cast<uint8_t>(unit[1]) << 8);
        bytes[code] = static_cast<uint8_t>(b);
    }
    return bytes;
}

// The UTF-16 unit of every CP1251 byte, taken from iconv as above; '?' for a byte without
// a character, as iconv's way puts.
std::array<char16_t, 256> Cp1251Units() {
    std::array<char16_t, 256> units{};
    for (int b = 0; b < 256; ++b) {
        const QByteArray unit =
            Convert("UTF-16LE", "CP1251", QByteArray(1, static_cast<char>(b)), 1);
        units[static_cast<size_t>(b)] =
            unit.size() == 2 ? static_cast<char16_t>(static_cast<uint8_t>(unit[0]) |
                                                     static_cast<uint8_t>(unit[1]) << 8)
                             : u'?';
    }
    return units;
}

// Converts up to `limit` units through the table into out, which has room for them; the
// number of bytes, or -1 when a unit has no byte (the caller then takes iconv's way, which
// puts '?' for each missing character).
qsizetype TableToCp1251(const QString& text, qsizetype limit, char* out) {
    static const std::vector<uint8_t> table = Cp1251Bytes();
    const qsizetype n = std::min(text.size(), limit);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = in[i];
        const uint8_t byte = unit < 0x80 ? static_cast<uint8_t>(unit) : table[unit];
        if (byte == 0 && unit != 0)
            return -1;
        out[i] = static_cast<char>(byte);
    }
    return n;
}

QString TableFromCp1251(const char* bytes, qsizetype size) {
    static const std::array<char16_t, 256> units = Cp1251Units();
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = units[static_cast<uint8_t>(bytes[i])];
    return text;
}

} // namespace

QByteArray Utf8ToCp1251(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    if (TableToCp1251(text, text.size(), out.data()) >= 0)
        return out;
    return Utf8ToCp1251ByIconv(text);
}

QByteArray Utf8ToCp1251ByIconv(const QString& text) {
    return Convert("CP1251", "UTF-8", text.toUtf8(), 0);
}

QString Cp1251ToUtf8(const QByteArray& bytes) {
    return TableFromCp1251(bytes.constData(), bytes.size());
}

QString Cp1251ToUtf8ByIconv(const QByteArray& bytes) {
    return QString::fromUtf8(Convert("UTF-8", "CP1251", bytes, 1));
}

QString ShortString::toQString() const {
    return TableFromCp1251(chars, len);
}

void ShortString::assign(const QString& text) {
    // Every character with a CP1251 byte takes exactly one, so the first 255 characters
    // are all that can be kept.
    char bytes[sizeof chars];
    qsizetype n = TableToCp1251(text, sizeof chars, bytes);
    if (n < 0) {
        const QByteArray converted = Utf8ToCp1251ByIconv(text).left(sizeof chars);
        n = converted.size();
        std::memcpy(bytes, converted.constData(), static_cast<size_t>(n));
    }
    len = static_cast<uint8_t>(n);
    std::memcpy(chars, bytes, static_cast<size_t>(n));
}
