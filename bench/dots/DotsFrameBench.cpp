// One frame of the dot-to-dot game in play (see GameFrames.h for the window sizes): the
// scenery's actions, the blinking dot, the timers, and the offscreen drawing of backdrop,
// scenery, drawing, dots, alphabet, joined lines and the hidden screens.
#include "GameFrames.h"
#include "games/dots/GameDots.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// Brings the game into level 1 with seven dots joined, so that six lines are drawn.
benchsupport::FrameMoment playIntoLevelOne(GameHarness& game, benchsupport::WindowSize size) {
    game.start(2, size.width, size.height);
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
    return {[&game] { game.frames(1); }, {}, {}};
}

const bool registered = benchsupport::registerGameFrames("dotsFrameDuringPlay", playIntoLevelOne);

} // namespace
