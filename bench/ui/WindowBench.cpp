// Timings of the window: creating the main window up to its first paint (database and
// catalog already loaded, as after the start-up steps), and the command "Расчет" of each
// type's default design up to the filled, selected results list.
#include "data/DefaultCatalog.h"
#include "families/BoxRegistry.h"
#include "model/Catalog.h"
#include "model/TResultsList.h"
#include "ui/controls/AppLook.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Each Open builds a fresh main window against the same temporary folder as program path and the
// catalog filled once from the default rows, with the watchdog left off.
struct WindowSetup {
    QTemporaryDir folder;
    Catalog catalog;

    WindowSetup() { catalog.SetRows(DefaultCatalogRows()); }

    std::unique_ptr<TMainForm> Open() {
        TMainForm::Setup setup;
        setup.appPath = folder.path() + QLatin1Char('/');
        setup.catalog = &catalog;
        setup.startWatchdog = false;
        return std::make_unique<TMainForm>(setup);
    }
};

// Each round is timed from construction through show until FirstPainted fires. The loop spins the
// event queue until then with no time limit, so a window that never paints stalls the run.
void BM_OpenWindowToFirstPaint(benchmark::State& state) {
    WindowSetup setup;
    for (auto _ : state) {
        auto window = setup.Open();
        bool painted = false;
        QObject::connect(window.get(), &TMainForm::FirstPainted, [&painted] { painted = true; });
        window->show();
        while (!painted)
            QApplication::processEvents();
        // Destroying the window is kept out of the timing.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindowToFirstPaint)->Unit(benchmark::kMillisecond);

// The argument, 0 to 10, indexes AllBIDs. The design is prepared and the calculation page shown
// before timing, so each round times only the command and the repaint it causes.
void BM_CalcCommand(benchmark::State& state) {
    WindowSetup setup;
    auto window = setup.Open();
    window->show();
    QApplication::processEvents();
    const QString bid = AllBIDs().at(static_cast<int>(state.range(0)));
    state.SetLabel(bid.toStdString());
    window->Controller().PrepareBox(bid, true, false);
    window->GoToPage(window->Page(QStringLiteral("TabSheetCalc")));
    for (auto _ : state) {
        window->Controller().ActionCalcExecute();
        QApplication::processEvents(); // the list is laid out and painted
    }
    // This is checked once, after all rounds, so a failing type still reports times, marked as an
    // error.
    if (window->Results().RowCount() == 0 || !window->Controller().LastProblem().isEmpty())
        state.SkipWithError("the calculation failed");
}
BENCHMARK(BM_CalcCommand)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyAppLook(app);
    // Every prompt is answered with its default button, so no dialog waits for a user.
    Prompt::SetHandler([](const PromptRequest& request) { return request.defaultButton; });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
