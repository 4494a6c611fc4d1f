// Headless sessions of the real library, in-process as the launcher drives it:
//   - game seconds per wall second for level 1 of every game in the catalogue, drawing only
//     for screenshots (as headless sessions do) and drawing every frame, in the same run;
//   - start-up of a game to its first intro frame: from the surface-created entry to the
//     first frame drawn after the loading screen's cross-fade, with the game's scene running;
//     how many pictures were loaded (named) by then, how many of them were decoded to be
//     shown, and their pixels in millions.
// New games join the tables when they add their row to the catalogue.
#include "games/GameCatalogue.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "screens/GameLayer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

void gameSecondsPerWallSecond(benchmark::State& state, int number, bool drawEveryFrame) {
    GameHarness game;
    game.setDrawEveryFrame(drawEveryFrame);
    game.start(number, 1280, 800);
    GameLayer& layer = runToTheIntro(game);
    layer.onStartGameSelected();
    layer.onLevelSelect(1);
    game.seconds(1);

    constexpr int kFramesPerIteration = 60;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) {
        game.frames(kFramesPerIteration);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double gameSeconds =
        static_cast<double>(state.iterations()) * kFramesPerIteration * GameHarness::kFrameStep;
    state.counters["game_s_per_wall_s"] = gameSeconds / wall;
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
            benchmark::RegisterBenchmark(("gameSecondsPerWallSecond/game:" + game +
                                          (everyFrame ? "/drawEveryFrame" : "/drawForShots"))
                                             .c_str(),
                                         gameSecondsPerWallSecond, number, everyFrame)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(2.0);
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
