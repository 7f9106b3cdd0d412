// Time to draw one frame of the 3D scene at 1280 × 1024 with the full drawing state (lights,
// fog, textures, outlines): paintGL's work plus glFinish, so the frame timer's cap does not
// hide it; for the largest default model and a generated model of 20 000 blocks, drawn block by
// block (drawing:0) and from the cached geometry with every block (drawing:1) or leaving out the
// blocks hidden behind nearer ones, as the program does (drawing:2). The time column is wall time;
// the CPU column counts every thread of the process (the OpenGL driver rasterises on threads of its
// own), so it stays comparable when the machine is busy; calling_ms and waiting_ms split the wall
// time into the calling thread's part (the program's own work, the culling of hidden blocks among
// it, and the driver's setup) and the wait for the driver's rasterising threads. Under valgrind,
// count with LP_NUM_THREADS=1: with more, the driver's threads wait for each other by spinning,
// and the count depends on how valgrind schedules them. ReferenceLoop times a fixed loop on each
// CPU: on a shared machine the frame times follow its speed. The largest default model is drawn
// from two distances: the reset distance (close: its panels fill the picture) and the distance a
// calculation backs off to so the whole box shows (as the window opens it). Needs an X server
// with OpenGL:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/drevar_scene_bench
//
// With --shots DIR it instead saves captures of the three families' defaults (and one taken
// apart half-way) into DIR, to look at; with --raw DIR it saves the bare frames (no caption or
// watermark) of a set of views as PNG files, and --compare DIR1 DIR2 tells how far two such sets
// differ, so a change of the drawing code can be shown to keep the picture; with
// --frames N [close|whole|generated] [all] it draws N frames of the largest default model close
// up or whole, or of the generated model, from the cached geometry (every block with "all",
// otherwise leaving out the hidden ones) and exits, for a profiler:
//
//     LP_NUM_THREADS=1 xvfb-run -a -s "-screen 0 1280x1024x24" valgrind --tool=callgrind
//             build/bench/drevar_scene_bench --frames 2 whole      (one command line)
//
// counts the instructions of the N frames alone, of every thread, in callgrind.out.PID.1 (the
// counts are zeroed before the frames and dumped after them).
#include "../BenchBoxes.h"
#include "families/BoxRegistry.h"
#include "ui/view3d/T3DScene.h"
#include "view3d/TBoxManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sched.h>

namespace {

constexpr int Width = 1280;
constexpr int Height = 1024;

struct SceneSetting {
    TBoxManager manager;
    BenchBoxes boxes;
    std::unique_ptr<T3DScene> scene;
    QString largestBID;
    int largestCount = 0;

    SceneSetting() {
        scene = std::make_unique<T3DScene>(QStringLiteral(DREVAR_APP_DIR) + '/');
        boxes.EmitInto(manager.Blocks());
        scene->SetBoxManager(&manager);
        scene->resize(Width, Height);
        scene->show();
        (void)QTest::qWaitForWindowExposed(scene.get());
        for (int i = 0; i < 200 && !scene->Init(); ++i)
            QTest::qWait(10);
        for (const QString& bid : AllBIDs()) {
            if (LoadDefault(bid) && manager.Count() > largestCount) {
                largestCount = manager.Count();
                largestBID = bid;
            }
        }
    }

    bool LoadDefault(const QString& bid) {
        TBoxData* box = boxes.Box(bid);
        return box && boxes.Price(bid, box->RecordBytes());
    }

    // A pallet of 100 × 200 boards, every fifth turned, all four textures in turn.
    void LoadGenerated(int count) {
        TBoxManager& m = manager;
        m.CLRElements();
        m.Blocks().Trans(TPosition(-2.5, -2.5, -0.5));
        for (int i = 0; i < count; ++i) {
            const int x = i % 100, y = (i / 100) % 200, z = i / 20000;
            const TPosition angles = i % 5 == 0 ? TPosition(0, 0, 15) : TPosition();
            m.Blocks().PushElement(TPosition(x * 0.05, y * 0.025, z * 0.03),
                                   TProfile(0.04, 0.02, 0.02), angles,
                                   0x30A0E0 + (i % 7) * 0x101010, TMaterial(1 + i % 4));
        }
    }

    // The reset view; the next frame, the first after a calculation, backs the camera off so
    // the whole box shows, as the window does.
    void FitCamera() {
        scene->Camera().ResetAngles();
        scene->Camera().ResetTrans();
    }

    // Wall time of the frames drawn since the last TakeSplit: on the calling thread (the
    // program's own work and the driver's setup) and waiting for the driver's rasterising threads.
    double callingNs = 0, waitingNs = 0;
    int frames = 0;

    void Frame() {
        QElapsedTimer clock;
        clock.start();
        scene->RenderNow();
        callingNs += clock.nsecsElapsed();
        clock.restart();
        scene->makeCurrent();
        glFinish();
        scene->doneCurrent();
        waitingNs += clock.nsecsElapsed();
        ++frames;
    }

