// One full calculation (results rows, 3D blocks, cost breakdown) of each type's default
// design against the shipped catalog snapshot.
#include "cli/BoxFactory.h"
#include "data/DefaultCatalog.h"
#include "model/Catalog.h"
#include "model/TResultsList.h"
#include "view3d/TBoxManager.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void CalculateDefault(benchmark::State& state, const char* bid) {
    Catalog catalog(DefaultCatalogRows());
    TResultsList results;
    TBoxManager manager;
    BoxContext ctx;
    ctx.AppPath = QStringLiteral("/nonexistent/"); // built-in defaults only
    ctx.catalog = &catalog;
    ctx.boxManager = &manager;
    ctx.results = &results;
    ctx.setCurrentBID = [](const QString&) {};
    BoxKind kind = CreateBoxKind(ctx, QString::fromLatin1(bid));
    if (!kind.box) {
        state.SkipWithError("unknown box type");
        return;
    }
    kind.box->Init();
    if (!kind.box->PrepareForCalculation()) {
        state.SkipWithError("design refused");
        return;
    }
    for (auto _ : state) {
        if (kind.box->Calc() != 0) {
            state.SkipWithError(kind.box->LastError().toUtf8().constData());
            return;
        }
    }
    state.counters["blocks"] = static_cast<double>(manager.List().size());
    state.counters["rows"] = results.RowCount();
}

} // namespace

BENCHMARK_CAPTURE(CalculateDefault, I1, "I-1");
BENCHMARK_CAPTURE(CalculateDefault, I3, "I-3");
BENCHMARK_CAPTURE(CalculateDefault, II1, "II-1");
BENCHMARK_CAPTURE(CalculateDefault, VI, "VI");
BENCHMARK_CAPTURE(CalculateDefault, VIII1, "VIII-1");
BENCHMARK_CAPTURE(CalculateDefault, VIII2, "VIII-2");
BENCHMARK_CAPTURE(CalculateDefault, VII1, "VII-1");

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
