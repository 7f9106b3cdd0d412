// Stored family I-4 records with arbitrary contents: every calculation ends with a result
// or a clean failure, never a crash, a hang or a runaway model.
#include "I4Fixture.h"

#include "families/i4/FieldTableI4.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// A value of the field's kind drawn from the awkward ones: zero, negative, tiny, huge,
// non-finite, plausible sizes and raw bits.
void FillField(uint8_t* bytes, const FieldDef& f, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 7);
    switch (f.kind) {
    case FieldKind::Ext: {
        const long double choices[] = {0.0L,
                                       -0.5L,
                                       1e-9L,
                                       1e30L,
                                       std::numeric_limits<long double>::quiet_NaN(),
                                       std::numeric_limits<long double>::infinity(),
                                       std::uniform_real_distribution<long double>(0, 3)(rng),
                                       0.1L};
        const int c = pick(rng);
        if (c == 7) {
            for (uint32_t i = 0; i < f.size; ++i)
                bytes[f.offset + i] = static_cast<uint8_t>(rng());
        } else {
            const Extended e(choices[c]);
            std::memcpy(bytes + f.offset, e.bytes, sizeof e.bytes);
        }
        break;
    }
    case FieldKind::U16:
    case FieldKind::I32:
    case FieldKind::U32: {
        const uint32_t choices[] = {0, 1, 2, 3, 65535, 0xFFFFFFFFu, 30, 0};
        uint32_t v = choices[pick(rng)];
        if (v == 0 && pick(rng) > 3)
            v = static_cast<uint32_t>(rng());
        std::memcpy(bytes + f.offset, &v, f.size);
        break;
    }
    case FieldKind::Bool:
        bytes[f.offset] = static_cast<uint8_t>(pick(rng) > 3 ? rng() : 0);
        break;
    default:
        break; // texts, print tables and the type keep what they hold
    }
}

class I4RandomRecords : public I4Fixture {};

TEST_F(I4RandomRecords, EveryCalculationEndsCleanly) {
    std::mt19937 rng(20261213);
    int succeeded = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const auto type = static_cast<I4::TBoxType>(round % 3);
        auto box = Make(type);
        ASSERT_TRUE(box->PrepareForCalculation());
        QByteArray bytes = box->RecordBytes();
        auto* raw = reinterpret_cast<uint8_t*>(bytes.data());
        std::uniform_int_distribution<int> coin(0, 3);
        for (const FieldDef& f : I4FieldTable()) {
            if (coin(rng) == 0) // most fields keep a sane value, so calculations go deep
                FillField(raw, f, rng);
        }
        box->SetRecordBytes(bytes);
        const int result = box->Calc();
        EXPECT_TRUE(result == 0 || result == -1);
        EXPECT_LE(blocks.Count(), 200000);
        if (result == 0)
            ++succeeded;
        else
            EXPECT_FALSE(box->LastError().isEmpty());
    }
    EXPECT_GT(succeeded, 30) << "the rounds should reach the end of the calculation often";
}

} // namespace
