// The end screen's content thumbnails with the desktop host, whose middle thumbnail is a game.
// Other content is reached through the parental gate (ParentalGateTest has its rules).
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/ParentalGate.h"

#include <algorithm>

namespace {

class Thumbnails : public ScreensFixture, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        startGame(12);
        playLevel(1);
        game->levelPassed();
        (void)harness.takeHostCalls();
    }
};

TEST_P(Thumbnails, OtherContentReleasesThePicturesBeforeTheHostLeaves) {
    const int tag = button(game->endScreen, GetParam())->tag();
    std::vector<std::string> callsBeforeClearing;
    int clearings = 0;
    game->beforeClearTextures = [&] {
        ++clearings;
        callsBeforeClearing = harness.takeHostCalls();
    };
    harness.tapNode(*button(game->endScreen, GetParam()));
    harness.frames(1);
    EXPECT_EQ(clearings, 0);
    (void)harness.takeAudioJournal();
    holdGateButton(ParentalGate::kHoldSeconds);

    EXPECT_EQ(clearings, 1);
    // The gate's hint and then every effect stop; the music plays on while the host opens the
    // content.
    std::vector<std::string> soundStops;
    for (const auto& entry : harness.takeAudioJournal()) {
        if (entry.call.starts_with("stop")) {
            soundStops.push_back(entry.call);
        }
    }
    EXPECT_EQ(soundStops, (std::vector<std::string>{"stopEffect", "stopAllEffects"}));
    EXPECT_TRUE(std::none_of(callsBeforeClearing.begin(), callsBeforeClearing.end(),
                             [](const std::string& call) { return call.starts_with("goTo"); }));
    EXPECT_EQ(hostCallsStartingWith("goToOtherActivity"),
              (std::vector<std::string>{"goToOtherActivity " + std::to_string(tag)}));
    EXPECT_EQ(game->childrenCount(), 0u);
    EXPECT_EQ(harness.engine().spriteFrameCache().size(), 0u);
    EXPECT_EQ(harness.engine().textureCache().size(), 0u);

    // The emptied game shows no screen, so the back key ends the application.
    harness.frames(2);
    harness.back();
    EXPECT_TRUE(harness.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, Thumbnails,
                         testing::Values("thumbs/left_item.png", "thumbs/right_item.png"),
                         [](const auto& info) { return info.index == 0 ? "left" : "right"; });

// The test game has the index 1 while the host names no game (0): the middle picture shows
// game 3, and game 3 is what starts.
TEST_F(Thumbnails, AMiddleGameStartsThroughANewLoadingScreen) {
    int clearings = 0;
    game->beforeClearTextures = [&] { ++clearings; };
    harness.tapNode(*button(game->endScreen, "thumbs/game_3.png"));
    EXPECT_EQ(harness.takeHostCalls(),
              (std::vector<std::string>{"isGame", "getGameId", "setGameId 3"}));
    EXPECT_EQ(clearings, 0);

    harness.frames(1);
    EXPECT_EQ(harness.findByClass("HelloWorld").size(), 1u);
    EXPECT_EQ(harness.countLogLines("TestGame::onExitTransitionStarted"), 1u);
    EXPECT_EQ(harness.engine().spriteFrameCache().size(), 0u);
    EXPECT_EQ(harness.takeHostCalls().front(), "getSelectedGame");
}

TEST_F(ScreensFixture, AThumbnailNameTooLongForTheBufferIsCutShort) {
    startGame(12);
    engine::MenuItem* item = game->endScreen->getMenuItem(std::string(300, 'n').c_str(), 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->normalImage()->fileName(), "thumbs/" + std::string(120, 'n'));
    EXPECT_EQ(item->pressedImage()->fileName(), item->normalImage()->fileName());
}

} // namespace
