// A player who goes through all twelve levels by touch alone, tapping the good martians on
// screen and leaving the pink ones alone, and who lets one level run out of time.
#include "games/mars/GameMarsItem.h"
#include "mars/MarsTestSupport.h"

namespace {

using MarsBot = MarsTest;

constexpr double kLongestLevel = 62 + 12;

TEST_F(MarsBot, passesAllTwelveLevelsThroughTouchesAlone) {
    // A small window keeps the drawing cheap; the bot reads every place from the scene.
    startMars(640, 400);
    openLevelSelection();
    tapButton("mars/game_levels/mars_level1_1_normal-ipad.png");

    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        if (level == 3) {
            // Watching without a tap: the clock runs out and the failed end screen shows.
            ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 66));
            EXPECT_EQ(game.storedInt("Mars_level"), 3);
            tapButton("buttons/endscreen_again_normal.png");
        }
        ASSERT_TRUE(runUntil(
            [this] {
                if (endScreenShown()) {
                    return true;
                }
                const auto good = visibleMartians(true);
                if (!good.empty()) {
                    tapMartian(*good.front());
                }
                return false;
            },
            kLongestLevel));
        if (level < 12) {
            EXPECT_EQ(game.storedInt("Mars_level"), level + 1);
            tapButton("buttons/endscreen_next_normal.png");
        }
    }
    EXPECT_EQ(game.storedInt("Mars_level"), 12);
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

} // namespace
