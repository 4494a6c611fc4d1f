// Playing a level: the counter, good and pink taps, misses, fingers, the time counter and the
// time-out, the touch order and the end of play at the target.
#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "harness/NodeQueries.h"
#include "mars/MarsTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace {

// Plays Mars levels through simulated touches and checks the counter label, sounds, play time,
// touch lock and end screen. Its two helpers step the game until something happens: nextMartian()
// waits up to 30 s for a good or pink martian and returns null if none comes, so callers check the
// pointer before tapping. reachTarget() taps one visible good martian per step until play is over;
// a failed assertion there leaves only the helper, not the calling test. Several tests forget or
// take earlier sounds first, so that a later check sees only the sounds of the tap in question.
class MarsPlay : public MarsTest {
  protected:
    GameMarsItem* nextMartian(bool good) {
        GameMarsItem* found = nullptr;
        // EXPECT is needed here because GoogleTest's fatal ASSERT macros work only in functions
        // returning void; after a failure the null pointer reaches the caller.
        EXPECT_TRUE(runUntil(
            [&] {
                auto shown = visibleMartians(good);
                found = shown.empty() ? nullptr : shown.front();
                return found != nullptr;
            },
            30));
        return found;
    }
    // Taps good martians until the level's target is reached.
    void reachTarget() {
        ASSERT_TRUE(runUntil(
            [this] {
                // Checked before tapping, so the step after the last needed tap ends the loop
                // without another touch.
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
    }
};

TEST_F(MarsPlay, goodTapsCountDownTheLabelAndSendTheHelmet) {
    startMars(640, 400);
    startLevel(1);
    EXPECT_EQ(counterLabel()->text(), "20 X");
    for (int tapped = 1; tapped <= 3; ++tapped) {
        GameMarsItem* martian = nextMartian(true);
        ASSERT_NE(martian, nullptr);
        tapMartian(*martian);
        EXPECT_FALSE(martian->isVisible());
        EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapCorrectSound});
        // Level 1 asks for 20 martians and the label shows how many are left, so three taps lead
        // from 19 to 17.
        EXPECT_EQ(counterLabel()->text(), std::to_string(20 - tapped) + " X");
    }
    auto helmets = game.findByFrame("martian_090109.png");
    // Three taps still leave exactly one sprite with the helmet frame, not one for each tap.
    ASSERT_EQ(helmets.size(), 1u);
    EXPECT_TRUE(helmets.front()->isVisible());
    // The helmet flies off and the ship takes it.
    engine::Sprite* ship = marsLayer().getShip();
    EXPECT_TRUE(runUntil([&] { return ship->frameName() == "04_ship0002.png"; }, 5));
}

TEST_F(MarsPlay, aPinkTapCostsTwentySecondsAndNeverTakesTheCountBelowZero) {
    startMars(640, 400);
    // Level 5 shows a pink martian third.
    startLevel(5);
    GameMarsItem* pink = nextMartian(false);
    ASSERT_NE(pink, nullptr);
    const std::string before = timeCounter()->frameName();
    EXPECT_EQ(before, "time1.png");
    const float playTime = marsLayer().getPlayTime();
    tapMartian(*pink);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kPinkSound});
    // The label still shows level 5's full target of 24: a pink tap costs time and leaves the
    // count at 0.
    EXPECT_EQ(counterLabel()->text(), "24 X");
    EXPECT_EQ(marsLayer().getTappedCount(), 0);
    EXPECT_FALSE(pink->isVisible());
    game.frames(1);
    // The two frame steps are ordinary play time that passes during the tap and the frame after
    // it, on top of the 20 s penalty.
    EXPECT_NEAR(marsLayer().getPlayTime(), playTime + 20 + 2 * GameHarness::kFrameStep, 1e-3);
    // The picture number is the whole seconds played: a play time of 1.5 s before the tap is cut
    // to 1 and gives time21.png.
    EXPECT_EQ(timeCounter()->frameName(),
              "time" + std::to_string(static_cast<int>(playTime) + 20) + ".png");
}

TEST_F(MarsPlay, aMissPlaysItsSoundAndShowsTheRingWhereTheFingerWent) {
    startMars(640, 400);
    startLevel(1);
    game.frames(1);
    // The sky over the middle of the landscape holds no martian.
    const engine::Vec2 sky{320, 390};
    game.tap(sky);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kMissSound});
    EXPECT_EQ(marsLayer().getTappedCount(), 0);
    engine::Sprite* ring = touchRing();
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->position(), sky);
    // The ring runs through 15 pictures at 24 a second, 0.625 s, plus a small margin; it is then
    // hidden but keeps its last frame.
    game.seconds(15.0 / 24 + 0.05);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(ring->frameName(), "touch0015.png");
}

