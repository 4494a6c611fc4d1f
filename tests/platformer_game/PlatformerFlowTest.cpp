// The platformer on the shared skeleton: opening, levels built and started, the mission's
// friends, the level's end and the back key.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "harness/NodeQueries.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platformer_game/PlatformerTestSupport.h"

#include <algorithm>
#include <string>

namespace {

using PlatformerFlow = PlatformerTest;

// Compares whole entries, so a log line or sound path has to equal the text exactly; a longer line
// that merely includes it does not count.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The frame names the four icons show, "ic_01_B.png" and so on.
std::vector<std::string> iconFrames(const GamePlatformer& g) {
    // The order follows the friends, so one comparison covers all four. The letter before ".png"
    // is the state: A for a friend not yet looked for, B for the one looked for now, C for one
    // found.
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(g.missionIcon(i)->frameName());
    }
    return frames;
}

// Puts duck `index` on the friend looked for and lets the game see it.
void meetNextFriend(PlatformerTest& test, GamePlatformer& g, int index = 0) {
    // Read afresh on each call, because the target moves on with every find. A null target fails
    // the test but only leaves this helper; the caller runs on.
    engine::Sprite* target = g.getNextTarget();
    ASSERT_NE(target, nullptr);
    const engine::Rect box = target->boundingBox();
    // The duck's feet go to the middle of the friend's width, 2 points above its lower edge.
    g.duck(index)->setPosition(box.minX() + box.size.width / 2, box.minY() + 2);
    // Asked directly instead of through a frame, so callers can check the result before any game
    // time has passed.
    g.checkMission();
    (void)test;
}

TEST_F(PlatformerFlow, OpensThroughTheLoadingScreenWithItsIntroAndNineLevels) {
    startPlatformer();
    // The default window has scale 1, which is why the tests below can use map positions such as
    // 150 and 526 unscaled.
    EXPECT_TRUE(contains(game.logLines(), "scaleX: 1.000000"));
    EXPECT_EQ(game.engine().audio().currentMusic(), "platformers/sounds/speak_platformgame_dk.ogg");
    openLevelSelection();
    EXPECT_EQ(game.engine().audio().currentMusic(),
              "platformers/sounds/Plat_Background_Music_Loop.mp3");
    for (int level = 1; level <= 9; ++level) {
        const std::string picture = "platformers/game_levels/platform_level_" +
                                    std::to_string(level) + "_selected-ipad.png";
        EXPECT_FALSE(game.findByFile(picture).empty()) << picture;
    }
    tapButton("platformers/game_levels/platform_level_1_selected-ipad.png");
    EXPECT_EQ(layer().getLevel(), 1);
    EXPECT_FALSE(layer().isGameOver());
    EXPECT_EQ(game.findByFile("platformers/backgrounds/game_platformer_back1.jpg").size(), 2u);
    // Checked last, so that it covers the pictures of the intro, the level selection and the first
    // level together.
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

TEST_F(PlatformerFlow, ALevelStartsWithTheFirstFriendPulsingAndTheDucksInARow) {
    startPlatformer();
    startLevel(4);
    GamePlatformer& g = layer();
    EXPECT_EQ(g.getWorld(), 2);
    // The count and the list are read separately and have to agree on 14.
    EXPECT_EQ(g.getCoinCount(), 14);
    EXPECT_EQ(g.coinList()->size(), 14u);
    EXPECT_EQ(g.monsterList()->size(), 5u);
    EXPECT_EQ(iconFrames(g), (std::vector<std::string>{"ic_01_B.png", "ic_02_A.png", "ic_03_A.png",
                                                       "ic_04_A.png"}));
    ASSERT_EQ(g.friendList()->size(), 4u);
    EXPECT_TRUE(g.friendList()->at(0)->isVisible());
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(g.friendList()->at(i)->isVisible()) << i;
    }
    // Taken before the half second runs, so the growth is measured against the friend's own scale
    // and not against a fixed size.
    const float restScale = g.friendList()->at(0)->scale();
    game.seconds(0.5);
    EXPECT_GT(g.friendList()->at(0)->scale(), restScale * 1.15f) << "the friend pulses";
    // Lead duck in front (index 37 of the row), the green one at 18, the red one at the back.
    EXPECT_NEAR(duckAt(0).x, 150 + 37 * 2.6f, 0.01f);
    // Row points lie 2.6 apart: index 37 gives 246.2, index 18 gives 196.8 and index 0 gives 150.
    EXPECT_NEAR(duckAt(1).x, 150 + 18 * 2.6f, 0.01f);
    EXPECT_NEAR(duckAt(2).x, 150, 0.01f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(duckAt(i).y, 526);
        EXPECT_TRUE(duck(i).isVisible());
    }
    // The coin counter is the one label that reads "0" at the start.
    EXPECT_EQ(game.findByText("0").size(), 1u);
}

