// One frame of the coin game on a 1280 x 800 window while a picture is dragged and another
// plays its story: the actions (story, lift, stars), the hold timer, a finger move, and the
// offscreen drawing of the board, the five pictures, the stars and the hidden screens.
#include "RenderBackends.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

GameCoin& startPlaying(GameHarness& game) {
    game.start(4, 1280, 800);
    game.seconds(1.5);
    auto layers = findAll<GameCoin>(game.runningScene());
    if (layers.empty()) {
        std::fprintf(stderr, "the coin game did not start\n");
        std::abort();
    }
    layers.front()->onStartGameSelected();
    game.frames(1);
    return *layers.front();
}

void coinsFrameDuringDragWithStory(benchmark::State& state, engine::Backend backend) {
    GameHarness game;
    game.useBackend(backend);
    GameCoin& layer = startPlaying(game);
    // Picture 1 plays its story (tapped); picture 2 is lifted and follows the finger.
    game.tap(worldCentre(*layer.item(0)));
    game.frames(1);
    const engine::Vec2 from = worldCentre(*layer.item(1));
    game.touchDown(0, from);
    game.seconds(0.3);
    float dx = 0;
    for (auto _ : state) {
        // A finger sways back and forth over 40 points.
        dx = dx >= 40 ? 0 : dx + 1;
        game.touchMove(0, {from.x + dx, from.y + dx / 2});
        game.frames(1);
        benchsupport::finishDrawing(backend);
        // The story never runs out while timing.
        if (layer.item(0)->numberOfRunningActions() == 0) {
            state.PauseTiming();
            layer.item(0)->playStory();
            state.ResumeTiming();
        }
    }
    game.touchUp(0, from);
}

} // namespace

const bool coinsFrameDuringDragWithStoryRegistered = benchsupport::forEveryBackend(
    "coinsFrameDuringDragWithStory", coinsFrameDuringDragWithStory, benchsupport::gameFrameOptions);