    void TakeSplit(benchmark::State& state) {
        state.counters["calling_ms"] = frames ? callingNs / frames / 1e6 : 0;
        state.counters["waiting_ms"] = frames ? waitingNs / frames / 1e6 : 0;
        ForgetSplit();
    }

    void ForgetSplit() {
        callingNs = waitingNs = 0;
        frames = 0;
    }
};

std::unique_ptr<SceneSetting>& SettingPtr() {
    static std::unique_ptr<SceneSetting> setting;
    return setting;
}

SceneSetting& Setting() {
    if (!SettingPtr())
        SettingPtr() = std::make_unique<SceneSetting>();
    return *SettingPtr();
}

// How the blocks are drawn: block by block, from the cached geometry with every block, or from
// the cached geometry leaving out the blocks hidden behind nearer ones (as the program does).
enum Drawing { BlockByBlock = 0, CachedAll = 1, CachedCulled = 2 };

void DrawFrames(benchmark::State& state, int drawing) {
    SceneSetting& s = Setting();
    if (!s.scene->Init()) {
        state.SkipWithError("no OpenGL (run under xvfb-run)");
        return;
    }
    s.scene->SetGeometryCache(drawing != BlockByBlock);
    s.scene->SetHiddenBlockCulling(drawing == CachedCulled);
    s.Frame(); // builds the display list outside the timing
    s.ForgetSplit();
    for (auto _ : state)
        s.Frame();
    state.counters["blocks"] = s.manager.Count();
    s.TakeSplit(state);
}

enum View { ResetDistance = 0, WholeBox = 1 };

void BM_LargestDefault(benchmark::State& state) {
    SceneSetting& s = Setting();
    s.LoadDefault(s.largestBID);
    s.Frame(); // takes the calculation's camera request
    TCamera& camera = s.scene->Camera();
    const float fitted = camera.Zoom;
    camera.ResetAngles();
    camera.ResetTrans();
    if (state.range(1) == WholeBox)
        camera.Zoom = fitted;
    state.SetLabel(s.largestBID.toStdString() + (state.range(1) == WholeBox ? " whole" : " close"));
    DrawFrames(state, int(state.range(0)));
}

void BM_Generated20000(benchmark::State& state) {
    Setting().LoadGenerated(20000);
    DrawFrames(state, int(state.range(0)));
}

BENCHMARK(BM_LargestDefault)
    ->ArgNames({"drawing", "view"})
    ->ArgsProduct({{BlockByBlock, CachedAll, CachedCulled}, {ResetDistance, WholeBox}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated20000)
    ->ArgName("drawing")
    ->Arg(BlockByBlock)
    ->Arg(CachedAll)
    ->Arg(CachedCulled)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A fixed integer loop on one CPU, to read the frame times by: the virtual CPUs of a shared
// machine do not always run at the same speed (here one runs it in about 170 ms or in about 350,
// changing within seconds), and the frame time follows them.
void BM_ReferenceLoop(benchmark::State& state) {
    const int cpu = int(state.range(0));
    cpu_set_t was, one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_getaffinity(0, sizeof was, &was) != 0 || !CPU_ISSET(cpu, &was) ||
        sched_setaffinity(0, sizeof one, &one) != 0) {
        state.SkipWithError("no such CPU");
        return;
    }
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint64_t i = 0; i < 400'000'000; ++i) {
            sum += i * i;
            benchmark::DoNotOptimize(sum);
        }
    }
    sched_setaffinity(0, sizeof was, &was);
}
BENCHMARK(BM_ReferenceLoop)
    ->ArgName("cpu")
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Captures of the three families' defaults, and the first one taken apart half-way.
int SaveShots(const QString& dir) {
    SceneSetting& s = Setting();
    if (!s.scene->Init())
        return 1;
    QDir().mkpath(dir);
    s.scene->resize(1024, 768);
    QTest::qWait(50);
    int failed = 0;
    for (const char* bid : {"I-1", "II-1", "VIII-1"}) {
        s.LoadDefault(bid);
        s.FitCamera();
        const QString caption =
            QStringLiteral("Ящик %1, %2 деталей").arg(bid).arg(s.manager.Count());
        failed += !s.scene->SaveScreenShot(dir + "/" + bid + ".jpg", caption);
    }
    s.LoadDefault("I-1");
    s.FitCamera();
    TBoxManager& m = s.manager;
    for (int i = m.Count() - 1; i >= m.Count() / 2; --i)
        m.HideElem(i);
    failed += !s.scene->SaveScreenShot(dir + "/I-1-half.jpg",
                                       QStringLiteral("Ящик I-1, разобран наполовину"));
    return failed;
}

