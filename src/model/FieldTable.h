// A design record's field table: name, offset, width and kind of every field, written
// once per family and used by the layout tests, the command-line calculator's JSON
// output and its --set option.
#pragma once

#include <cstddef>
#include <cstdint>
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
