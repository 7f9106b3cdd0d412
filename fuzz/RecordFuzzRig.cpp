/*
 * Holds one TypeBench per box type of a family, each with its own headless context and a snapshot
 * of the default record and DBLinks taken after Init. Every Check first calls Reset, so earlier
 * inputs leave no trace. It then offers the record in the chosen variant through
 * CheckRefusedRecord and CheckReopenAndRecalculate, and adds the ReopenOutcome flags to the tally
 * that TallyText reports. CheckInput decodes the two header bytes that EncodeInput writes.
 */
#include "RecordFuzzRig.h"

#include "HeadlessBoxContext.h"
#include "QuietMessages.h"

#include "families/BoxRegistry.h"
#include "model/TBoxData.h"

// One box type's design object with the shared objects it calculates into, and what it
// is put back to before each input.
struct RecordFuzzRig::TypeBench {
    // context is declared before kind, so it exists when CreateBoxKind receives its ctx; the
    // snapshots are taken only after Init, so Reset returns the design to its initialized state.
    TypeBench(const QString& bid, const QString& appPath) : context(appPath) {
        kind = CreateBoxKind(context.ctx, bid);
        kind.box->Init();
        defaultRecord = kind.box->RecordBytes();
        links = kind.box->DBLinks;
    }
    HeadlessBoxContext context;
    BoxKind kind;
    QByteArray defaultRecord;
    TDBLinks links;
};

RecordFuzzRig::RecordFuzzRig(const QString& family, const QString& appPath) {
    QuietMessages quiet;
    // Messages raised while the types are set up are silenced too. FFields is overwritten for each
    // type, so it ends up pointing at the last type's field table, and stays null for a family
    // with no types.
    for (const QString& bid : FamilyBIDs(family)) {
        FTypes.push_back(std::make_unique<TypeBench>(bid, appPath));
        FFields = FTypes.back()->kind.fields;
    }
}

RecordFuzzRig::~RecordFuzzRig() = default;

QString RecordFuzzRig::BID(int type) const {
    return FTypes.at(type)->kind.box->RegInfo.BID;
}

int RecordFuzzRig::RecordSize(int type) const {
    return FTypes.at(type)->kind.box->RecordSize();
}

const QByteArray& RecordFuzzRig::DefaultRecord(int type) const {
    return FTypes.at(type)->defaultRecord;
}

const TBoxData& RecordFuzzRig::Box(int type) const {
    return *FTypes.at(type)->kind.box;
}

TBoxData& RecordFuzzRig::ResetBox(int type) {
    return *Reset(type).kind.box;
}

const TResultsList& RecordFuzzRig::Results(int type) const {
    return FTypes.at(type)->context.results;
}

const BlockList& RecordFuzzRig::Blocks(int type) const {
    return FTypes.at(type)->context.blocks;
}

int RecordFuzzRig::TypeOf(const QString& bid) const {
    for (int t = 0; t < TypeCount(); ++t)
        if (BID(t) == bid)
            return t;
    return -1;
}

// Restores the record bytes and DBLinks from the snapshots and clears FCalculated, so a later
// Check cannot see state left by an earlier input.
RecordFuzzRig::TypeBench& RecordFuzzRig::Reset(int type) {
    TypeBench& bench = *FTypes.at(type);
    TBoxData& box = *bench.kind.box;
    box.SetRecordBytes(bench.defaultRecord);
    box.DBLinks = bench.links;
    box.FCalculated = false;
    return bench;
}

QString RecordFuzzRig::CheckInput(const QByteArray& input) {
    if (FTypes.empty())
        return {};
    // Bytes past the end read as 0, so an input of one byte or none still picks a type and the
    // as-stored variant. Example: header bytes 5 and 4 with three types pick type 2 and
    // ZeroPadded.
    const auto byteAt = [&](int i) { return i < input.size() ? uint8_t(input.at(i)) : 0; };
    const int type = byteAt(0) % TypeCount();
    const auto variant = static_cast<RecordVariant>(byteAt(1) % RecordVariantCount);
    return Check(type, variant, input.mid(2));
}

QString RecordFuzzRig::Check(int type, RecordVariant variant, const QByteArray& record) {
    QuietMessages quiet;
    TypeBench& bench = Reset(type);
    TBoxData& box = *bench.kind.box;
    const int size = box.RecordSize();
    ++FTally.inputs;

    // Only a record of the right length is reopened as it is; any other is refused whole.
    QByteArray offered = record;
    // A record of the wrong length must be refused without changing the design. For AsStored that
    // refusal is the whole check; otherwise the record is cut to size and filled out from the
    // default record's tail or with zeros.
    if (record.size() != size) {
        if (QString p = CheckRefusedRecord(box, record); !p.isEmpty())
            return p;
        if (variant == RecordVariant::AsStored)
            return {};
        offered = record.left(size);
        if (variant == RecordVariant::OverDefault)
            offered.append(bench.defaultRecord.mid(offered.size()));
        else
            offered.append(QByteArray(size - offered.size(), '\0'));
    }
    // Indexed by the variant's value, so the order must follow RecordVariant.
    static const char* const names[] = {" (as stored) ", " (zero-padded) ",
                                        " (over the default design) "};
    ReopenOutcome outcome;
    QString problem = CheckReopenAndRecalculate(box, offered, bench.context.results, &outcome);
    // Each bool adds 0 or 1, so every count is how many inputs reached that step.
    FTally.reopened += outcome.reopened;
    FTally.reopenCalculated += outcome.reopenCalculated;
    FTally.rulesPassed += outcome.rulesPassed;
    FTally.recalculated += outcome.recalculated;
    if (problem.isEmpty())
        return {};
    return BID(type) + QLatin1String(names[int(variant)]) + problem;
}

QString RecordFuzzRig::TallyText() const {
    // Each count as a share of inputs with one decimal, e.g. 150 of 200 gives 75.0%; a dash before
    // any input.
    const auto share = [&](int64_t n) {
        return FTally.inputs ? QString::number(100.0 * n / FTally.inputs, 'f', 1) + '%'
                             : QStringLiteral("-");
    };
    return QStringLiteral("record inputs %1: reopened %2, calculated on reopening %3, passed the "
                          "page rules %4, recalculated %5")
        .arg(FTally.inputs)
        .arg(share(FTally.reopened), share(FTally.reopenCalculated), share(FTally.rulesPassed),
             share(FTally.recalculated));
}

// Writes the two header bytes that CheckInput reads back, so a type below 256 and any variant
// round-trip.
QByteArray RecordFuzzRig::EncodeInput(int type, RecordVariant variant, const QByteArray& record) {
    QByteArray input;
    input.append(char(type));
    input.append(char(variant));
    input.append(record);
    return input;
}
