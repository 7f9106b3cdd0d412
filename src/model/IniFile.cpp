/*
 * Wraps an in-memory INI document that is loaded from one path and saved back to it. Values are
 * kept as text, and the typed readers and writers convert through that text. Numbers are written
 * with a comma decimal separator, and both comma and point are accepted on reading. Number
 * formatting switches the thread to the C numeric locale so the application locale cannot change
 * the text. Changes stay in memory until Save(), which hands the serialised text to
 * SafeFileWriter.
 */
#include "IniFile.h"

#include "SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The C numeric locale, made once for the process.
locale_t CNumeric() {
    // newlocale can fail and return null; every user checks for that and then keeps the current
    // locale.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches this thread to the C numeric locale for the lifetime of the object, so a
// decimal point is always '.', whatever locale the application set.
class CNumericLocale {
public:
    CNumericLocale() {
        if (const locale_t c = CNumeric())
            previous_ = uselocale(c);
    }
    ~CNumericLocale() {
        if (previous_)
            uselocale(previous_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t previous_ = nullptr;
};

// A section, key or value as the UTF-8 text the INI library takes. Names and numbers are
// ASCII and short: they are copied into a buffer on the stack instead of the heap.
class Utf8 {
public:
    // ASCII code units have the same value in UTF-8, so narrowing each char16_t to char gives
    // valid UTF-8 without an allocation.
    explicit Utf8(const QString& text) {
        const qsizetype n = text.size();
        const auto* units = reinterpret_cast<const char16_t*>(text.constData());
        if (std::all_of(units, units + n, [](char16_t u) { return u < 0x80; })) {
            ascii_.resize(n + 1);
            std::copy(units, units + n, ascii_.data());
            ascii_[n] = '\0';
            // text_ points into this object's own storage, which is why copying is deleted.
            text_ = ascii_.constData();
            size_ = n;
        } else {
            other_ = text.toUtf8();
            text_ = other_.constData();
            size_ = other_.size();
        }
    }
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;
    const char* c_str() const { return text_; }
    // In bytes, a NUL inside the text included.
    qsizetype size() const { return size_; }

private:
    QVarLengthArray<char, 128> ascii_;
    QByteArray other_;
    const char* text_ = nullptr;
    qsizetype size_ = 0;
};

} // namespace

IniFile::IniFile(const QString& path) : path_(path) {
    // Without multi-key, setting an existing key replaces its value instead of adding a second
    // entry.
    ini_.SetUnicode(true);
    ini_.SetMultiKey(false);
    ini_.SetMultiLine(false);
}

bool IniFile::Load() {
    // Reset first, so a failed or skipped load never leaves stale entries behind.
    ini_.Reset();
    QFileInfo info(path_);
    // A missing file counts as a successful load of an empty document; a directory or an
    // unreadable file does not.
    if (!info.exists())
        return true;
    QFile file(path_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (data.isEmpty())
        return true;
    // LoadData reports failure with a negative code.
    return ini_.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

bool IniFile::Save(QString* error) const {
    std::string text;
    if (ini_.Save(text, false) < 0) {
        if (error)
            *error = QStringLiteral("Не удалось записать файл «%1».").arg(path_);
        return false;
    }
    return SafeFileWriter::Write(path_, QByteArray::fromStdString(text), error);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    // The Utf8 temporaries live until the end of the full expression, so the pointers stay valid
    // during the lookup. An empty value that is present returns "", not def.
    const char* v = ini_.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    return v ? QString::fromUtf8(v) : def;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    const QString text = ReadString(section, key, QString()).trimmed();
    bool ok = false;
    // toInt rejects anything but a whole decimal, so "1.5", "" or "abc" give def.
    const int v = text.toInt(&ok);
    return ok ? v : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // Any non-zero integer counts as true; a non-numeric text gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

long double IniFile::ReadFloat(const QString& section, const QString& key, long double def) const {
    long double v = 0;
    return IniTextToFloat(ReadString(section, key, QString()), v) ? v : def;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return ini_.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr) != nullptr;
}

bool IniFile::SectionExists(const QString& section) const {
    return ini_.GetSection(Utf8(section).c_str()) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    ini_.GetAllKeys(Utf8(section).c_str(), keys);
    // GetAllKeys gives no particular order; sorting by load order returns the keys as they stand
    // in the file.
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& k : keys)
        out << QString::fromUtf8(k.pItem);
    return out;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Line breaks would split the entry on the next load.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ini_.SetValue(Utf8(section).c_str(), Utf8(key).c_str(), Utf8(flat).c_str());
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, long double value) {
    WriteString(section, key, FloatToIniText(value));
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    // The final argument drops the section once its last key is gone.
    ini_.Delete(Utf8(section).c_str(), Utf8(key).c_str(), true);
}

void IniFile::EraseSection(const QString& section) {
    // A null key deletes the whole section with all its keys.
    ini_.Delete(Utf8(section).c_str(), nullptr);
}

// Writes the shortest %Lg text that reads back to exactly the same value. For 0.1L one digit
// already gives "0.1", which parses back equal, so the result is "0,1".
QString IniFile::FloatToIniText(long double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    CNumericLocale c;
    char buf[64];
    // An 80-bit value needs at most 21 significant digits to come back unchanged.
    for (int digits = 1; digits <= 21; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*Lg", digits, value);
        if (std::strtold(buf, nullptr) == value)
            break;
    }
    QString text = QString::fromLatin1(buf);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// Accepts comma or point and requires the whole trimmed text to parse: "1,5" gives 1.5, while
// "1,5x" fails and leaves value unchanged. strtold also reads "NAN" and "INF", so the special
// texts from FloatToIniText come back.
bool IniFile::IniTextToFloat(const QString& text, long double& value) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const Utf8 s(t);
    CNumericLocale c;
    char* end = nullptr;
    const long double v = std::strtold(s.c_str(), &end);
    // size() counts bytes past an embedded NUL, so a NUL that stops strtold early makes the text
    // fail.
    if (end != s.c_str() + s.size())
        return false;
    value = v;
    return true;
}
