// Prices a batch of varied designs of all eleven box types, one after another, with one
// catalog snapshot: the rate a price list or an archive re-pricing run would see.
//
// The designs are each type's default with about a third of its plain fields moved
// (sizes by 0.5–1.6 times, counts by a few, selector ids and flags at random) from a
// fixed seed, the way the calculator's guard varies them. Designs the page rules or the
// calculation refuse are left out, so every design of the batch is priced in full.
#include "BenchBoxes.h"
#include "cli/RecordFields.h"
#include "families/BoxRegistry.h"
#include "model/Extended.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kDesignsPerType = 100;

struct Design {
    QString bid;
    QByteArray record;
};

template <typename T> T ReadAt(const QByteArray& record, uint32_t offset) {
    T v;
    std::memcpy(&v, record.constData() + offset, sizeof v);
    return v;
}

long long IntegerAt(const QByteArray& record, const FieldDef& field) {
    switch (field.kind) {
    case FieldKind::I8:
        return ReadAt<int8_t>(record, field.offset);
    case FieldKind::U8:
    case FieldKind::Bool:
        return ReadAt<uint8_t>(record, field.offset);
    case FieldKind::I16:
        return ReadAt<int16_t>(record, field.offset);
    case FieldKind::U16:
        return ReadAt<uint16_t>(record, field.offset);
    case FieldKind::I32:
        return ReadAt<int32_t>(record, field.offset);
    case FieldKind::U32:
        return ReadAt<uint32_t>(record, field.offset);
    default:
        return 0;
    }
}

bool IsSelectorId(const QString& name) {
    return name.endsWith(QLatin1String("ID")) || name.startsWith(QLatin1String("TypeID"));
}

// The new text of one field, or an empty text to leave it alone.
QString VariedValue(std::mt19937& rng, const QByteArray& record, const FieldDef& field) {
    const QString name = QString::fromLatin1(field.name);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    switch (field.kind) {
    case FieldKind::Bool:
        return unit(rng) < 0.5 ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::I8:
    case FieldKind::U8:
    case FieldKind::I16:
    case FieldKind::U16:
    case FieldKind::I32:
    case FieldKind::U32: {
        const long long value = IntegerAt(record, field);
        if (name == QLatin1String("IDColor"))
            return QString::number(std::uniform_int_distribution<int>(0, 5)(rng));
        if (IsSelectorId(name))
            return QString::number(
                unit(rng) < 2.0 / 3 ? value : std::uniform_int_distribution<int>(0, 70)(rng));
        return QString::number(
            std::max(0LL, value + std::uniform_int_distribution<int>(-2, 3)(rng)));
    }
    case FieldKind::Ext: {
        const long double value = ReadAt<Extended>(record, field.offset).get();
        if (!(value > 0 && value <= 10))
            return {};
        const double mm = std::round(static_cast<double>(value) * 1000 *
                                     std::uniform_real_distribution<double>(0.5, 1.6)(rng));
        return QString::number(std::max(1.0, mm) / 1000, 'g', 17);
    }
    default:
        return {};
    }
}

QByteArray VariedRecord(std::mt19937& rng, const QByteArray& defaults, const FieldTable& table) {
    QByteArray record = defaults;
    RecordFields fields(table, record);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const FieldDef& field : table) {
        const QLatin1String name(field.name);
        if (field.count != 1 || name == QLatin1String("UID") || name == QLatin1String("FBoxType") ||
            name == QLatin1String("Calculated") || unit(rng) > 0.35)
            continue;
        const QString text = VariedValue(rng, record, field);
        QString error;
        if (!text.isEmpty())
            fields.Set(name, text, error); // a value that does not fit leaves the field alone
    }
    return record;
}

// kDesignsPerType priced designs per type, the types taking turns.
std::vector<Design> VariedBatch(BenchBoxes& boxes) {
    std::mt19937 rng(20261213);
    const QStringList bids = AllBIDs();
    std::vector<Design> batch;
    std::vector<int> made(static_cast<size_t>(bids.size()), 0);
    for (int round = 0; round < kDesignsPerType * 20; ++round) {
        for (qsizetype t = 0; t < bids.size(); ++t) {
            if (made[static_cast<size_t>(t)] >= kDesignsPerType)
                continue;
            const QString& bid = bids[t];
            boxes.Box(bid)->SetDefault();
            const QByteArray defaults = boxes.Box(bid)->RecordBytes();
            QByteArray record = VariedRecord(rng, defaults, *boxes.Fields(bid));
            if (!boxes.Price(bid, record))
                continue;
            batch.push_back({bid, std::move(record)});
            ++made[static_cast<size_t>(t)];
        }
    }
    return batch;
}

void PriceVariedBatch(benchmark::State& state) {
    BenchBoxes boxes;
    const std::vector<Design> batch = VariedBatch(boxes);
    if (batch.size() != static_cast<size_t>(kDesignsPerType) * AllBIDs().size()) {
        state.SkipWithError("too few designs priced");
        return;
    }
    for (auto _ : state) {
        for (const Design& design : batch) {
            if (!boxes.Price(design.bid, design.record)) {
                state.SkipWithError("a design of the batch failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(batch.size()));
    state.counters["designs"] = static_cast<double>(batch.size());
}

} // namespace

BENCHMARK(PriceVariedBatch)->Unit(benchmark::kMillisecond);
