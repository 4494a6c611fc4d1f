// The game's flow: level buttons, stored progress, the level after the last, and the device back
// key while a level runs or ends.
#include "games/mars/GameMars.h"
#include "harness/NodeQueries.h"
#include "mars/MarsTestSupport.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <optional>

namespace {

using MarsFlow = MarsTest;

bool anySetInt(const std::vector<std::string>& calls) {
    return std::any_of(calls.begin(), calls.end(),
                       [](const std::string& call) { return call.starts_with("setInt"); });
}

TEST_F(MarsFlow, theIntroLeadsToTwelveLevelButtonsWithOnlyTheFirstEnabled) {
    startMars();
    EXPECT_FALSE(game.findByClass("StartGameLayer").empty());
    auto backdrops = game.findByFile("mars/27_BG.jpg");
    EXPECT_EQ(backdrops.size(), 2u);
    openLevelSelection();
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const std::string normal =
            "mars/game_levels/mars_level1_" + std::to_string(n) + "_normal-ipad.png";
        const std::string locked =
            "mars/game_levels/mars_level1_" + std::to_string(n) + "_selected-ipad.png";
        // The unlocked picture is the button's normal and its pressed picture.
        auto pictures = game.findByFile(normal);
        ASSERT_EQ(pictures.size(), 2u);
        auto* button = dynamic_cast<engine::MenuItem*>(pictures.front()->parent());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->normalImage(), pictures.front());
        EXPECT_EQ(button->isEnabled(), n == 1);
        EXPECT_EQ(game.findByFile(locked).size(), 1u);
    }
    // Its button starts level 1 in world 1.
    tapButton("mars/game_levels/mars_level1_1_normal-ipad.png");
    EXPECT_FALSE(levelSelectionShown());
    EXPECT_EQ(marsLayer().getLevel(), 1);
    EXPECT_EQ(marsLayer().getWorld(), 1);
    EXPECT_EQ(game.engine().audio().currentMusic(), "mars/sounds/Background_Music_Loop.mp3");
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

TEST_F(MarsFlow, passingTheLastLevelStoresNothingAndNextStartsLevelOne) {
    startMars(640, 400);
    startLevel(12);
    (void)game.takeHostCalls();
    marsLayer().levelPassed();
    game.frames(1);
    EXPECT_TRUE(endScreenShown());
    EXPECT_FALSE(anySetInt(game.takeHostCalls()));
    tapButton("buttons/endscreen_next_normal.png");
    EXPECT_EQ(marsLayer().getLevel(), 1);
    EXPECT_EQ(marsLayer().getWorld(), 1);
    EXPECT_EQ(marsLayer().getItems()->size(), 38u);
}

TEST_F(MarsFlow, passingALevelNeverLowersTheStoredProgress) {
    startMars(640, 400);
    startLevel(7);
    marsLayer().levelPassed();
    EXPECT_EQ(game.storedInt("Mars_level"), 8);
    tapButton("buttons/endscreen_back_normal.png");
    startLevel(2);
    marsLayer().levelPassed();
    EXPECT_EQ(game.storedInt("Mars_level"), 8);
}

TEST_F(MarsFlow, backDuringALevelAndAMinutesWaitBringNoEndScreenAndNoTimeOutSound) {
    startMars(640, 400);
    startLevel(1);
    game.seconds(5);
    game.back();
    game.frames(1);
    EXPECT_TRUE(levelSelectionShown());
    EXPECT_FALSE(game.hasEnded());
    forgetSounds();
    game.seconds(70);
    EXPECT_TRUE(levelSelectionShown());
    EXPECT_FALSE(endScreenShown());
    EXPECT_TRUE(takeEffects().empty());
    // A pink tap that pushed the clock near its end, then back in the 3 s before the end screen.
    startLevel(1);
    marsLayer().tick(62);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTimeOutSound});
    game.back();
    game.seconds(5);
    EXPECT_TRUE(levelSelectionShown());
    EXPECT_FALSE(endScreenShown());
}

// The level is stored when its target is reached, so the back key during the ship's and the
// hero's sequence keeps it; after the last level nothing is stored.
TEST_F(MarsFlow, backDuringTheWinningSequenceKeepsTheWonLevel) {
    struct Case {
        int level;
        std::optional<int> stored;
    };
    for (const Case& c : {Case{12, std::nullopt}, Case{5, 6}}) {
        SCOPED_TRACE(c.level);
        startMars(640, 400);
        startLevel(c.level);
        ASSERT_TRUE(runUntil(
            [this] {
                if (marsLayer().isGameOver()) {
                    return true;
                }
                auto good = visibleMartians(true);
                if (!good.empty()) {
                    tapMartian(*good.front());
                }
                return false;
            },
            62));
        EXPECT_EQ(game.storedInt("Mars_level"), c.stored);
        // The last helmet is on its way; then the ship and the hero would follow.
        game.seconds(2);
        (void)game.takeHostCalls();
        game.back();
        forgetSounds();
        game.seconds(15);
        EXPECT_TRUE(levelSelectionShown());
        EXPECT_FALSE(endScreenShown());
        EXPECT_FALSE(anySetInt(game.takeHostCalls())) << "stored once, at the target";
        EXPECT_EQ(game.storedInt("Mars_level"), c.stored);
        EXPECT_TRUE(takeEffects().empty()) << "no take-off sound";
    }
}

} // namespace