TEST_F(PlatformerFlow, FriendsAreFoundInOrderAndTheFourthPassesTheLevel) {
    startPlatformer();
    startLevel(2);
    GamePlatformer& g = layer();
    // A duck on the place of the third friend finds nothing while the first is looked for.
    engine::Sprite* third = g.friendList()->at(2);
    g.duck(0)->setPosition(third->position().x, third->position().y - 20);
    g.checkMission();
    EXPECT_EQ(g.getMissionIndex(), 0);

    meetNextFriend(*this, g);
    // The index is both the number of friends found and the list position of the one looked for
    // next.
    EXPECT_EQ(g.getMissionIndex(), 1);
    EXPECT_TRUE(contains(takeEffects(), "platformers/sounds/Find_things_platformer.mp3"));
    EXPECT_EQ(iconFrames(g), (std::vector<std::string>{"ic_01_C.png", "ic_02_B.png", "ic_03_A.png",
                                                       "ic_04_A.png"}));
    // While the found friend blinks out nobody can be met, and the next one is not shown yet.
    EXPECT_EQ(g.friendList()->at(0)->opacity(), 200);
    EXPECT_FALSE(g.friendList()->at(1)->isVisible());
    // The blinking is over within 1.1 s, and only then does the next friend appear. The later
    // finds wait just as long, since a meeting during the blinking would not count.
    game.seconds(1.1);
    EXPECT_FALSE(g.friendList()->at(0)->isVisible());
    EXPECT_TRUE(g.friendList()->at(1)->isVisible());

    // A follower finds the friend as well as the lead duck does.
    meetNextFriend(*this, g, 2);
    EXPECT_EQ(g.getMissionIndex(), 2);
    game.seconds(1.1);
    meetNextFriend(*this, g);
    game.seconds(1.1);
    (void)takeEffects();
    // The sounds of the earlier finds were taken out just before, so the ones read next belong to
    // this fourth find.
    meetNextFriend(*this, g);
    EXPECT_EQ(g.getMissionIndex(), 4);
    EXPECT_TRUE(contains(takeEffects(), "platformers/sounds/Succes.mp3"));
    EXPECT_EQ(iconFrames(g), (std::vector<std::string>{"ic_01_C.png", "ic_02_C.png", "ic_03_C.png",
                                                       "ic_04_C.png"}));
    EXPECT_TRUE(g.isGameOver());
    // No frame has run since the last friend was met: the end screen comes up within that same
    // check.
    EXPECT_TRUE(endScreenShown());
    EXPECT_TRUE(isShown(*g.duck(0))) << "the level stays visible beneath the end screen";
    // Passing level 2 stores the number of the level after it.
    EXPECT_EQ(game.storedInt("Platformer_level"), 3);
    // The ducks line up at the start and hop.
    EXPECT_NEAR(duckAt(0).x, 150 + 37 * 2.6f, 0.01f);
    game.seconds(0.2);
    EXPECT_GT(duckAt(0).y, 526);
}

TEST_F(PlatformerFlow, ALowerLevelPassedLeavesHigherProgressAlone) {
    startPlatformer();
    startLevel(6);
    for (int i = 0; i < 4; ++i) {
        meetNextFriend(*this, layer());
        game.seconds(1.1);
    }
    // Level 6 passed stores 7, the higher progress that the easier level below must not overwrite.
    ASSERT_EQ(game.storedInt("Platformer_level"), 7);
    tapButton("buttons/endscreen_back_normal.png");
    startLevel(1);
    for (int i = 0; i < 4; ++i) {
        meetNextFriend(*this, layer());
        game.seconds(1.1);
    }
    EXPECT_TRUE(endScreenShown());
    // Level 1 alone would have stored 2; the larger stored number wins.
    EXPECT_EQ(game.storedInt("Platformer_level"), 7);
}

TEST_F(PlatformerFlow, PassingLevelNineStoresNothingAndNextStartsLevelOne) {
    startPlatformer();
    startLevel(9);
    (void)game.takeHostCalls();
    for (int i = 0; i < 4; ++i) {
        meetNextFriend(*this, layer());
        game.seconds(1.1);
    }
    ASSERT_TRUE(endScreenShown());
    // Earlier host calls were dropped before the first friend was met, so any "setInt" here would
    // come from passing the level. Even writing the same number again would fail.
    for (const std::string& call : game.takeHostCalls()) {
        EXPECT_FALSE(call.starts_with("setInt")) << call;
    }
    // This test passes no other level, so the key stays absent. A player who comes through level 8
    // has 9 stored already and keeps it.
    EXPECT_EQ(game.storedInt("Platformer_level"), std::nullopt);
    tapButton("buttons/endscreen_next_normal.png");
    EXPECT_EQ(layer().getLevel(), 1);
    // Only the current level's picture is kept beneath the level.
    EXPECT_TRUE(game.findByFile("platformers/backgrounds/game_platformer_back9.jpg").empty());
    EXPECT_EQ(layer().getWorld(), 1);
    EXPECT_FALSE(layer().isGameOver());
    EXPECT_FALSE(endScreenShown());
    EXPECT_EQ(layer().getMissionIndex(), 0);
}

