// The Mars game's cold start and one frame of its busiest level, through the real library and
// its Java host:
//   marsColdStart     library start to the first frame of the intro, then the atlases of
//                     world 1 loaded, as the first level does
//   marsFrameLevel11  one frame of level 11 with ten martians up (see GameFrames.h for the
//                     window sizes): actions, timers and the offscreen drawing
//   marsTickLevel11   the game's own per-frame update of level 11 alone: play time, the
//                     appearance scheduler showing and hiding martians, the time counter
#include "GameFrames.h"
#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr float kStep = 1.0F / 60;

// Runs frames until the Mars layer shows its intro.
GameMars& startToIntro(GameHarness& game, benchsupport::WindowSize size = {1280, 800}) {
    game.start(1, size.width, size.height);
    for (int frame = 0; frame < 600; ++frame) {
        game.frames(1);
        auto layers = findAll<GameMars>(game.runningScene());
        if (!layers.empty() && layers.front()->isVisible()) {
            return *layers.front();
        }
    }
    std::fprintf(stderr, "the Mars intro never showed\n");
    std::abort();
}

// Level 11 under way, its clock stopped with exactly ten martians up.
benchsupport::FrameMoment levelElevenWithTenUp(GameHarness& game, benchsupport::WindowSize size) {
    GameMars& layer = startToIntro(game, size);
    layer.onStartGameSelected();
    layer.onLevelSelect(11);
    game.seconds(5);
    layer.unschedule("tick");
    // Martians still sinking go down first; then exactly ten come up and stay.
    game.seconds(1);
    const int total = static_cast<int>(layer.getItems()->size());
    while (total - layer.hidedCount() < 10) {
        layer.getRandomItem(true)->show(layer.getPlayTime());
    }
    game.seconds(1);
    return {[&game] { game.frames(1); },
            {},
            [&layer](benchmark::State& state) {
                state.counters["martians up"] =
                    static_cast<int>(layer.getItems()->size()) - layer.hidedCount();
            }};
}

void marsColdStart(benchmark::State& state) {
    GameHarness game;
    for (auto _ : state) {
        GameMars& layer = startToIntro(game);
        layer.addWorldTextures();
        state.PauseTiming();
        game.shutdown();
        state.ResumeTiming();
    }
}

void marsTickLevel11(benchmark::State& state) {
    GameHarness game;
    GameMars& layer = startToIntro(game);
    layer.onStartGameSelected();
    layer.onLevelSelect(11);
    layer.unschedule("tick");
    for (auto _ : state) {
        layer.tick(kStep);
        if (layer.getPlayTime() > 55) {
            state.PauseTiming();
            layer.reset();
            state.ResumeTiming();
        }
    }
}

} // namespace

BENCHMARK(marsColdStart)->Unit(benchmark::kMillisecond)->MinTime(3.0);
const bool marsFrameLevel11Registered =
    benchsupport::registerGameFrames("marsFrameLevel11", levelElevenWithTenUp);
BENCHMARK(marsTickLevel11)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
