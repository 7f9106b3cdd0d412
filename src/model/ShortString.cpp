#include "ShortString.h"

#include <QChar>
#include <array>
#include <cstring>
#include <iconv.h>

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

} // namespace

QByteArray Utf8ToCp1251(const QString& text) {
    return Convert("CP1251", "UTF-8", text.toUtf8(), 0);
}

QString Cp1251ToUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(Convert("UTF-8", "CP1251", bytes, 1));
}

QString ShortString::toQString() const {
    return Cp1251ToUtf8(QByteArray(chars, len));
}

void ShortString::assign(const QString& text) {
    QByteArray bytes = Utf8ToCp1251(text).left(255);
    len = static_cast<uint8_t>(bytes.size());
    std::memcpy(chars, bytes.constData(), static_cast<size_t>(bytes.size()));
}
