// The 256-byte short text of design records: a length byte and up to 255 CP1251
// characters. Bytes past the length are kept as they are, so a record reads back
// byte-identical.
#pragma once

#include <QString>
#include <cstdint>

#pragma pack(push, 1)
struct ShortString {
    uint8_t len = 0;
    char chars[255] = {};

    // The text as UTF-8 QString.
    QString toQString() const;
    // Stores the text in CP1251, cut at 255 bytes; characters CP1251 lacks become '?'.
    // The tail after the new length is left untouched.
    void assign(const QString& text);
    ShortString& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    operator QString() const { return toQString(); } // NOLINT
};
#pragma pack(pop)

static_assert(sizeof(ShortString) == 256);

// CP1251 conversions shared by the short texts. Characters CP1251 lacks become '?'
// (one per character, a surrogate pair included).
QByteArray Utf8ToCp1251(const QString& text);
// The same through iconv alone: the reference the table-driven conversion is held to (both
// ways).
QByteArray Utf8ToCp1251ByIconv(const QString& text);
QString Cp1251ToUtf8(const QByteArray& bytes);
QString Cp1251ToUtf8ByIconv(const QByteArray& bytes);
