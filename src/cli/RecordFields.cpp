/*
 * Moves values between a design record's raw bytes and JSON or command-line text, guided by a
 * field table of names, kinds, offsets, sizes and counts. WriteJson walks the table and sends each
 * field that fits the record through WriteField. WriteField picks hex, a single element or an
 * array, and WriteElement writes each element. Set finds a field by name, parses the text for its
 * kind and overwrites that field's bytes in the caller's record in place.
 */
#include "RecordFields.h"

#include "model/Extended.h"
#include "model/ShortString.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr uint32_t CellsPerRow = 5;
constexpr uint32_t RowsPerTable = 15;
// Size of one 15-row, 5-column table of strings. A PrintTables element keeps its next-row byte
// right after these cells.
constexpr uint32_t CellsBytes = CellsPerRow * RowsPerTable * sizeof(ShortString);

// memcpy reads through byte offsets that need not suit T's alignment. Callers must keep offset +
// sizeof(T) inside the record.
template <typename T> T ReadAt(const QByteArray& bytes, uint32_t offset) {
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

template <typename T> void WriteAt(QByteArray& bytes, uint32_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Parses a whole number and checks that it fits the range [lo, hi].
bool ParseInteger(const QString& text, long long lo, long long hi, long long& out) {
    bool ok = false;
    // The trimmed text goes through toLongLong and then the range check. E.g. "300" for a U8 field
    // parses but fails 0..255, while "1.0" does not parse at all.
    out = text.trimmed().toLongLong(&ok);
    return ok && out >= lo && out <= hi;
}

bool ParseFloat(const QString& text, long double& out) {
    // A decimal comma is read as a point, so " 1,5 " gives 1.5. Empty text is rejected, as is text
    // with characters outside Latin-1 or anything left after the number.
    QString t = text.trimmed();
    t.replace(',', '.');
    const QByteArray bytes = t.toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    if (first != last && *first == '+')
        ++first;                                  // from_chars takes no plus sign
    auto res = std::from_chars(first, last, out); // independent of the process locale
    return first != last && res.ec == std::errc() && res.ptr == last;
}

} // namespace

QString RecordFields::TextAt(uint32_t offset) const {
    ShortString s;
    std::memcpy(&s, FRecord.constData() + offset, sizeof s);
    return s.toQString();
}

void RecordFields::WriteCells(JsonWriter& json, uint32_t offset) const {
    json.BeginArray();
    // Row-major: cell (r, c) lies r × 5 + c strings after offset, giving 15 arrays of 5 strings.
    for (uint32_t r = 0; r < RowsPerTable; ++r) {
        json.BeginArray();
        for (uint32_t c = 0; c < CellsPerRow; ++c)
            json.String(TextAt(offset + (r * CellsPerRow + c) * sizeof(ShortString)));
        json.EndArray();
    }
    json.EndArray();
}

void RecordFields::WriteElement(JsonWriter& json, FieldKind kind, uint32_t offset) const {
    switch (kind) {
    case FieldKind::I8:
        json.Integer(ReadAt<int8_t>(FRecord, offset));
        break;
    case FieldKind::U8:
        json.Integer(ReadAt<uint8_t>(FRecord, offset));
        break;
    case FieldKind::I16:
        json.Integer(ReadAt<int16_t>(FRecord, offset));
        break;
    case FieldKind::U16:
        json.Integer(ReadAt<uint16_t>(FRecord, offset));
        break;
    case FieldKind::I32:
        json.Integer(ReadAt<int32_t>(FRecord, offset));
        break;
    case FieldKind::U32:
        json.Integer(ReadAt<uint32_t>(FRecord, offset));
        break;
    case FieldKind::F32:
        json.Number(static_cast<double>(ReadAt<float>(FRecord, offset)));
        break;
    case FieldKind::Bool:
        json.Bool(ReadAt<uint8_t>(FRecord, offset) != 0);
        break;
    case FieldKind::Ext:
        json.Number(ReadAt<Extended>(FRecord, offset).get());
        break;
    case FieldKind::Str:
        json.String(TextAt(offset));
        break;
    // One print table becomes {"Cells": 15 rows of 5 strings, "NextRow": the byte after the
    // cells}.
    case FieldKind::PrintTables:
        json.BeginObject();
        json.Key(QStringLiteral("Cells"));
        WriteCells(json, offset);
        json.Key(QStringLiteral("NextRow"));
        json.Integer(ReadAt<uint8_t>(FRecord, offset + CellsBytes));
        json.EndObject();
        break;
    case FieldKind::DataOfBoards:
        WriteCells(json, offset);
        break;
    case FieldKind::Raw:
        break; // written whole by WriteField
    }
}

void RecordFields::WriteField(JsonWriter& json, const FieldDef& field) const {
    json.Key(QString::fromUtf8(field.name));
    if (field.kind == FieldKind::Raw) {
        // Raw fields become lowercase hex of all their size bytes.
        json.String(QString::fromLatin1(FRecord.mid(field.offset, field.size).toHex()));
        return;
    }
    // PrintTables is always written as an array, even when count is 1. Other kinds form an array
    // only when count exceeds 1, with elements spaced by their kind's size.
    const bool isArray = field.count > 1 || field.kind == FieldKind::PrintTables;
    if (!isArray) {
        WriteElement(json, field.kind, field.offset);
        return;
    }
    json.BeginArray();
    const uint32_t step = FieldKindSize(field.kind);
    for (uint32_t i = 0; i < field.count; ++i)
        WriteElement(json, field.kind, field.offset + i * step);
    json.EndArray();
}

void RecordFields::WriteJson(JsonWriter& json) const {
    json.BeginObject();
    for (const FieldDef& field : FTable) {
        // Fields that end past the record's end are left out, so a shorter record yields an object
        // without those fields.
        if (field.offset + field.size <= static_cast<uint32_t>(FRecord.size()))
            WriteField(json, field);
    }
    json.EndObject();
}

const FieldDef* RecordFields::Find(const QString& name) const {
    for (const FieldDef& field : FTable) {
        // Exact, case-sensitive match; the first field with that name wins.
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

bool RecordFields::Set(const QString& name, const QString& value, QString& error) {
    const FieldDef* field = Find(name);
    if (!field) {
        error = QStringLiteral("unknown record field \"%1\"").arg(name);
        return false;
    }
    // Only single numeric, boolean and string fields can be set. Arrays, tables and raw blocks are
    // rejected before any parsing.
    if (field->count != 1 || field->kind == FieldKind::PrintTables ||
        field->kind == FieldKind::DataOfBoards || field->kind == FieldKind::Raw) {
        error = QStringLiteral("record field \"%1\" cannot be set from the command line").arg(name);
        return false;
    }
    const uint32_t at = field->offset;
    long long n = 0;
    long double f = 0;
    auto badValue = [&] {
        error = QStringLiteral("bad value \"%1\" for record field \"%2\"").arg(value, name);
        return false;
    };
    switch (field->kind) {
    case FieldKind::I8:
        if (!ParseInteger(value, INT8_MIN, INT8_MAX, n))
            return badValue();
        WriteAt<int8_t>(FRecord, at, static_cast<int8_t>(n));
        return true;
    case FieldKind::U8:
        if (!ParseInteger(value, 0, UINT8_MAX, n))
            return badValue();
        WriteAt<uint8_t>(FRecord, at, static_cast<uint8_t>(n));
        return true;
    case FieldKind::I16:
        if (!ParseInteger(value, INT16_MIN, INT16_MAX, n))
            return badValue();
        WriteAt<int16_t>(FRecord, at, static_cast<int16_t>(n));
        return true;
    case FieldKind::U16:
        if (!ParseInteger(value, 0, UINT16_MAX, n))
            return badValue();
        WriteAt<uint16_t>(FRecord, at, static_cast<uint16_t>(n));
        return true;
    case FieldKind::I32:
        if (!ParseInteger(value, INT32_MIN, INT32_MAX, n))
            return badValue();
        WriteAt<int32_t>(FRecord, at, static_cast<int32_t>(n));
        return true;
    case FieldKind::U32:
        if (!ParseInteger(value, 0, UINT32_MAX, n))
            return badValue();
        WriteAt<uint32_t>(FRecord, at, static_cast<uint32_t>(n));
        return true;
    case FieldKind::Bool:
        // Bool takes exactly 0 or 1, stored as one byte.
        if (!ParseInteger(value, 0, 1, n))
            return badValue();
        WriteAt<uint8_t>(FRecord, at, static_cast<uint8_t>(n));
        return true;
    case FieldKind::F32:
        if (!ParseFloat(value, f))
            return badValue();
        // The parsed long double is narrowed to float, so digits beyond float precision are lost.
        WriteAt<float>(FRecord, at, static_cast<float>(f));
        return true;
    case FieldKind::Ext:
        if (!ParseFloat(value, f))
            return badValue();
        WriteAt<Extended>(FRecord, at, Extended(f));
        return true;
    case FieldKind::Str: {
        // The stored string is loaded first, then assigned from value and written back at the same
        // offset.
        ShortString s;
        std::memcpy(&s, FRecord.constData() + at, sizeof s);
        s = value;
        WriteAt<ShortString>(FRecord, at, s);
        return true;
    }
    default:
        return badValue();
    }
}
