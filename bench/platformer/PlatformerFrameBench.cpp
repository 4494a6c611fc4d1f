// The platformer in play on a 1280 x 800 window, on level 7 (six monsters, the most of any
// level) with the three ducks walking back and forth along the top floor at the left: a whole
// frame (actions, the game's tick, timers and offscreen drawing), and the game's tick alone.
#include "RenderBackends.h"
#include "games/platformer/GamePlatformer.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The two ends of the walk, on line 0 of world 3 (map x 27 to 211 at height 261), where the
// ducks start and which no monster of level 7 comes near.
const platformer::PlatPoint kWalkEnds[2] = {{40, 261}, {200, 261}};

GamePlatformer& playIntoLevelSeven(GameHarness& game) {
    game.start(3, 1280, 800);
    game.seconds(1.5);
    auto layers = findAll<GamePlatformer>(game.runningScene());
    if (layers.empty()) {
        std::fprintf(stderr, "the platformer did not start\n");
        std::abort();
    }
    GamePlatformer& layer = *layers.front();
    layer.onStartGameSelected();
    layer.onLevelSelect(7);
    game.frames(1);
    return layer;
}

// Where to touch to send the ducks to the other end of their walk.
engine::Vec2 nextEnd(const GamePlatformer& layer, int& end) {
    end = 1 - end;
    const platformer::PlatPoint p = layer.navigator().toLayer(kWalkEnds[end].x, kWalkEnds[end].y);
    return {p.x, p.y};
}

void platformerFrameDuringPlay(benchmark::State& state, engine::Backend backend) {
    GameHarness game;
    game.useBackend(backend);
    GamePlatformer& layer = playIntoLevelSeven(game);
    int end = 0;
    for (auto _ : state) {
        if (!layer.navigator().moving && !layer.isKilling()) {
            state.PauseTiming();
            game.tap(nextEnd(layer, end));
            state.ResumeTiming();
        }
        game.frames(1);
        benchsupport::finishDrawing(backend);
    }
}

void platformerTickDuringPlay(benchmark::State& state) {
    GameHarness game;
    GamePlatformer& layer = playIntoLevelSeven(game);
    int end = 0;
    for (auto _ : state) {
        if (!layer.navigator().moving && !layer.isKilling()) {
            state.PauseTiming();
            const engine::TouchSet touches{{0, nextEnd(layer, end)}};
            layer.onTouchesBegan(touches);
            layer.onTouchesEnded(touches);
            state.ResumeTiming();
        }
        layer.tick(static_cast<float>(GameHarness::kFrameStep));
    }
    if (layer.isKilling() || layer.isGameOver()) {
        state.SkipWithError("the ducks were caught: the tick measured was idle");
    }
}

} // namespace

const bool platformerFrameDuringPlayRegistered = benchsupport::forEveryBackend(
    "platformerFrameDuringPlay", platformerFrameDuringPlay, benchsupport::gameFrameOptions);
BENCHMARK(platformerTickDuringPlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
