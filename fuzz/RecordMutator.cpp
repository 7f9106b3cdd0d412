/*
 * Custom mutation for record fuzz inputs, which are a two-byte header (type, variant) followed by
 * one record. On each call Mutate uses a generator seeded from the given seed to choose one path.
 * It may hand the input to libFuzzer's byte mutation, restart from a type's default record, change
 * a header byte, or edit one to three fields by kind using the field table. Before field edits it
 * sometimes copies fields far from a default back to it, which keeps values near the defaults.
 * FRecordSize is taken from the first default and used for every type.
 */
#include "RecordMutator.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr size_t HeaderSize = 2; // type byte, variant byte

// A draw in 0..n-1, and 0 when n is 0, so callers never divide by zero; OneIn(n) is then true
// about once in n calls, and always for n of 0 or 1.
uint32_t Below(std::minstd_rand& random, uint32_t n) {
    return n ? uint32_t(random() % n) : 0;
}

bool OneIn(std::minstd_rand& random, uint32_t n) {
    return Below(random, n) == 0;
}

// Moves the ten bytes of an extended value between the record and a long double; only those ten
// bytes are read or written, and the rest of the long double starts at zero.
long double ReadExtended(const uint8_t* at) {
    long double v = 0.0L;
    std::memcpy(&v, at, 10);
    return v;
}

void StoreExtended(uint8_t* at, long double v) {
    std::memcpy(at, &v, 10);
}

// Widths 1 and 2 are sign-extended by hand: for width 2, 0xFFFF has the sign bit 0x8000 set and
// gives 65535 - 65536 = -1. Width 4 goes through int32_t or stays unsigned.
int64_t ReadInteger(const uint8_t* at, uint32_t width, bool isSigned) {
    uint32_t u = 0;
    std::memcpy(&u, at, width);
    if (!isSigned || width == 4)
        return isSigned ? int64_t(int32_t(u)) : int64_t(u);
    const uint32_t sign = 1u << (width * 8 - 1);
    return (u & sign) ? int64_t(u) - (int64_t(sign) << 1) : int64_t(u);
}

bool IsIntegerKind(FieldKind kind) {
    switch (kind) {
    case FieldKind::I8:
    case FieldKind::U8:
    case FieldKind::I16:
    case FieldKind::U16:
    case FieldKind::I32:
    case FieldKind::U32:
        return true;
    default:
        return false;
    }
}

bool IsSignedKind(FieldKind kind) {
    return kind == FieldKind::I8 || kind == FieldKind::I16 || kind == FieldKind::I32;
}

// A size within ten times either way of the default one (or, where the default is zero,
// up to the largest plausible size) is near; zero is near too, as many sizes use it for
// "none".
bool IsNearSize(long double v, long double d) {
    constexpr long double Factor = 10.0L;
    constexpr long double LargestSize = 12.0L;
    if (!std::isfinite(v))
        return false;
    const long double a = std::fabs(v);
    if (a == 0.0L)
        return true;
    const long double b = std::fabs(d);
    if (!std::isfinite(b) || b == 0.0L)
        return a <= LargestSize;
    // With a default of 0.1, values from 0.01 to 1.0 count as near; NaN and infinity never do.
    return a <= b * Factor && a >= b / Factor;
}

// Keeps the low 32 bits of v and copies the first width bytes of that form, so values outside the
// field's range are cut, not clamped.
void StoreInteger(uint8_t* at, uint32_t width, int64_t v) {
    const uint32_t u = uint32_t(v);
    std::memcpy(at, &u, width);
}

} // namespace

RecordMutator::RecordMutator(const FieldTable& fields, std::vector<QByteArray> defaults,
                             std::vector<int32_t> catalogIds)
    : FFields(fields), FDefaults(std::move(defaults)), FCatalogIds(std::move(catalogIds)) {
    // With no defaults FRecordSize stays unset, and Mutate then always defers to libFuzzer.
    if (!FDefaults.empty())
        FRecordSize = size_t(FDefaults.front().size());
}

size_t RecordMutator::Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                             ByteMutation bytes) const {
    // Seed 0 is mapped to 1, so equal seeds give equal mutations.
    Random random(seed ? seed : 1);
    // Well formed means the header plus exactly one record. Of other inputs, 7 in 8 go to
    // libFuzzer and the rest restart; of well-formed ones, 1 in 16 go to libFuzzer and then 1 in
    // 64 restart.
    const bool wellFormed = size == HeaderSize + FRecordSize;
    // Inputs of any other length are libFuzzer's: mostly its own mutations, sometimes a
    // fresh default design to start over from.
    if (FDefaults.empty() || (!wellFormed && !OneIn(random, 8)) || OneIn(random, 16))
        return bytes(data, size, maxSize);
    if (!wellFormed || OneIn(random, 64))
        return Restart(data, maxSize, random);
    // Then 1 in 16 rewrite the type or variant byte with any value and leave the record as it is.
    if (OneIn(random, 16)) {
        data[Below(random, HeaderSize)] = uint8_t(random());
        return size;
    }
    uint8_t* record = data + HeaderSize;
    // Half the time, fields far from the defaults of the type the first byte picks are put back
    // before editing; e.g. type byte 7 with three defaults uses default 1.
    if (OneIn(random, 2)) {
        const QByteArray& defaults = FDefaults[data[0] % FDefaults.size()];
        PullBackFarFields(record, reinterpret_cast<const uint8_t*>(defaults.constData()));
    }
    // One to three field edits.
    const uint32_t edits = 1 + Below(random, 3);
    for (uint32_t i = 0; i < edits; ++i)
        MutateField(record, random);
    return size;
}

