// One full calculation (results rows, 3D blocks, cost breakdown) of each type's default
// design against the shipped catalog snapshot.
#include "BenchBoxes.h"
#include "families/BoxRegistry.h"
#include "model/MessageSink.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void CalculateDefault(benchmark::State& state, const QString& bid) {
    BenchBoxes boxes;
    TBoxData* box = boxes.Box(bid);
    if (!box) {
        state.SkipWithError("unknown box type");
        return;
    }
    if (!box->PrepareForCalculation()) {
        state.SkipWithError("design refused");
        return;
    }
    for (auto _ : state) {
        if (box->Calc() != 0) {
            state.SkipWithError(box->LastError().toUtf8().constData());
            return;
        }
    }
    state.counters["blocks"] = static_cast<double>(boxes.Blocks().List().size());
    state.counters["rows"] = boxes.Results().RowCount();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The benchmark's folder holds no drawing pictures: the page drawing's complaint about
    // them would be written on every round.
    MessageSink::SetHandler([](const Message&) {});
    for (const QString& bid : AllBIDs()) {
        const std::string name = "CalculateDefault/" + bid.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), CalculateDefault, bid);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
