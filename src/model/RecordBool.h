// The one-byte Boolean of design records. Any non-zero byte reads as true, so a corrupt
// record never produces an invalid C++ bool; writing stores 0 or 1.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct RecordBool {
    uint8_t value = 0;

    RecordBool() = default;
    RecordBool(bool b) : value(b ? 1 : 0) {}     // NOLINT: records read and write like bools
    operator bool() const { return value != 0; } // NOLINT
    RecordBool& operator=(bool b) {
        value = b ? 1 : 0;
        return *this;
    }
};
#pragma pack(pop)

static_assert(sizeof(RecordBool) == 1);
