// A design record's field table: name, offset, width and kind of every field, written
// once per family from its packed struct and used by the command-line calculator's JSON
// output and its --set option, the fuzz programs and the tests.
#pragma once

#include "Extended.h"
#include "PrintPartsTable.h"
#include "RecordBool.h"
#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

enum class FieldKind : uint8_t {
    I8,
    U8, // also one-byte enumerations such as TBoxType
    I16,
    U16,
    I32,
    U32,
    F32,          // 32-bit float
    Bool,         // RecordBool
    Ext,          // Extended, 10 bytes
    Str,          // ShortString, 256 bytes
    PrintTables,  // `count` TPrintPartsTable of 19201 bytes (15x5 ShortString, then NextRow byte)
    DataOfBoards, // one TDataOfBoards of 19200 bytes (15x5 ShortString)
    Raw,          // opaque bytes
};

struct FieldDef {
    const char* name;
    uint32_t offset;
    uint32_t size; // whole field in bytes
    FieldKind kind;
    uint32_t count = 1; // elements for arrays of the kind (size = count x element size)
};

using FieldTable = std::vector<FieldDef>;

// The width in bytes of one element of a kind (0 for Raw).
constexpr uint32_t FieldKindSize(FieldKind kind) {
    switch (kind) {
    case FieldKind::I8:
    case FieldKind::U8:
    case FieldKind::Bool:
        return 1;
    case FieldKind::I16:
    case FieldKind::U16:
        return 2;
    case FieldKind::I32:
    case FieldKind::U32:
    case FieldKind::F32:
        return 4;
    case FieldKind::Ext:
        return 10;
    case FieldKind::Str:
        return 256;
    case FieldKind::PrintTables:
        return 19201;
    case FieldKind::DataOfBoards:
        return 19200;
    case FieldKind::Raw:
        return 0;
    }
    return 0;
}

// ---- Building a family's table from its packed record ----
//
// A family lists every field once with the offset the stored layout gives it:
//     #define FIELD(name, stored) RECORD_FIELD(TMinBoxData, name, stored)
//     constexpr FieldDef Fields[] = {FIELD(UID, 0), FIELD(Calculated, 4), ...};
//     static_assert(TilesRecord(Fields, sizeof(TMinBoxData)));
// Width, kind and element count follow from the field's type; a field the struct puts
// anywhere else than its stored offset, or a gap in the list, stops the build.

// The kind of a record field's type.
template <typename T> struct RecordFieldType;
template <> struct RecordFieldType<int8_t> { static constexpr FieldKind kind = FieldKind::I8; };
template <> struct RecordFieldType<uint8_t> { static constexpr FieldKind kind = FieldKind::U8; };
template <> struct RecordFieldType<int16_t> { static constexpr FieldKind kind = FieldKind::I16; };
template <> struct RecordFieldType<uint16_t> { static constexpr FieldKind kind = FieldKind::U16; };
template <> struct RecordFieldType<int32_t> { static constexpr FieldKind kind = FieldKind::I32; };
template <> struct RecordFieldType<uint32_t> { static constexpr FieldKind kind = FieldKind::U32; };
template <> struct RecordFieldType<float> { static constexpr FieldKind kind = FieldKind::F32; };
template <> struct RecordFieldType<RecordBool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <> struct RecordFieldType<Extended> { static constexpr FieldKind kind = FieldKind::Ext; };
template <> struct RecordFieldType<ShortString> {
    static constexpr FieldKind kind = FieldKind::Str;
};
template <> struct RecordFieldType<TDataOfBoards> {
    static constexpr FieldKind kind = FieldKind::DataOfBoards;
};
template <> struct RecordFieldType<TPrintPartsTable> {
    static constexpr FieldKind kind = FieldKind::PrintTables;
};

// Elements of a field: 1, or N for an array of N.
template <typename T> constexpr uint32_t RecordFieldCount = 1;
template <typename T, std::size_t N> constexpr uint32_t RecordFieldCount<T[N]> = N;

template <typename T>
constexpr FieldKind RecordFieldKind = RecordFieldType<std::remove_all_extents_t<T>>::kind;

// One field at its stored offset; `offset` is where the struct puts it. A mismatch, or a
// width that is not a whole number of its kind's elements, is not a constant expression.
consteval FieldDef StoredField(const char* name, std::size_t offset, std::size_t stored,
                               std::size_t size, FieldKind kind, uint32_t count) {
    if (offset != stored)
        throw "the record field is not at its stored offset";
    if (size != static_cast<std::size_t>(FieldKindSize(kind)) * count)
        throw "the record field's width does not match its kind";
    return FieldDef{name, static_cast<uint32_t>(stored), static_cast<uint32_t>(size), kind, count};
}

#define RECORD_FIELD(Record, field, stored)                                                        \
    StoredField(#field, offsetof(Record, field), stored, sizeof(Record::field),                    \
                RecordFieldKind<decltype(Record::field)>,                                          \
                RecordFieldCount<decltype(Record::field)>)

// True when the fields follow each other from offset 0 without a gap or an overlap and the
// last ends at `size`.
template <std::size_t N> consteval bool TilesRecord(const FieldDef (&fields)[N], std::size_t size) {
    std::size_t next = 0;
    for (const FieldDef& f : fields) {
        if (f.offset != next)
            return false;
        next = f.offset + f.size;
    }
    return next == size;
}
