// A player who goes through every ice floe level by touch alone, from the intro to the twelfth
// end screen, and loses one level on the way.
#include "games/ice/IceFloe.h"
#include "games/ice/IceTables.h"
#include "ice/IceTestSupport.h"
#include "platform/scene/Sprite.h"

namespace {

using IceBot = IceTest;

constexpr int kLevelLostOnPurpose = 4;

TEST_F(IceBot, PlaysAllTwelveLevelsThroughTouchesAlone) {
    startIce();
    openLevelSelection();
    tapButton("ice/game_levels/Ice_level_1_selected-ipad.png");

    bool lostOnce = false;
    for (int level = 1; level <= ice::LEVEL_COUNT; ++level) {
        SCOPED_TRACE(level);
        const int numbered = ice::feedbackThresholds[level - 1][ice::FEEDBACK_STEPS - 1];
        ASSERT_EQ(static_cast<int>(numberLabels().size()), numbered);
        if (level == kLevelLostOnPurpose && !lostOnce) {
            // The second floe first: the level is lost, and played again.
            tapFloe(1);
            ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 3.1));
            EXPECT_FALSE(nextButtonShown());
            EXPECT_EQ(game.storedInt("Ice_level"), level);
            tapButton("buttons/endscreen_again_normal.png");
            lostOnce = true;
        }
        tapInOrder(numbered);
        ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 5.1));
        if (level < ice::LEVEL_COUNT) {
            EXPECT_EQ(game.storedInt("Ice_level"), level + 1);
            tapButton("buttons/endscreen_next_normal.png");
        }
    }
    EXPECT_TRUE(lostOnce);
    EXPECT_EQ(game.storedInt("Ice_level"), 12);
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

} // namespace
