/*
 * Builds JSON text in one byte buffer, appending as each call arrives, so callers must open, fill
 * and close containers in document order. One flag per open container, plus the after-key flag,
 * decides where commas go. Numbers go through to_chars, so the process locale never changes their
 * text.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Locale-independent general format (the process locale may use a decimal comma).
template <typename Float> QByteArray FormatNumber(Float value, int digits) {
    char buf[64];
    // General format with the given count of significant digits; e.g. the double 0.1 with 17
    // digits gives 0.10000000000000001. The 64 bytes hold any such text.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return QByteArray(buf, static_cast<qsizetype>(res.ptr - buf));
}

} // namespace

// A value that follows a key takes no comma and only clears the flag. Otherwise every value except
// the first in its container gets a comma, e.g. {"a":1,"b":2}. At top level nothing is added.
void JsonWriter::BeforeValue() {
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    if (!FFirst.empty()) {
        if (!FFirst.back())
            FOut.append(',');
        FFirst.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    FOut.append('{');
    FFirst.push_back(true);
}

void JsonWriter::EndObject() {
    FOut.append('}');
    FFirst.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    FOut.append('[');
    FFirst.push_back(true);
}

void JsonWriter::EndArray() {
    FOut.append(']');
    FFirst.pop_back();
}

// The key goes through String, so it gets both the comma and the escaping. The flag then stops the
// value that follows from adding a second comma.
void JsonWriter::Key(const QString& key) {
    String(key);
    FOut.append(':');
    FAfterKey = true;
}

void JsonWriter::String(const QString& value) {
    BeforeValue();
    FOut.append('"');
    for (QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            FOut.append("\\\"");
            break;
        case '\\':
            FOut.append("\\\\");
            break;
        case '\n':
            FOut.append("\\n");
            break;
        case '\r':
            FOut.append("\\r");
            break;
        case '\t':
            FOut.append("\\t");
            break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
                FOut.append(buf);
            } else {
                FOut.append(QString(c).toUtf8());
            }
        }
    }
    FOut.append('"');
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    FOut.append(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    FOut.append("null");
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    FOut.append(QByteArray::number(value));
}

void JsonWriter::Number(long double value) {
    if (std::isnan(value)) {
        String(QStringLiteral("NAN"));
        return;
    }
    if (std::isinf(value)) {
        String(value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
        return;
    }
    BeforeValue();
    FOut.append(FormatNumber(value, 21));
}

void JsonWriter::Number(double value) {
    // Non-finite doubles reuse the long double path, so they become the same strings. Finite ones
    // take 17 digits, enough to read a double back exactly.
    if (!std::isfinite(value)) {
        Number(static_cast<long double>(value));
        return;
    }
    BeforeValue();
    FOut.append(FormatNumber(value, 17));
}
