// Headless sessions of the real library, in-process as the launcher drives it:
//   - game seconds per wall second for level 1 of every game in the catalogue, drawing only
//     for screenshots (as headless sessions do) and drawing every frame, on each backend, in
//     the same run, with the process's CPU time per frame beside it. Drawing every frame on
//     GLES waits for each frame to be drawn, as a window's swap does: an offscreen GL view
//     waits for one frame in 30 only, and a tiled software driver (llvmpipe) then never
//     rasterises most of the others, since each frame's opaque backdrop covers every tile the
//     frame before left pending (a draw-every-frame figure of 1.2 to 1.9 ms a frame, against
//     the 8 to 15 ms of the frame benchmarks, which wait for every frame);
//   - start-up of a game to its first intro frame: from the surface-created entry to the
//     first frame drawn after the loading screen's cross-fade, with the game's scene running;
//     how many pictures were loaded (named) by then, how many of them were decoded to be
//     shown, and their pixels in millions.
// New games join the tables when they add their row to the catalogue.
#include "RenderBackends.h"
#include "games/GameCatalogue.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "screens/GameLayer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr int kFirstGame = 1;
constexpr int kLastGame = 5;
// The loading screen's cross-fade into the game lasts 0.5 s; this many frames bound it.
constexpr int kFramesToTheIntroAtMost = 600;

GameLayer* gameLayerOnStage(const GameHarness& game) {
    if (game.engine().director().isInTransition()) {
        return nullptr;
    }
    auto layers = findAll<GameLayer>(game.runningScene());
    return layers.empty() ? nullptr : layers.front();
}

// Runs frames until the game's scene runs on its own, after the loading screen.
GameLayer& runToTheIntro(GameHarness& game) {
    for (int frame = 0; frame < kFramesToTheIntroAtMost; ++frame) {
        game.frames(1);
        if (GameLayer* layer = gameLayerOnStage(game)) {
            return *layer;
        }
    }
    std::fprintf(stderr, "the game did not reach its intro\n");
    std::abort();
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void gameSecondsPerWallSecond(benchmark::State& state, int number, bool drawEveryFrame,
                              engine::Backend backend) {
    GameHarness game;
    game.useBackend(backend);
    game.setDrawEveryFrame(drawEveryFrame);
    game.start(number, 1280, 800);
    if (game.engine().sharedView().backend() != backend) {
        state.SkipWithError("no GL context: the frames would be drawn in software");
        return;
    }
    GameLayer& layer = runToTheIntro(game);
    layer.onStartGameSelected();
    layer.onLevelSelect(1);
    game.seconds(1);

    constexpr int kFramesPerIteration = 60;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerIteration; ++frame) {
            game.frames(1);
            if (drawEveryFrame) {
                benchsupport::finishDrawing(backend);
            }
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations()) * kFramesPerIteration;
    state.counters["game_s_per_wall_s"] = frames * GameHarness::kFrameStep / wall;
    // The driver's own threads included.
    state.counters["cpu_ms_per_frame"] = (processCpuSeconds() - cpuStart) * 1e3 / frames;
}

void startupToTheFirstIntroFrame(benchmark::State& state, int number) {
    GameHarness game;
    game.setDrawEveryFrame(false);
    for (auto _ : state) {
        game.start(number, 1280, 800);
        (void)runToTheIntro(game);
        game.engine().director().drawIfBehind();
        state.PauseTiming();
        const engine::TextureCache& pictures = game.engine().textureCache();
        state.counters["pictures_loaded"] = static_cast<double>(pictures.size());
        state.counters["pictures_decoded"] = static_cast<double>(pictures.decoded().pictures);
        state.counters["decoded_megapixels"] = static_cast<double>(pictures.decoded().pixels) / 1e6;
        game.shutdown();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    HostJvm::setClassPath(GAMES_HOST_CLASSPATH);
    for (int number = kFirstGame; number <= kLastGame; ++number) {
        if (games::sceneFactory(number) == nullptr) {
            continue;
        }
        const std::string game = std::to_string(number);
        for (const bool everyFrame : {false, true}) {
            for (const engine::Backend backend :
                 {engine::Backend::Software, engine::Backend::Gles}) {
                benchmark::RegisterBenchmark(("gameSecondsPerWallSecond/game:" + game +
                                              (everyFrame ? "/drawEveryFrame/" : "/drawForShots/") +
                                              engine::nameOf(backend))
                                                 .c_str(),
                                             gameSecondsPerWallSecond, number, everyFrame, backend)
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(2.0);
            }
        }
        benchmark::RegisterBenchmark(("startupToTheFirstIntroFrame/game:" + game).c_str(),
                                     startupToTheFirstIntroFrame, number)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