size_t RecordMutator::Restart(uint8_t* data, size_t maxSize, Random& random) const {
    // Returning 0 leaves an empty input when the buffer cannot hold a whole record.
    if (maxSize < HeaderSize + FRecordSize)
        return 0;
    const uint32_t type = Below(random, uint32_t(FDefaults.size()));
    data[0] = uint8_t(type);
    data[1] = 0; // as stored
    std::memcpy(data + HeaderSize, FDefaults[type].constData(), FRecordSize);
    return HeaderSize + FRecordSize;
}

// Extended fields are judged by IsNearSize, integers by range and catalog ids, and every other
// kind is never far. Example: an integer default of 5 allows -1 through 150.
bool RecordMutator::IsFar(const FieldDef& field, const uint8_t* record,
                          const uint8_t* defaults) const {
    const uint8_t* at = record + field.offset;
    const uint8_t* d = defaults + field.offset;
    if (field.kind == FieldKind::Ext)
        return !IsNearSize(ReadExtended(at), ReadExtended(d));
    if (!IsIntegerKind(field.kind))
        return false;
    // Counts up to ten times the default's and a hundred more, and the catalog's ids.
    const uint32_t width = FieldKindSize(field.kind);
    const bool isSigned = IsSignedKind(field.kind);
    const int64_t v = ReadInteger(at, width, isSigned);
    const int64_t base = ReadInteger(d, width, isSigned);
    if (v >= -1 && v <= 10 * (base < 0 ? -base : base) + 100)
        return false;
    for (int32_t id : FCatalogIds)
        if (v == id)
            return false;
    return true;
}

// Copies the default bytes of every far field and leaves near ones as mutated.
void RecordMutator::PullBackFarFields(uint8_t* record, const uint8_t* defaults) const {
    for (const FieldDef& field : FFields)
        if (IsFar(field, record, defaults))
            std::memcpy(record + field.offset, defaults + field.offset, field.size);
}

