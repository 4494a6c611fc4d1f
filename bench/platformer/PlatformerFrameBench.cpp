// The platformer in play (see GameFrames.h for the window sizes), on level 7 (six monsters, the
// most of any level) with the three ducks walking back and forth along the top floor at the left: a
// whole frame (actions, the game's tick, timers and offscreen drawing), and the game's tick alone.
#include "GameFrames.h"
#include "games/platformer/GamePlatformer.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The two ends of the walk, on line 0 of world 3 (map x 27 to 211 at height 261), where the
// ducks start and which no monster of level 7 comes near.
const platformer::PlatPoint kWalkEnds[2] = {{40, 261}, {200, 261}};

GamePlatformer& playIntoLevelSeven(GameHarness& game, benchsupport::WindowSize size = {1280, 800}) {
    game.start(3, size.width, size.height);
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

benchsupport::FrameMoment walkingOnLevelSeven(GameHarness& game, benchsupport::WindowSize size) {
    GamePlatformer& layer = playIntoLevelSeven(game, size);
    auto end = std::make_shared<int>(0);
    return {[&game] { game.frames(1); },
            [&game, &layer, end] {
                if (!layer.navigator().moving && !layer.isKilling()) {
                    game.tap(nextEnd(layer, *end));
                }
            },
            {}};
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

const bool platformerFrameDuringPlayRegistered =
    benchsupport::registerGameFrames("platformerFrameDuringPlay", walkingOnLevelSeven);
BENCHMARK(platformerTickDuringPlay)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
