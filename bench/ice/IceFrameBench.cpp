// One frame of the ice floe game's busiest level (see GameFrames.h for the window sizes): level
// 12 with its 21 floes idling, both fish jumping, the penguins and the dog's eyes animating, the
// timers, and the offscreen drawing of backdrop, floes, numbers, scenery and the hidden screens.
#include "GameFrames.h"
#include "games/ice/Fish.h"
#include "games/ice/GameIce.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Brings the game into level 12 with both fish in the air.
benchsupport::FrameMoment playIntoLevelTwelve(GameHarness& game, benchsupport::WindowSize size) {
    game.start(5, size.width, size.height);
    game.seconds(1.5);
    auto layers = findAll<GameIce>(game.runningScene());
    if (layers.empty()) {
        std::fprintf(stderr, "the ice floe game did not start\n");
        std::abort();
    }
    layers.front()->onStartGameSelected();
    layers.front()->onLevelSelect(12);
    game.frames(1);
    for (Fish* fish : findAll<Fish>(game.runningScene())) {
        fish->goJump();
    }
    // Past the first floe's blink.
    game.seconds(1.6);
    auto frames = std::make_shared<int>(0);
    return {[&game, frames] {
                game.frames(1);
                // Both fish keep jumping: a jump lasts about 5.9 s.
                if (++*frames % 300 == 0) {
                    for (Fish* fish : findAll<Fish>(game.runningScene())) {
                        fish->goJump();
                    }
                }
            },
            {},
            {}};
}

} // namespace

const bool iceFrameDuringPlayRegistered =
    benchsupport::registerGameFrames("iceFrameDuringPlay", playIntoLevelTwelve);
