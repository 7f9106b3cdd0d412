// The 10-byte x87 extended float as stored inside design records, converting
// bit-exactly to and from the platform's 80-bit long double.
#pragma once

#include <cstdint>
#include <cstring>

static_assert(sizeof(long double) >= 10, "80-bit long double expected");
static_assert(__LDBL_MANT_DIG__ == 64, "x87 extended long double expected");

#pragma pack(push, 1)
struct Extended {
    uint8_t bytes[10];

    Extended() { std::memset(bytes, 0, sizeof bytes); }
    Extended(long double v) { set(v); } // NOLINT: records read and write like numbers

    void set(long double v) { std::memcpy(bytes, &v, sizeof bytes); }
    long double get() const {
        long double v = 0.0L; // the six padding bytes of long double stay zero
        std::memcpy(&v, bytes, sizeof bytes);
        return v;
    }
    operator long double() const { return get(); } // NOLINT
    Extended& operator=(long double v) {
        set(v);
        return *this;
    }
};
#pragma pack(pop)

static_assert(sizeof(Extended) == 10);
