// One frame of the dot-to-dot game in play on a 1280 x 800 window: the scenery's actions, the
// blinking dot, the timers, and the offscreen drawing of backdrop, scenery, drawing, dots,
// alphabet, joined lines and the hidden screens.
#include "RenderBackends.h"
#include "games/dots/GameDots.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// Brings the game into level 1 with seven dots joined, so that six lines are drawn.
void playIntoLevelOne(GameHarness& game) {
    game.start(2, 1280, 800);
    game.seconds(1.5);
    auto layers = findAll<GameDots>(game.runningScene());
    if (layers.empty()) {
        std::fprintf(stderr, "the dot-to-dot game did not start\n");
        std::abort();
    }
    layers.front()->onStartGameSelected();
    layers.front()->onLevelSelect(1);
    for (int i = 0; i < 7; ++i) {
        game.tapNode(*game.findByFrame("dot2.png").at(0));
        game.frames(1);
    }
    // Past the last star burst.
    game.seconds(1.5);
}

void dotsFrameDuringPlay(benchmark::State& state, engine::Backend backend) {
    GameHarness game;
    game.useBackend(backend);
    playIntoLevelOne(game);
    if (game.engine().sharedView().backend() != backend) {
        state.SkipWithError("no GL context: the frame would be drawn in software");
    }
    for (auto _ : state) {
        game.frames(1);
        benchsupport::finishDrawing(backend);
    }
    benchsupport::countDrawCalls(state, game.engine().sharedView().renderer());
}

const bool registered =
    benchsupport::forEveryBackend("dotsFrameDuringPlay", dotsFrameDuringPlay, [](auto* benchmark) {
        benchmark->Unit(benchmark::kMillisecond)
            ->MinTime(0.5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    });

} // namespace
