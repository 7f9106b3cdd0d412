// The bench of the record fuzz programs: one design object per box type of a family, set up
// once as the program sets up its box types (Properties.ini read, selectors filled), and
// the check of one fuzz input against it. An input's first byte picks the box type, its
// second how the rest is offered as a stored record (as stored, zero-padded or cut to the
// record size, or laid over the type's default design); one input is one reopening and one
// recalculation. Before each input the object is put back to its default design, so an
// input gives the same answer whatever ran before it.
#pragma once

#include "RecordFuzzCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class BlockList;

enum class RecordVariant : uint8_t { AsStored, ZeroPadded, OverDefault };
constexpr int RecordVariantCount = 3;

// How many inputs reached each step, for the figures a fuzz run prints at its end.
struct RecordFuzzTally {
    int64_t inputs = 0;
    int64_t reopened = 0;
    int64_t reopenCalculated = 0;
    int64_t rulesPassed = 0;
    int64_t recalculated = 0;
};

class RecordFuzzRig {
public:
    // The box types of family ("i1", "i2", "i4"), their program folder appPath.
    RecordFuzzRig(const QString& family, const QString& appPath);
    ~RecordFuzzRig();
    RecordFuzzRig(const RecordFuzzRig&) = delete;
    RecordFuzzRig& operator=(const RecordFuzzRig&) = delete;

    int TypeCount() const { return static_cast<int>(FTypes.size()); }
    QString BID(int type) const;
    int RecordSize(int type) const;
    const QByteArray& DefaultRecord(int type) const;
    // The design object of a box type, as the last input left it.
    const TBoxData& Box(int type) const;
    // The design object of a box type put back to its default design, and the results it
    // calculates into.
    TBoxData& ResetBox(int type);
    const TResultsList& Results(int type) const;
    // The 3D model of a box type's last calculation.
    const BlockList& Blocks(int type) const;
    // The position of bid in the family, -1 when it is not one of its types.
    int TypeOf(const QString& bid) const;
    const FieldTable& Fields() const { return *FFields; }

    // Checks one fuzz input; empty when every answer was sound.
    QString CheckInput(const QByteArray& input);
    // Checks record offered to box type `type` (0-based in the family) as `variant` says.
    QString Check(int type, RecordVariant variant, const QByteArray& record);

    const RecordFuzzTally& Tally() const { return FTally; }
    // The tally as one line: how many inputs reached each step.
    QString TallyText() const;

    // The input that offers record to box type `type` as `variant`.
    static QByteArray EncodeInput(int type, RecordVariant variant, const QByteArray& record);

private:
    struct TypeBench;
    TypeBench& Reset(int type);

    std::vector<std::unique_ptr<TypeBench>> FTypes;
    const FieldTable* FFields = nullptr;
    RecordFuzzTally FTally;
};