TEST_F(PlatformerFlow, ANewLevelAfterTheBackKeyStartsClean) {
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    meetNextFriend(*this, g);
    engine::Sprite* coin = g.coinList()->at(0);
    g.duck(0)->setPosition(coin->position().x - 25, coin->position().y - 40);
    g.checkCoins();
    // Makes sure there is a coin and a friend to forget; otherwise the zeros checked after the
    // restart would prove nothing.
    ASSERT_EQ(g.getCoinsTaken(), 1);
    game.back();
    game.frames(1);
    EXPECT_TRUE(levelSelectionShown());
    // Leaving play counts as game over although the level was not passed, while the application
    // keeps running, unlike after the back key on the intro.
    EXPECT_TRUE(g.isGameOver());
    EXPECT_FALSE(game.hasEnded());

    tapButton("platformers/game_levels/platform_level_1_selected-ipad.png");
    // Fetched again instead of reusing g, so the checks look at the layer that is current after
    // the level was opened anew.
    GamePlatformer& again = layer();
    EXPECT_FALSE(again.isGameOver());
    EXPECT_EQ(again.getMissionIndex(), 0);
    EXPECT_EQ(again.getCoinsTaken(), 0);
    // A taken coin stays in the list with its look changed, so full opacity and the first
    // animation frame on every coin show that none was carried over.
    for (engine::Sprite* c : *again.coinList()) {
        EXPECT_EQ(c->opacity(), 255);
        EXPECT_EQ(c->frameName(), "29_point_coin_anim0001.png");
    }
    EXPECT_EQ(iconFrames(again), (std::vector<std::string>{"ic_01_B.png", "ic_02_A.png",
                                                           "ic_03_A.png", "ic_04_A.png"}));
    EXPECT_EQ(game.findByText("0").size(), 1u);
}

TEST_F(PlatformerFlow, TheBackKeyOnTheIntroEndsTheApplication) {
    startPlatformer();
    game.back();
    game.frames(1);
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(PlatformerFlow, TheCornerBackButtonLeavesPlayAsTheBackKeyDoes) {
    startPlatformer();
    startLevel(3);
    touch(mapPoint(700, 261));
    // The ducks have to be in mid-walk when play is left, or their standing still afterwards would
    // show nothing.
    ASSERT_TRUE(layer().navigator().moving);
    tapButton("buttons/back_button_normal.png");
    EXPECT_TRUE(levelSelectionShown());
    EXPECT_TRUE(layer().isGameOver());
    const engine::Vec2 before = duckAt(0);
    game.seconds(0.5);
    EXPECT_EQ(duckAt(0), before) << "the level's tick is idle";
}

TEST_F(PlatformerFlow, AfterThePicturesAreGivenUpForOtherContentTouchesDoNothing) {
    startPlatformer();
    startLevel(1);
    layer().clearTextures();
    game.frames(1);
    touch(mapPoint(700, 261));
    game.seconds(0.5);
    // The same touch starts a walk while the pictures are there, so no movement here means that it
    // was ignored.
    EXPECT_FALSE(layer().navigator().moving);
}

TEST_F(PlatformerFlow, AFingerRestingThroughTheLevelEndDoesNotLockTheNextLevel) {
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    // The finger goes down and is not lifted until the end screen is up, so the level ends with a
    // touch still held.
    game.touchDown(0, mapPoint(700, 261));
    game.frames(2);
    ASSERT_TRUE(g.isTouchDown());
    for (int i = 0; i < 4; ++i) {
        meetNextFriend(*this, g);
        game.seconds(1.1);
    }
    ASSERT_TRUE(endScreenShown());
    // The lift arrives when the level is already over. It still has to release the held touch, or
    // the new level would take no other.
    game.touchUp(0, mapPoint(700, 261));
    tapButton("buttons/endscreen_again_normal.png");
    ASSERT_FALSE(endScreenShown());
    EXPECT_TRUE(walkTo(400, 261, 5));
    // The lead duck starts at 246.2, so a place beyond 300 shows that it really walked towards
    // 400.
    EXPECT_GT(duckAt(0).x, 300);
}

} // namespace