TEST_F(MarsPlay, aSecondFingerIsIgnoredAndACancelledTouchFreesTheLock) {
    startMars(640, 400);
    startLevel(1);
    GameMarsItem* martian = nextMartian(true);
    ASSERT_NE(martian, nullptr);
    const engine::Rect box = worldBox(*martian);
    // The point lies 40 % in from the left edge and 48 % down from the top: in a box 100 by 100,
    // 40 across and 48 below the upper edge.
    const engine::Vec2 onMartian{box.minX() + box.size.width * 0.4F,
                                 box.maxY() - box.size.height * 0.48F};
    // Finger 0 touches open sky, which plays the miss sound and holds the touch lock, so finger 1
    // on the martian has no effect.
    game.touchDown(0, {320, 390});
    game.touchDown(1, onMartian);
    game.frames(1);
    EXPECT_TRUE(martian->getShowed()) << "the second finger counts for nothing";
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kMissSound});
    game.touchCancel(0, {320, 390});
    game.touchUp(1, onMartian);
    EXPECT_FALSE(marsLayer().isTouchActive());
    game.touchDown(2, onMartian);
    // The martian is counted although this touch is cancelled and not lifted, so a tap scores when
    // the finger goes down.
    game.touchCancel(2, onMartian);
    EXPECT_FALSE(marsLayer().isTouchActive());
    EXPECT_EQ(marsLayer().getTappedCount(), 1);
}

TEST_F(MarsPlay, theTimeCounterRunsDownAndTheLevelTimesOutAtSixtyTwoSeconds) {
    startMars(640, 400);
    startLevel(1);
    struct Check {
        double at;
        const char* picture;
    };
    double now = 0;
    for (const Check& check :
         {Check{0.5, "time1.png"}, Check{1.9, "time1.png"}, Check{2.1, "time2.png"},
          Check{30.5, "time30.png"}, Check{61.5, "time61.png"}}) {
        // Waits only for the difference to the previous check, since the times count from the
        // start of the level: 0.5 s, then 1.4 s, then 0.2 s and so on.
        game.seconds(check.at - now);
        now = check.at;
        EXPECT_EQ(timeCounter()->frameName(), check.picture) << check.at;
    }
    EXPECT_TRUE(runUntil([this] { return marsLayer().getPlayTime() >= 62; }, 1));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTimeOutSound});
    EXPECT_EQ(timeCounter()->frameName(), "time61.png");
    // 2.9 s without an end screen and 0.2 s more with one place it about 3 s after the time-out.
    game.seconds(2.9);
    EXPECT_FALSE(endScreenShown());
    game.seconds(0.2);
    EXPECT_TRUE(endScreenShown());
    EXPECT_TRUE(marsLayer().isGameOver());
    EXPECT_EQ(game.storedInt("Mars_level"), std::nullopt);
}

TEST_F(MarsPlay, tapsAfterTheTimeOutScoreNothingAndTheLostLevelStoresNothing) {
    startMars(640, 400);
    startLevel(1);
    GameMarsItem* good = marsLayer().getItems()->at(0);
    // Brings up the same martian for every tap instead of waiting for its turn, so 19 taps take
    // far less than the level's 62 s. The frame after show() lets the martian appear before it is
    // touched.
    const auto tapGood = [&] {
        good->show(0);
        game.frames(1);
        tapMartian(*good);
        game.frames(1);
    };
    // One short of the target of 20 ...
    for (int tap = 0; tap < 19; ++tap) {
        tapGood();
    }
    ASSERT_EQ(marsLayer().getTappedCount(), 19);
    // ... when the time runs out; the tap that would reach it comes too late.
    ASSERT_TRUE(runUntil([this] { return marsLayer().getPlayTime() >= 62; }, 62));
    forgetSounds();
    tapGood();
    EXPECT_EQ(marsLayer().getTappedCount(), 19);
    // The target of 20 less the 19 counted taps leaves 1, so the late tap changed neither the
    // count nor the label.
    EXPECT_EQ(counterLabel()->text(), "1 X");
    EXPECT_TRUE(takeEffects().empty());
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 3.5));
    EXPECT_EQ(game.storedInt("Mars_level"), std::nullopt);
}

TEST_F(MarsPlay, whereAGoodAndAPinkMartianOverlapTheGoodOneCounts) {
    startMars(640, 400);
    startLevel(1);
    const auto* items = marsLayer().getItems();
    GameMarsItem* good = items->at(0);
    // The last pink martian in the list stands at another position; move it onto the good one.
    GameMarsItem* pink = items->at(items->size() - 1);
    ASSERT_NE(pink->getId(), good->getId());
    pink->setPosition(good->position());
    pink->show(0);
    good->show(0);
    game.frames(1);
    // The tap is aimed at the pink martian, yet the good one at the same place takes it and the
    // pink one stays up.
    tapMartian(*pink);
    EXPECT_FALSE(good->getShowed());
    EXPECT_TRUE(pink->getShowed());
    EXPECT_EQ(marsLayer().getTappedCount(), 1);
}

TEST_F(MarsPlay, afterTheTargetMartiansStayUpAndTapsAreIgnoredUntilTheEndScreen) {
    startMars(640, 400);
    startLevel(12);
    reachTarget();
    EXPECT_EQ(counterLabel()->text(), "0 X");
    forgetSounds();
    // Martians keep appearing after the target is reached, so there is still one to tap; it must
    // stay up, make no sound and leave the count at 31.
    GameMarsItem* martian = nextMartian(true);
    ASSERT_NE(martian, nullptr);
    tapMartian(*martian);
    EXPECT_TRUE(martian->getShowed());
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(marsLayer().getTappedCount(), 31);
    // The ship takes the last helmet, the hero jumps in, the ship leaves: about 7.6 s.
    EXPECT_TRUE(runUntil([this] { return endScreenShown(); }, 10));
    EXPECT_EQ(game.storedInt("Mars_level"), std::nullopt) << "nothing is stored after level 12";
}

} // namespace
