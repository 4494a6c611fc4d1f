/*
 * Turns one prepare function into three benchmarks. Each starts its own game, picks the backend
 * before preparing the moment, and gives up when another backend turns out to draw. An iteration
 * then runs upkeep with the timer paused before the timed frame. The large-window run first
 * measures a baseline at the usual size in a plain loop, then the large size under the library's
 * timer, and compares their CPU cost per pixel.
 */
#include "GameFrames.h"

#include "RenderBackends.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"

#include <ctime>

namespace benchsupport {

namespace {

constexpr WindowSize kUsualWindow{1280, 800};
constexpr WindowSize kLargeWindow{2560, 1600};
constexpr double kGoalCpuMs = 8;
constexpr double kGoalPerPixel = 1.3;
// Frames of the baseline at the usual size: a few seconds of game time.
constexpr int kBaselineFrames = 240;

// Counts the calling thread alone, so sleeping, waiting and work on other threads do not show.
// Only the difference of two readings means anything.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double pixelsOf(WindowSize size) {
    return static_cast<double>(size.width) * size.height;
}

// Brings a game on `backend` to the moment at `size`; false, with the benchmark skipped, where
// the backend asked for is not the one drawing.
bool prepared(benchmark::State& state, GameHarness& game, engine::Backend backend, WindowSize size,
              const PrepareMoment& prepare, FrameMoment& moment) {
    // The backend goes in before prepare, which starts the game with it; only afterwards can the
    // view tell which one is really drawing.
    game.useBackend(backend);
    moment = prepare(game, size);
    if (game.engine().sharedView().backend() != backend) {
        state.SkipWithError("no GL context: the frame would be drawn in software");
        return false;
    }
    return true;
}

void frameAtTheUsualSize(benchmark::State& state, engine::Backend backend,
                         const PrepareMoment& prepare) {
    // The game is declared before the moment, so the moment's callbacks, which may hold a
    // reference to it, are destroyed first.
    GameHarness game;
    FrameMoment moment;
    if (!prepared(state, game, backend, kUsualWindow, prepare, moment)) {
        return;
    }
    for (auto _ : state) {
        if (moment.upkeep) {
            state.PauseTiming();
            moment.upkeep();
            state.ResumeTiming();
        }
        moment.frame();
        finishDrawing(backend);
    }
    countDrawCalls(state, game.engine().sharedView().renderer());
    if (moment.report) {
        moment.report(state);
    }
}

void frameInALargeWindow(benchmark::State& state, const PrepareMoment& prepare) {
    double baselineCpuPerFrame = 0;
    {
        // This block ends the baseline game before the large one starts, so the two never live
        // side by side.
        GameHarness game;
        FrameMoment moment;
        if (!prepared(state, game, engine::Backend::Software, kUsualWindow, prepare, moment)) {
            return;
        }
        double cpu = 0;
        for (int i = 0; i < kBaselineFrames; ++i) {
            if (moment.upkeep) {
                moment.upkeep();
            }
            const double start = threadCpuSeconds();
            moment.frame();
            cpu += threadCpuSeconds() - start;
        }
        baselineCpuPerFrame = cpu / kBaselineFrames;
    }
    GameHarness game;
    FrameMoment moment;
    if (!prepared(state, game, engine::Backend::Software, kLargeWindow, prepare, moment)) {
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (moment.upkeep) {
            state.PauseTiming();
            moment.upkeep();
            state.ResumeTiming();
        }
        const double start = threadCpuSeconds();
        moment.frame();
        cpu += threadCpuSeconds() - start;
    }
    const double cpuPerFrame = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuPerFrame * 1e3;
    // The goals are only reported beside the measured values; missing one does not fail the run.
    state.counters["goal_cpu_ms"] = kGoalCpuMs;
    // A result of 1 means the cost grew exactly with the pixels. With 2 ms at 1280 x 800 and 10 ms
    // at 2560 x 1600, four times the pixels, it is 1.25.
    state.counters["per_pixel_vs_1280x800"] =
        (cpuPerFrame / pixelsOf(kLargeWindow)) / (baselineCpuPerFrame / pixelsOf(kUsualWindow));
    state.counters["goal_per_pixel"] = kGoalPerPixel;
    if (moment.report) {
        moment.report(state);
    }
}

} // namespace

// The lambdas keep their own copies of prepare, because the benchmarks run long after this call
// has returned.
bool registerGameFrames(const std::string& name, PrepareMoment prepare) {
    forEveryBackend(
        name,
        [prepare](benchmark::State& state, engine::Backend backend) {
            frameAtTheUsualSize(state, backend, prepare);
        },
        gameFrameOptions);
    gameFrameOptions(benchmark::RegisterBenchmark(
        (name + "/software/" + std::to_string(kLargeWindow.width) + "x" +
         std::to_string(kLargeWindow.height))
            .c_str(),
        [prepare](benchmark::State& state) { frameInALargeWindow(state, prepare); }));
    return true;
}

} // namespace benchsupport
