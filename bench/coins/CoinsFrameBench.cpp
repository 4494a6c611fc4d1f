// One frame of the coin game (see GameFrames.h for the window sizes) while a picture is dragged
// and another plays its story: the actions (story, lift, stars), the hold timer, a finger move,
// and the offscreen drawing of the board, the five pictures, the stars and the hidden screens.
#include "GameFrames.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

GameCoin& startPlaying(GameHarness& game, benchsupport::WindowSize size) {
    game.start(4, size.width, size.height);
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

benchsupport::FrameMoment dragWithStory(GameHarness& game, benchsupport::WindowSize size) {
    GameCoin& layer = startPlaying(game, size);
    // Picture 1 plays its story (tapped); picture 2 is lifted and follows the finger.
    game.tap(worldCentre(*layer.item(0)));
    game.frames(1);
    const engine::Vec2 from = worldCentre(*layer.item(1));
    game.touchDown(0, from);
    game.seconds(0.3);
    auto dx = std::make_shared<float>(0.0F);
    return {[&game, from, dx] {
                // A finger sways back and forth over 40 points.
                *dx = *dx >= 40 ? 0 : *dx + 1;
                game.touchMove(0, {from.x + *dx, from.y + *dx / 2});
                game.frames(1);
            },
            [&layer] {
                // The story never runs out while timing.
                if (layer.item(0)->numberOfRunningActions() == 0) {
                    layer.item(0)->playStory();
                }
            },
            {}};
}

} // namespace

const bool coinsFrameDuringDragWithStoryRegistered =
    benchsupport::registerGameFrames("coinsFrameDuringDragWithStory", dragWithStory);