// The bare frame, drawn now and read back as the capture reads it (alpha ignored).
QImage RawFrame(SceneSetting& s) {
    s.scene->RenderNow();
    s.scene->makeCurrent();
    QImage frame(s.scene->width(), s.scene->height(), QImage::Format_RGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, frame.width(), frame.height(), GL_BGRA, GL_UNSIGNED_BYTE, frame.bits());
    s.scene->doneCurrent();
    return frame.mirrored(false, true);
}

// A set of views covering what the drawing code does: the three families' defaults whole, the
// largest default model close up and whole, a block highlighted, outlines off, the room, one
// model taken apart half-way, and the generated model.
int SaveRawFrames(const QString& dir) {
    SceneSetting& s = Setting();
    if (!s.scene->Init())
        return 1;
    QDir().mkpath(dir);
    int failed = 0;
    auto save = [&](const QString& name) {
        failed += !RawFrame(s).save(dir + "/" + name + ".png");
    };
    for (const char* bid : {"I-1", "II-1", "VIII-1"}) {
        s.LoadDefault(bid);
        s.FitCamera();
        save(bid);
    }
    s.LoadDefault(s.largestBID);
    s.Frame();
    TCamera& camera = s.scene->Camera();
    const float fitted = camera.Zoom;
    camera.ResetAngles();
    camera.ResetTrans();
    save("largest-close");
    camera.AX = 130, camera.AY = 35;
    save("largest-close-turned");
    camera.ResetAngles();
    camera.Zoom = fitted;
    save("largest-whole");
    s.manager.Select(s.manager.Count() / 3);
    save("largest-selected");
    s.manager.Select(-1);
    s.scene->SetContour(false);
    save("largest-no-outline");
    s.scene->SetContour(true);
    s.scene->SetShowArea(true);
    camera.Zoom = 60;
    save("largest-room");
    s.scene->SetShowArea(false);
    s.LoadDefault("I-1");
    s.FitCamera();
    for (int i = s.manager.Count() - 1; i >= s.manager.Count() / 2; --i)
        s.manager.HideElem(i);
    save("I-1-half");
    s.LoadGenerated(20000);
    s.FitCamera();
    save("generated");
    return failed;
}

// For each PNG of dir1 the same-named one of dir2: pixels that differ, and by how much at most.
int CompareFrames(const QString& dir1, const QString& dir2) {
    int failed = 0;
    for (const QString& name : QDir(dir1).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        const QImage a(dir1 + "/" + name), b(dir2 + "/" + name);
        if (a.size() != b.size()) {
            std::printf("%-28s missing or another size\n", qPrintable(name));
            ++failed;
            continue;
        }
        int64_t differing = 0, over8 = 0;
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])),
                                        std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                        std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
                differing += d > 0;
                over8 += d > 8;
                worst = std::max(worst, d);
            }
        }
        std::printf("%-28s %8lld pixels differ, %8lld by more than 8, at most by %3d\n",
                    qPrintable(name), (long long)differing, (long long)over8, worst);
    }
    return failed;
}

// N frames of the largest default model at the reset distance ("close", the default) or
// whole ("whole"), or of the generated model ("generated").
int DrawForProfiler(int frames, const QString& view, bool culling) {
    SceneSetting& s = Setting();
    if (!s.scene->Init())
        return 1;
    s.scene->SetHiddenBlockCulling(culling);
    if (view == "generated")
        s.LoadGenerated(20000);
    else
        s.LoadDefault(s.largestBID);
    s.Frame();
    const float fitted = s.scene->Camera().Zoom;
    s.scene->Camera().ResetAngles();
    s.scene->Camera().ResetTrans();
    if (view == "whole")
        s.scene->Camera().Zoom = fitted;
    // The driver compiles its programs for a state the first time it meets it, which can be
    // in the second or third frame; the counts are of frames drawn with compiled programs.
    for (int i = 0; i < 3; ++i)
        s.Frame();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < frames; ++i)
        s.Frame();
    CALLGRIND_DUMP_STATS_AT("frames");
    std::printf("%d blocks, %d left out as hidden, %d outline edges drawn, %d left out\n",
                s.manager.Count(), s.scene->GeometryCache().BlocksDropped(),
                s.scene->GeometryCache().EdgesDrawn(), s.scene->GeometryCache().EdgesDropped());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    int result = 0;
    if (argc == 3 && QString(argv[1]) == "--shots") {
        result = SaveShots(QString::fromLocal8Bit(argv[2]));
    } else if (argc == 3 && QString(argv[1]) == "--raw") {
        result = SaveRawFrames(QString::fromLocal8Bit(argv[2]));
    } else if (argc == 4 && QString(argv[1]) == "--compare") {
        result = CompareFrames(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } else if (argc >= 3 && argc <= 5 && QString(argv[1]) == "--frames") {
        result = DrawForProfiler(std::max(0, QString(argv[2]).toInt()),
                                 argc >= 4 ? QString(argv[3]) : QStringLiteral("close"),
                                 !(argc == 5 && QString(argv[4]) == "all"));
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SettingPtr().reset(); // the scene goes while the application still exists
    return result;
}
