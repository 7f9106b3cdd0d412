// The structure-aware mutator of the record fuzz programs: it stays inside the input's
// room, keeps a whole record whole, and changes it field by field.
#include "RecordMutator.h"
#include "RecordFuzzRig.h"
#include "TestSupport.h"

#include "model/BlockList.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

// libFuzzer's own byte mutations, standing in: counts the calls, changes nothing.
int byteMutations = 0;
size_t CountingByteMutation(uint8_t*, size_t size, size_t) {
    ++byteMutations;
    return size;
}

TEST(RecordMutatorTest, KeepsWholeRecordsWholeAndChangesThemInsideTheirRoom) {
    RecordFuzzRig rig(QStringLiteral("i4"), testsupport::MakeScratchDir(QStringLiteral("mutator")));
    std::vector<QByteArray> defaults;
    for (int t = 0; t < rig.TypeCount(); ++t)
        defaults.push_back(rig.DefaultRecord(t));
    const RecordMutator mutator(rig.Fields(), defaults, {1, 2, 3});
    const QByteArray start = RecordFuzzRig::EncodeInput(1, RecordVariant::AsStored, defaults[1]);
    const size_t maxSize = size_t(start.size());

    byteMutations = 0;
    int changed = 0;
    constexpr int Seeds = 300;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        // A guard after the room catches a write past maxSize.
        std::vector<uint8_t> buffer(start.begin(), start.end());
        buffer.resize(maxSize + 16, 0xA5);
        const size_t size =
            mutator.Mutate(buffer.data(), maxSize, maxSize, seed, CountingByteMutation);
        ASSERT_EQ(size, maxSize) << "seed " << seed;
        for (size_t i = maxSize; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], 0xA5) << "seed " << seed << " wrote past the room";
        changed +=
            QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(maxSize)) != start;
    }
    // Mostly field edits; libFuzzer's mutations get a share too.
    EXPECT_GT(byteMutations, 0);
    EXPECT_LT(byteMutations, Seeds / 4);
    EXPECT_GT(changed, Seeds * 2 / 3);

    // A short input is mostly libFuzzer's, sometimes a fresh default design.
    int restarted = 0;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        std::vector<uint8_t> buffer(maxSize, 0);
        const size_t size = mutator.Mutate(buffer.data(), 10, maxSize, seed, CountingByteMutation);
        restarted += size == maxSize;
    }
    EXPECT_GT(restarted, 0);
    EXPECT_LT(restarted, Seeds / 2);
}

TEST(RecordMutatorTest, InputsBredFromAFarDesignMostlyComeBackToRealBoxes) {
    // The kept input of a 20 x 5 x 5 m box of 1 mm boards: tens of thousands of parts.
    QFile file(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/record_i4/box-20x5x5m-1mm-boards"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray far = file.readAll();
    RecordFuzzRig rig(QStringLiteral("i4"), testsupport::MakeScratchDir(QStringLiteral("mutator")));
    std::vector<QByteArray> defaults;
    for (int t = 0; t < rig.TypeCount(); ++t)
        defaults.push_back(rig.DefaultRecord(t));
    const RecordMutator mutator(rig.Fields(), defaults, {});
    const auto partsOf = [&](const QByteArray& input) {
        EXPECT_EQ(rig.CheckInput(input), QString());
        return rig.Blocks(uint8_t(input.at(0)) % rig.TypeCount()).Count();
    };
    constexpr int Large = 10000;
    ASSERT_GT(partsOf(far), Large);

    int small = 0;
    int large = 0;
    constexpr int Seeds = 40;
    for (unsigned seed = 1; seed <= Seeds; ++seed) {
        QByteArray input = far;
        const size_t size =
            mutator.Mutate(reinterpret_cast<uint8_t*>(input.data()), size_t(input.size()),
                           size_t(input.size()), seed, CountingByteMutation);
        input.truncate(qsizetype(size));
        const int parts = partsOf(input);
        small += parts > 0 && parts < Large;
        large += parts >= Large;
    }
    // Many children are real boxes again, and the far design's own neighbourhood is still
    // tried.
    EXPECT_GT(small, Seeds / 3);
    EXPECT_GT(large, 0);
}

} // namespace
