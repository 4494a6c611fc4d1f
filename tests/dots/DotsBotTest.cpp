// A player who goes through every drawing by touch alone, from the intro to the twelfth end
// screen.
#include "dots/DotsTestSupport.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Sprite.h"

#include <cstdio>

namespace {

using DotsBot = DotsTest;

TEST_F(DotsBot, playsAllTwelveLevelsThroughTouchesAlone) {
    startDots();
    openLevelSelection();
    tapButton("dot2dot/game_levels/dot2dot_level_1_selected-ipad.png");

    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // Two digits with a leading zero: level 1 gives tegning_01a.png and level 12 gives
        // tegning_12a.png.
        char outline[32];
        std::snprintf(outline, sizeof outline, "tegning_%02da.png", level);
        ASSERT_EQ(game.findByFrame(outline).size(), 1u);
        for (int i = 0; i < kDotCount; ++i) {
            // Looked up afresh for each dot, since a tap moves the awaited frame on to another
            // one. Finding exactly one also proves that the previous tap was accepted.
            auto awaited = game.findByFrame(kAwaitedDot);
            ASSERT_EQ(awaited.size(), 1u) << "dot " << i;
            game.tapNode(*awaited.front());
            game.frames(1);
        }
        ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 5.5));
        // Finishing level 3 stores 4, but the last level has no successor, so the stored number
        // stays at 12 and no next button is pressed.
        if (level < 12) {
            EXPECT_EQ(game.storedInt("Dots_level"), level + 1);
            tapButton("buttons/endscreen_next_normal.png");
        }
    }
    EXPECT_EQ(game.storedInt("Dots_level"), 12);
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

} // namespace
