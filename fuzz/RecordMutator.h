// The structure-aware half of the record fuzz programs: mutates a fuzz input (type byte,
// variant byte, record) field by field, knowing from the family's field table where each
// field lies and what kind it is, so that most inputs stay plausible designs that pass the
// page rules and reach the calculations: sizes in metres near the default design's,
// counts and catalog ids that exist, flags that are 0 or 1, short texts of a valid length.
// Now and then it writes the far values too (NaN, infinities, huge counts, random bytes)
// and hands the input to libFuzzer's own byte mutations. A design bred from one far from a
// real box (a kept input of 1 mm boards on a 20 m box, counts of 65 535) gets its far fields
// put back to the default design now and then, so their sizes are not passed down to every
// input bred from it: such designs are the slow ones, of tens of thousands of parts, and
// reach no code a plausible design does not.
#pragma once

#include "model/FieldTable.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

class RecordMutator {
public:
    // The default record of each box type of the family, all of the family's record size.
    RecordMutator(const FieldTable& fields, std::vector<QByteArray> defaults,
                  std::vector<int32_t> catalogIds);

    // Byte mutations of the input in place (libFuzzer's own); returns the new size.
    using ByteMutation = size_t (*)(uint8_t* data, size_t size, size_t maxSize);

    // Mutates the size bytes at data (room for maxSize) and returns the new size.
    size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                  ByteMutation bytes) const;

private:
    using Random = std::minstd_rand;

    size_t Restart(uint8_t* data, size_t maxSize, Random& random) const;
    // Puts every field of record that lies far from the type's default design back to it.
    void PullBackFarFields(uint8_t* record, const uint8_t* defaults) const;
    bool IsFar(const FieldDef& field, const uint8_t* record, const uint8_t* defaults) const;
    void MutateField(uint8_t* record, Random& random) const;
    void WriteExtended(uint8_t* at, const uint8_t* fallback, Random& random) const;
    void WriteInteger(uint8_t* at, uint32_t width, bool isSigned, const uint8_t* fallback,
                      Random& random) const;
    static void WriteText(uint8_t* at, Random& random);

    FieldTable FFields;
    std::vector<QByteArray> FDefaults;
    std::vector<int32_t> FCatalogIds;
    size_t FRecordSize = 0;
};
