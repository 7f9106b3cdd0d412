// The print sheet and the page drawing of the largest default design of each family, against
// the program folder of the build (the shipped templates and pictures): filling the sheet
// (template loaded, memos written, drawings composed) and drawing the page's two views.
// Run by hand: build/bench/drevar_sheet_bench.
#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/BlockList.h"
#include "model/BoxContext.h"
#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"
#include "report/TReport.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// The calculated default designs of the eleven types in the build's program folder.
class SheetBoxes {
public:
    SheetBoxes() : FCatalog(DefaultCatalogRows()) {
        FCtx.AppPath = QStringLiteral(DREVAR_APP_DIR "/");
        FCtx.catalog = &FCatalog;
        FCtx.blocks = &FBlocks;
        FCtx.results = &FResults;
        FCtx.setCurrentBID = [](const QString&) {};
    }

    // The type's default design, calculated; null when it does not calculate.
    TBoxData* Calculated(const QString& bid) {
        std::unique_ptr<TBoxData>& box = FBoxes[bid];
        if (!box) {
            box = CreateBoxKind(FCtx, bid).box;
            if (!box)
                return nullptr;
            box->Init();
            if (!box->PrepareForCalculation() || box->Calc() != 0)
                return nullptr;
        }
        return box.get();
    }

    // The type of each family whose default design has the largest inner volume; of equal
    // ones the last in the family's list (the box types on runners come last).
    QStringList LargestPerFamily() {
        const QStringList families[] = {{"I-1", "I-2", "I-3", "I-4"},
                                        {"II-1", "III", "IV", "VI"},
                                        {"VIII-1", "VIII-2", "VII-1"}};
        QStringList largest;
        for (const QStringList& family : families) {
            QString best;
            long double bestVolume = -1;
            for (const QString& bid : family) {
                TBoxData* box = Calculated(bid);
                if (!box)
                    continue;
                const long double volume = box->FGetL() * box->FGetW() * box->FGetH();
                if (volume >= bestVolume) {
                    bestVolume = volume;
                    best = bid;
                }
            }
            if (!best.isEmpty())
                largest << best;
        }
        return largest;
    }

private:
    Catalog FCatalog;
    TResultsList FResults;
    BlockList FBlocks;
    BoxContext FCtx;
    std::map<QString, std::unique_ptr<TBoxData>> FBoxes;
};

SheetBoxes& Boxes() {
    static SheetBoxes boxes;
    return boxes;
}

void BuildSheet(benchmark::State& state, const QString& bid) {
    TBoxData* box = Boxes().Calculated(bid);
    if (!box) {
        state.SkipWithError("the default design does not calculate");
        return;
    }
    for (auto _ : state) {
        TReport report;
        if (!box->ConstructPrint(&report, QByteArray())) {
            state.SkipWithError("no sheet: are the templates and pictures in the build?");
            return;
        }
        benchmark::DoNotOptimize(report.FilledPictures().size());
    }
}

void DrawPreview(benchmark::State& state, const QString& bid) {
    TBoxData* box = Boxes().Calculated(bid);
    if (!box) {
        state.SkipWithError("the default design does not calculate");
        return;
    }
    for (auto _ : state) {
        box->CreatePreview();
        benchmark::DoNotOptimize(box->PreviewImage.constBits());
    }
}

void ExportPdf(benchmark::State& state, const QString& bid) {
    TBoxData* box = Boxes().Calculated(bid);
    TReport report;
    if (!box || !box->ConstructPrint(&report, QByteArray())) {
        state.SkipWithError("no sheet");
        return;
    }
    const QString file = QStringLiteral("/tmp/drevar_sheet_bench_%1.pdf").arg(bid);
    for (auto _ : state) {
        if (!report.ExportPdf(file)) {
            state.SkipWithError("the PDF could not be written");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A missing picture would be reported on every round; the figures tell it anyway.
    MessageSink::SetHandler([](const Message&) {});
    for (const QString& bid : Boxes().LargestPerFamily()) {
        const std::string suffix = "/" + bid.toStdString();
        benchmark::RegisterBenchmark(("BuildSheet" + suffix).c_str(), BuildSheet, bid)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawPreview" + suffix).c_str(), DrawPreview, bid)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ExportPdf" + suffix).c_str(), ExportPdf, bid)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