void RecordMutator::MutateField(uint8_t* record, Random& random) const {
    const FieldDef& field = FFields[Below(random, uint32_t(FFields.size()))];
    uint8_t* at = record + field.offset;
    // The fallback comes from a randomly chosen type's default, not necessarily the one the type
    // byte picks, so values of one type can enter another type's record.
    const uint8_t* fallback =
        reinterpret_cast<const uint8_t*>(
            FDefaults[Below(random, uint32_t(FDefaults.size()))].constData()) +
        field.offset;
    // Put back the default value now and then: a design that drifted too far returns.
    if (OneIn(random, 10)) {
        std::memcpy(at, fallback, field.size);
        return;
    }
    switch (field.kind) {
    case FieldKind::Ext:
        WriteExtended(at, fallback, random);
        break;
    case FieldKind::I8:
    case FieldKind::U8:
    case FieldKind::I16:
    case FieldKind::U16:
    case FieldKind::I32:
    case FieldKind::U32:
        WriteInteger(at, FieldKindSize(field.kind), IsSignedKind(field.kind), fallback, random);
        break;
    case FieldKind::Bool:
        *at = OneIn(random, 16) ? uint8_t(random()) : uint8_t(Below(random, 2));
        break;
    case FieldKind::Str:
        WriteText(at, random);
        break;
    case FieldKind::PrintTables:
    case FieldKind::DataOfBoards: {
        // One of the tables' short texts.
        const uint32_t texts =
            (field.size - (field.kind == FieldKind::PrintTables ? field.count : 0)) / 256;
        const uint32_t element = FieldKindSize(field.kind);
        const uint32_t index = Below(random, field.count);
        WriteText(at + index * element + Below(random, texts / field.count) * 256, random);
        break;
    }
    case FieldKind::F32: {
        const float values[] = {0.0f,  1.0f,  0.5f,
                                -1.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
        const float v = values[Below(random, std::size(values))];
        std::memcpy(at, &v, sizeof v);
        break;
    }
    case FieldKind::Raw:
        // Up to 16 random bytes at random positions, fewer when the field is shorter; positions
        // may repeat.
        for (uint32_t i = 0; i < std::min<uint32_t>(field.size, 16); ++i)
            at[Below(random, field.size)] = uint8_t(random());
        break;
    }
}

void RecordMutator::WriteExtended(uint8_t* at, const uint8_t* fallback, Random& random) const {
    const long double base = ReadExtended(fallback);
    long double v = base;
    // Three in eight scale the default and two in eight pick a listed size; one in eight each
    // nudges the current value, picks an extreme value, or writes raw bytes.
    switch (Below(random, 8)) {
    case 0:
    case 1:
    case 2: {
        // Near the default: scaled by a factor between 0.25 and 4.
        const long double factors[] = {0.25L, 0.5L, 0.8L, 0.9L, 1.1L,
                                       1.25L, 1.5L, 2.0L, 3.0L, 4.0L};
        v = base * factors[Below(random, std::size(factors))];
        break;
    }
    case 3:
    case 4: {
        // Sizes in metres a workshop might type for this field: within ten times its
        // default either way (a board 10 to 1 000 mm wide where the default is 100 mm),
        // any of them where the default has none.
        const long double sizes[] = {0.001L, 0.005L, 0.01L, 0.016L, 0.02L, 0.025L, 0.032L,
                                     0.04L,  0.05L,  0.1L,  0.15L,  0.2L,  0.3L,   0.5L,
                                     0.75L,  1.0L,   1.5L,  2.0L,   3.0L,  6.0L,   12.0L};
        // near holds the listed sizes within ten times the default, which for a default of 0.1 is
        // 0.01 through 1.0; only when none qualifies, as for a default of 1e9, is any listed size
        // taken.
        long double near[std::size(sizes)];
        uint32_t count = 0;
        for (long double size : sizes)
            if (IsNearSize(size, base))
                near[count++] = size;
        v = count ? near[Below(random, count)] : sizes[Below(random, std::size(sizes))];
        break;
    }
    case 5:
        // The current value moved by up to 10 mm either way.
        v = ReadExtended(at) + (long double)(Below(random, 21)) / 1000.0L - 0.01L;
        break;
    case 6: {
        const long double far[] = {0.0L,
                                   -0.025L,
                                   -1.0L,
                                   1e-300L,
                                   1e9L,
                                   1e300L,
                                   std::numeric_limits<long double>::infinity(),
                                   -std::numeric_limits<long double>::infinity(),
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::max()};
        v = far[Below(random, std::size(far))];
        break;
    }
    default:
        // Any ten bytes, unnormal and pseudo-denormal encodings included.
        for (int i = 0; i < 10; ++i)
            at[i] = uint8_t(random());
        // Returns before StoreExtended so the raw bytes are kept.
        return;
    }
    StoreExtended(at, v);
}

void RecordMutator::WriteInteger(uint8_t* at, uint32_t width, bool isSigned,
                                 const uint8_t* fallback, Random& random) const {
    const int64_t base = ReadInteger(fallback, width, isSigned);
    int64_t v = base;
    // Three in eight give small values 0..7, one in eight a catalog id (or, with none, the default
    // moved), two in eight the default moved by -3..+3, one an extreme value and one a mix of two
    // draws.
    switch (Below(random, 8)) {
    case 0:
    case 1:
    case 2:
        v = Below(random, 8); // small counts and selector positions
        break;
    case 3:
        if (!FCatalogIds.empty()) {
            v = FCatalogIds[Below(random, uint32_t(FCatalogIds.size()))];
            break;
        }
        [[fallthrough]];
    case 4:
    case 5:
        v = base + int64_t(Below(random, 7)) - 3;
        break;
    case 6: {
        const int64_t far[] = {-1,    10,    50,    100,        1000,
                               32767, 65535, 65536, 2147483647, -2147483647 - 1};
        v = far[Below(random, std::size(far))];
        break;
    }
    default:
        // Two draws combined, the second shifted by 16 bits, before StoreInteger cuts the value to
        // the field's width.
        v = int64_t(random()) ^ (int64_t(random()) << 16);
        break;
    }
    StoreInteger(at, width, v);
}

// Writes a length byte and then len characters, at most 256 bytes from at in all. One text in 8
// may be up to 255 long and the rest are under 24. Each character is any byte one time in 16,
// otherwise one from the alphabet, whose terminating zero is excluded.
void RecordMutator::WriteText(uint8_t* at, Random& random) {
    // A length byte and CP1251 text: Latin, Cyrillic (0xC0..0xFF), digits and separators;
    // now and then a length past the characters written, or any bytes.
    static const char alphabet[] = "Ab1 ,.-\xC0\xE0\xC1\xFF\xA8\xB8";
    const uint32_t len = OneIn(random, 8) ? Below(random, 256) : Below(random, 24);
    at[0] = uint8_t(len);
    for (uint32_t i = 0; i < len; ++i)
        at[1 + i] = OneIn(random, 16) ? uint8_t(random())
                                      : uint8_t(alphabet[Below(random, sizeof alphabet - 1)]);
}
