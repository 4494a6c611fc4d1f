// The end of a coin game: the completing drop, the finale of the five stories, the end screen
// and a new game from it.
#include "coins/CoinTestSupport.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/NodeQueries.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Effects = std::vector<std::string>;

class CoinFinale : public CoinTest {
  protected:
    void SetUp() override {
        startCoins();
        play();
        // Row 2 is one ring of five: three swaps place one picture each, the fourth two.
        arrangeRow(2);
        for (int placed = 1; placed <= 3; ++placed) {
            int misplaced = 0;
            while (placeOf(misplaced) == misplaced) {
                ++misplaced;
            }
            dragToPlace(misplaced, misplaced);
            ASSERT_EQ(coinLayer().homeCount(), placed);
        }
        game.seconds(1);
        forgetSounds();
    }
    // The last swap: the two misplaced pictures trade places.
    void completeThePuzzle() {
        int misplaced = 0;
        while (placeOf(misplaced) == misplaced) {
            ++misplaced;
        }
        dragToPlace(misplaced, misplaced);
    }
    [[nodiscard]] bool buttonShown(const std::string& normalPicture) const {
        for (engine::Sprite* picture : game.findByFile(normalPicture)) {
            if (isShown(*picture)) {
                return true;
            }
        }
        return false;
    }
    // The effects heard until the end screen shows (at most `seconds`).
    Effects listenUntilTheEndScreen(double seconds) {
        Effects heard;
        runUntil(
            [&] {
                for (std::string& effect : takeEffects()) {
                    heard.push_back(std::move(effect));
                }
                return endScreenShown();
            },
            seconds);
        return heard;
    }
};

TEST_F(CoinFinale, theCompletingDropCountsToFiveShowsTheHeadAndStartsWithPictureFour) {
    completeThePuzzle();
    EXPECT_EQ(coinLayer().homeCount(), 5);
    // One correct sound for the fourth placement, none for the fifth.
    EXPECT_EQ(takeEffects(), (Effects{kCorrectSound, storySound(4)}));
    engine::Sprite* word = game.findByFrame("PERFEKT.png").at(0);
    EXPECT_TRUE(isShown(*word));
    EXPECT_EQ(word->position(), coinLayer().letterboxPoint(400, 387));
    EXPECT_TRUE(isShown(*game.findByFrame("head.png").at(0)));
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_FALSE(item(i).movable);
        EXPECT_TRUE(item(i).clouds->isVisible());
        EXPECT_EQ(item(i).frameName(), "coin" + std::to_string(i + 1) + "_1.png");
    }
    game.seconds(1);
    EXPECT_EQ(item(3).frameName(), "coin4_13.png");
    EXPECT_EQ(item(0).frameName(), "coin1_1.png");
}

TEST_F(CoinFinale, theStoriesPlayInOrderThenTheEndScreenWithBackAndAgainStartsAFreshGame) {
    completeThePuzzle();
    const Effects heard = listenUntilTheEndScreen(30);
    EXPECT_EQ(heard, (Effects{kCorrectSound, storySound(4), storySound(2), storySound(5),
                              storySound(1), storySound(3), kSuccessSound}));
    ASSERT_TRUE(endScreenShown());
    EXPECT_TRUE(buttonShown("buttons/endscreen_back_normal.png"));
    EXPECT_TRUE(buttonShown("buttons/endscreen_again_normal.png"));
    EXPECT_FALSE(buttonShown("buttons/endscreen_next_normal.png"));
    // Without a next level, yet a success: the frog cheers.
    EXPECT_TRUE(buttonShown("games_common/endscreen_hopper.png"));
    EXPECT_FALSE(buttonShown("games_common/endscreen_hopper_failed.png"));
    // The end screen stays, and the last story stays on its last frame.
    game.seconds(1);
    EXPECT_TRUE(endScreenShown());
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_EQ(item(2).frameName(), "coin3_49.png");

    tapButton("buttons/endscreen_again_normal.png");
    EXPECT_FALSE(endScreenShown());
    EXPECT_EQ(coinLayer().homeCount(), 0);
    EXPECT_NE(arrangementRow(), -1);
    for (int i = 0; i < kPictures; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(placeOf(i), i);
        EXPECT_TRUE(item(i).movable);
        const std::string file = "coins/frames/sframe" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(item(i).spriteFrame()->texture(), game.engine().textureCache().find(file));
    }
    EXPECT_FALSE(game.findByFrame("PERFEKT.png").at(0)->isVisible());
    EXPECT_FALSE(game.findByFrame("head.png").at(0)->isVisible());
    for (engine::Sprite* coin : game.findByFrame("coin.png")) {
        EXPECT_FALSE(coin->isVisible());
    }
    EXPECT_EQ(game.engine().audio().currentMusic(), "coins/sounds/Background_coins_loop.mp3");
    // The board takes touches again.
    forgetSounds();
    game.tap(worldCentre(item(1)));
    EXPECT_EQ(takeEffects(), Effects{storySound(2)});
}

TEST_F(CoinFinale, tapsDuringTheFinaleSkipAheadAndTheEndComesOnce) {
    completeThePuzzle();
    game.seconds(1);
    for (int i : {0, 1, 2, 4}) {
        game.tap(worldCentre(item(i)));
        game.frames(1);
    }
    // A finger holds a picture until the end screen is up, and beyond.
    game.touchDown(5, worldCentre(item(0)));
    const Effects heard = listenUntilTheEndScreen(30);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kSuccessSound), 1);
    ASSERT_TRUE(endScreenShown());
    // Stories still running after the end screen came add nothing.
    game.seconds(7);
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_TRUE(endScreenShown());

    // The new game does not inherit the held press: nothing is lifted without a new touch.
    tapButton("buttons/endscreen_again_normal.png");
    forgetSounds();
    const std::array<int, 5> before = arrangement();
    game.seconds(0.5);
    game.touchUp(5, worldCentre(item(0)));
    game.frames(1);
    EXPECT_EQ(takeEffects(), Effects{});
    EXPECT_EQ(arrangement(), before);
    EXPECT_FALSE(coinLayer().isTouchActive());
}

} // namespace
