// Playing an ice floe level: the touch rules, correct and wrong taps, the feedback steps, the
// ends of a level and leaving it.
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/Penguin.h"
#include "harness/NodeQueries.h"
#include "host/RunJava.h"
#include "ice/IceTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <optional>
#include <string>

namespace {

using IcePlay = IceTest;

// Drives the ice floe game with simulated fingers and the back key, and checks what a player sees
// and hears: floe and penguin frames, number labels, feedback words, rewards, the end screen and
// the stored level. A test starts the game and then a level before it touches a floe, since floes
// and labels are looked up in the running scene. takeEffects() hands over the sounds gathered
// since the last take, so checking that a touch was ignored needs the earlier sounds taken or
// forgotten first. Touches too close together are dropped, so taps are spaced by kBetweenTaps.
const std::vector<std::string> kNone;

// A point of open water on level 1, clear of every floe's hit area.
const engine::Vec2 kOpenWater{640, 60};

TEST_F(IcePlay, ACorrectTapLiftsTheFloeDropsItsNumberAndCheersThePenguins) {
    startIce();
    startLevel(1);
    // Copied before the tap, because the tap moves the label and the old place could not be read
    // afterwards.
    const engine::Vec2 numberBefore = numberLabels()[0]->position();
    game.tap(floeCentre(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
    EXPECT_TRUE(floe(0)->getDisabled());
    EXPECT_EQ(numberLabels()[0]->position(), (engine::Vec2{numberBefore.x, numberBefore.y - 6}));
    EXPECT_TRUE(numberLabels()[0]->isVisible());
    game.frames(2);
    // Frames 113 to 130 belong to a correct answer; the tests below expect 49 to 77 for an idle
    // floe and 79 to 111 for a pressed one.
    EXPECT_TRUE(isFloeFrame(floe(0)->frameName(), "anim_CS6", 113, 130)) << floe(0)->frameName();
    EXPECT_EQ(penguins()[0]->frameName(), "penguin1_116.png");
    EXPECT_EQ(penguins()[1]->frameName(), "penguin2_114.png");
    // Answered floes are no longer hit: tapping it again does nothing.
    game.seconds(kBetweenTaps);
    tapFloe(0);
    EXPECT_EQ(takeEffects(), kNone);
}

// The dog looks out of the top-left corner: no back button over it, at any screen.
TEST_F(IcePlay, TheCornerBackButtonNeverShows) {
    startIce();
    // Looked up afresh at both uses, so no pointer is kept across the change from one level to the
    // next.
    const auto corner = [this] { return game.findByFile("buttons/back_button_normal.png"); };
    ASSERT_EQ(corner().size(), 1u);
    startLevel(1);
    EXPECT_FALSE(isShown(*corner().at(0)));
    game.back();
    layer().onLevelSelect(2);
    game.frames(1);
    EXPECT_FALSE(isShown(*corner().at(0)));
}

// Floe 1 carries the second number, so it is wrong while floe 0 is unanswered. That one tap ends
// the level: the floe starts to sink and loses its number, floe 0 keeps its own, and all floes are
// disabled.
TEST_F(IcePlay, TappingTwoFirstLosesAtOnce) {
    startIce();
    startLevel(1);
    tapFloe(1);
    EXPECT_EQ(takeEffects(), (std::vector<std::string>{kSinkSound, kLostSound}));
    EXPECT_TRUE(isFloeFrame(floe(1)->frameName(), "anim_CS5", 264, 310)) << floe(1)->frameName();
    EXPECT_FALSE(numberLabels()[1]->isVisible());
    EXPECT_TRUE(numberLabels()[0]->isVisible());
    const int sadFrame = frameNumber(penguins()[0]->frameName(), "penguin1_");
    EXPECT_TRUE(sadFrame >= 81 && sadFrame <= 114) << sadFrame;
    for (IceFloe* each : levelFloes()) {
        EXPECT_TRUE(each->getDisabled());
    }
    // Nothing can be tapped while the level ends.
    tapFloe(0);
    EXPECT_EQ(takeEffects(), kNone);
    // Only an upper limit is checked: the two tapFloe() calls above have already used about 0.7 s
    // of the wait for the end screen.
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 3.1));
    EXPECT_FALSE(nextButtonShown());
    EXPECT_EQ(game.storedInt("Ice_level"), std::nullopt);
}

TEST_F(IcePlay, AfterAWrongTapTheAnsweredFloesSinkAndLoseTheirNumbers) {
    startIce();
    startLevel(1);
    tapInOrder(3);
    tapFloe(5);
    // The sinking frames 264 to 310 are 47 pictures, about 1.96 s at 24 a second; the extra 0.6 s
    // gives the floe time to become fully transparent.
    game.seconds(47.0 / 24 + 0.6);
    const auto floes = levelFloes();
    const auto numbers = numberLabels();
    for (int i = 0; i < 10; ++i) {
        // Floe 3 was due, so floe 5 is the wrong tap. It is marked by getCorrect() like floes 0 to
        // 2, so that flag means a floe has been answered, not that the answer was right.
        const bool answered = i < 3 || i == 5;
        EXPECT_EQ(floes[i]->getCorrect(), answered) << i;
        EXPECT_EQ(numbers[i]->isVisible(), !answered) << i;
        EXPECT_EQ(floes[i]->opacity(), answered ? 0 : 255) << i;
    }
}

TEST_F(IcePlay, AReleaseAnywhereCountsButCrossingAnotherFloeCancels) {
    startIce();
    startLevel(1);
    // Down on floe 0, over floe 1, up on open water: cancelled, floe 0 idles again.
    game.touchDown(0, floeCentre(0));
    game.frames(1);
    game.touchMove(0, floeCentre(1));
    game.frames(1);
    game.touchUp(0, kOpenWater);
    // Keeps the next touch outside the minimum spacing, so the second half cannot fail merely
    // because its touch came too early.
    game.seconds(kBetweenTaps);
    EXPECT_EQ(takeEffects(), kNone);
    EXPECT_FALSE(floe(0)->getCorrect());
    EXPECT_TRUE(isFloeFrame(floe(0)->frameName(), "anim_CS6", 49, 77)) << floe(0)->frameName();

    // Down on floe 0, away over open water, up far away: a tap of floe 0.
    game.touchDown(0, floeCentre(0));
    game.frames(1);
    EXPECT_TRUE(isFloeFrame(floe(0)->frameName(), "anim_CS6", 79, 111)) << floe(0)->frameName();
    game.touchMove(0, kOpenWater);
    game.frames(1);
    // The release is near the corner of the 1280 by 800 window, far from floe 0, so the place of
    // the release is not compared with the floe.
    game.touchUp(0, {1270, 10});
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
    EXPECT_TRUE(floe(0)->getCorrect());
}

TEST_F(IcePlay, TouchesBeginAtLeastThreeTenthsOfASecondApart) {
    struct Case {
        const char* what;
        double wait; // after the first accepted tap
        bool counts;
    };
    // The added one and a half frames keep the second case clear of the 0.3 s limit despite
    // whole-frame steps. One frame short of 5 s, a clock that restarts every 5 s reads almost the
    // same as at the first tap, so comparing two readings alone would refuse a touch that must
    // count.
    const Case cases[] = {
        {"0.2 s later", 0.2, false},
        {"0.3 s later", 0.3 + 1.5 * GameHarness::kFrameStep, true},
        // The fish clock restarts every 5 s: a touch one clock round later still counts.
        {"5 s later", 5.0 - GameHarness::kFrameStep, true},
        {"10 s later", 10.0 - 2 * GameHarness::kFrameStep, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts over for each case, so answered floes and earlier touches do not carry into the
        // next one.
        startIce();
        startLevel(1);
        game.seconds(1);
        game.tap(floeCentre(0));
        forgetSounds();
        // The second finger comes down `wait` seconds after the first.
        game.seconds(c.wait - GameHarness::kFrameStep);
        // Floe 1 is due after floe 0, so an accepted touch gives the tap sound and a refused one
        // gives silence.
        game.tap(floeCentre(1));
        EXPECT_EQ(takeEffects(), c.counts ? std::vector<std::string>{kTapSound} : kNone);
    }
}

TEST_F(IcePlay, ACancelledTouchOrASecondFingerNeverLocksTheGame) {
    startIce();
    startLevel(1);
    game.touchDown(0, floeCentre(0));
    game.frames(1);
    game.touchCancel(0, floeCentre(0));
    game.seconds(kBetweenTaps);
    EXPECT_TRUE(isFloeFrame(floe(0)->frameName(), "anim_CS6", 49, 77)) << floe(0)->frameName();
    EXPECT_EQ(takeEffects(), kNone);

    // A second finger neither taps nor ends the first one's touch.
    game.touchDown(0, floeCentre(0));
    game.frames(1);
    // Finger 1 goes down and up on floe 1 while finger 0 is still held on floe 0. Neither event
    // may make a sound, and the later release of finger 0 must still answer floe 0.
    game.touchDown(1, floeCentre(1));
    game.frames(1);
    game.touchUp(1, floeCentre(1));
    EXPECT_EQ(takeEffects(), kNone);
    game.touchUp(0, floeCentre(0));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
    game.seconds(kBetweenTaps);
    // Floe 1 answers now, which shows that the ignored finger neither used it up nor left the
    // touch lock closed.
    tapFloe(1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
}

TEST_F(IcePlay, LevelOneFeedbackAdvancesAfterThreeSixEightAndTen) {
    struct Step {
        int taps;
        const char* word;
        engine::Vec2 wordAt;
        int reward; // 0 to 2: a star; 3: the head
    };
    const Step steps[] = {
        {3, "text1.png", {831, 764}, 0},
        {6, "text2.png", {812, 764}, 1},
        {8, "text3.png", {796, 764}, 2},
        {10, "text4.png", {761, 764}, 3},
    };
    startIce();
    startLevel(1);
    int tapped = 0;
    // The hidden word sprite already holds text4.png when the level starts, so the first two taps
    // must change neither its frame nor its visibility.
    std::string shownWord = "text4.png";
    bool wordShown = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.word);
        // Between the thresholds the word stays as it was.
        while (tapped < step.taps - 1) {
            // tapped is both the number of taps so far and the index of the next floe. For the
            // step at 3, floes 0 and 1 are tapped here and floe 2 below makes the third tap.
            tapFloe(tapped++);
            EXPECT_EQ(feedbackWord()->frameName(), shownWord);
            EXPECT_EQ(feedbackWord()->isVisible(), wordShown);
        }
        forgetSounds();
        tapFloe(tapped++);
        engine::Sprite* word = feedbackWord();
        EXPECT_EQ(word->frameName(), step.word);
        EXPECT_TRUE(word->isVisible());
        EXPECT_EQ(word->position(), step.wordAt);
        shownWord = step.word;
        wordShown = true;
        // The first three steps each show one star by its index; index 3 would be past the stars,
        // so the last step takes the head instead.
        engine::Sprite* reward = step.reward < 3 ? rewardStars().at(step.reward) : head();
        EXPECT_TRUE(reward->isVisible());
        // The pop-in has ended at full size.
        game.seconds(0.6);
        EXPECT_FLOAT_EQ(reward->scale(), 1);
        if (step.reward == 3) {
            EXPECT_EQ(takeEffects(), (std::vector<std::string>{kTapSound, kAllOkSound}));
        } else {
            EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
        }
    }
    // The tenth number passes the level five seconds after it was tapped.
    EXPECT_FALSE(endScreenShown());
    // tapFloe() used 0.35 s and the pop-in 0.6 s, so this waits 3.95 s and stops 4.9 s after the
    // tenth tap. The end screen must then come within the next 0.3 s.
    game.seconds(5 - 0.6 - kBetweenTaps - 0.1);
    EXPECT_FALSE(endScreenShown());
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 0.3));
    EXPECT_TRUE(nextButtonShown());
    EXPECT_EQ(game.storedInt("Ice_level"), 2);
}

TEST_F(IcePlay, RewardsFollowTheWindowsScale) {
    // sx 0.8, sy 0.96, smin 0.8.
    startIce(1024, 768);
    startLevel(1);
    tapInOrder(3);
    // Lets the pop-in finish; read earlier, the star's scale could still be growing.
    game.seconds(0.6);
    engine::Sprite* star = rewardStars().at(0);
    // Places stretch by axis while the size uses the smaller factor: 834 and 624 become 667.2 and
    // 599.04, but the star is scaled by 0.8 both ways.
    EXPECT_NEAR(star->position().x, 834 * 0.8, 1e-3);
    EXPECT_NEAR(star->position().y, 624 * 0.96, 1e-3);
    EXPECT_FLOAT_EQ(star->scale(), 0.8f);
    EXPECT_NEAR(feedbackWord()->position().x, 831 * 0.8, 1e-3);
    EXPECT_NEAR(feedbackWord()->position().y, 764 * 0.96, 1e-3);
}

TEST_F(IcePlay, NextAfterLevelTwelveStartsLevelOne) {
    startIce();
    startLevel(12);
    tapInOrder(21);
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 5.1));
    EXPECT_TRUE(nextButtonShown());
    // Nothing is stored after the last level.
    EXPECT_EQ(game.storedInt("Ice_level"), std::nullopt);
    tapButton("buttons/endscreen_next_normal.png");
    EXPECT_FALSE(endScreenShown());
    // 14 floes with 10 numbers are level 1's layout; level 12 has 21 numbers, so a replay of it
    // would fail here.
    EXPECT_EQ(levelFloes().size(), 14u);
    EXPECT_EQ(numberLabels().size(), 10u);
}

TEST_F(IcePlay, PassingAnEarlyLevelNeverLowersTheProgress) {
    startIce();
    // Level 3 alone would advance the progress to 4, so the 9 must survive the pass.
    RunJava::setIntJNI("Ice_level", 9);
    startLevel(3);
    tapInOrder(12);
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 5.1));
    EXPECT_EQ(game.storedInt("Ice_level"), 9);
}

TEST_F(IcePlay, TheBackKeyCancelsAPendingEnd) {
    struct Case {
        const char* what;
        int correctTaps;
        bool thenWrong;
        // A won level is stored at once, so the back key during the wait loses nothing.
        int storedAfter;
    };
    const Case cases[] = {{"passed", 10, false, 2}, {"lost", 2, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startIce();
        RunJava::setIntJNI("Ice_level", 1);
        startLevel(1);
        tapInOrder(c.correctTaps);
        if (c.thenWrong) {
            // After floes 0 and 1 this taps floe 3 and skips floe 2, which is due, so the level is
            // lost.
            tapFloe(c.correctTaps + 1);
        }
        game.back();
        game.frames(1);
        EXPECT_TRUE(levelSelectionShown());
        // Six seconds outlast the wait after a pass and the one after a loss, so an end that was
        // still pending would show up here.
        game.seconds(6);
        EXPECT_FALSE(endScreenShown());
        EXPECT_TRUE(levelSelectionShown());
        EXPECT_FALSE(game.hasEnded());
        EXPECT_EQ(game.storedInt("Ice_level"), c.storedAfter);
    }
}

TEST_F(IcePlay, AFingerHeldWhileTheLevelIsLeftTapsNothingInTheNextLevel) {
    startIce();
    startLevel(1);
    game.touchDown(0, floeCentre(0));
    game.frames(1);
    game.back();
    game.frames(1);
    iceLayer().onLevelSelect(2);
    game.frames(1);
    forgetSounds();
    // floeCentre(0) now gives level 2's floe 0, so the finger lifts over a floe of the new level
    // that it never went down on.
    game.touchUp(0, floeCentre(0));
    EXPECT_EQ(takeEffects(), kNone);
    EXPECT_FALSE(floe(0)->getCorrect());
    game.seconds(kBetweenTaps);
    tapFloe(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
}

TEST_F(IcePlay, TheEndScreensButtonsLeadBackAgainAndOn) {
    startIce();
    startLevel(4);
    game.tap(floeCentre(2));
    // Zero stands for no handle found; the assertion after the loop stops the test in that case,
    // since the later search for a stopEffect call needs the real handle.
    unsigned lostSound = 0;
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect" && entry.path == kLostSound) {
            lostSound = entry.handle;
        }
    }
    ASSERT_NE(lostSound, 0u);
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 3.1));
    tapButton("buttons/endscreen_again_normal.png");
    EXPECT_FALSE(endScreenShown());
    // Playing again silences the lost-level sound.
    bool stopped = false;
    for (const auto& entry : game.takeAudioJournal()) {
        stopped = stopped || (entry.call == "stopEffect" && entry.handle == lostSound);
    }
    EXPECT_TRUE(stopped);
    game.seconds(kBetweenTaps);
    EXPECT_EQ(levelFloes().size(), 17u);
    forgetSounds();
    tapFloe(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kTapSound});
    // Only floe 0 is answered in the replayed level, so floe 5 is out of turn and loses it again.
    tapFloe(5);
    ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 3.1));
    tapButton("buttons/endscreen_back_normal.png");
    EXPECT_TRUE(levelSelectionShown());
}

} // namespace

namespace {

using IceLeaving = IceTest;

TEST_F(IceLeaving, LeavingTheSceneStopsTheTimersAndSounds) {
    startIce();
    startLevel(1);
    // The level end is pending and both fish are about to jump when the scene is replaced.
    tapInOrder(10);
    game.runScene(engine::Scene::create());
    bool musicStopped = false;
    bool effectsStopped = false;
    for (const auto& entry : game.takeAudioJournal()) {
        musicStopped = musicStopped || entry.call == "stopMusic";
        effectsStopped = effectsStopped || entry.call == "stopAllEffects";
    }
    EXPECT_TRUE(musicStopped);
    EXPECT_TRUE(effectsStopped);
    // Runs past the five seconds after which the passed level would have ended, with the layer
    // already gone from the running scene.
    game.seconds(6);
    EXPECT_TRUE(findAll<GameIce>(game.runningScene()).empty());
}

TEST_F(IceLeaving, AfterClearingItsPicturesTheLayerTakesNoTouches) {
    startIce();
    startLevel(1);
    // Read before the pictures are cleared, as no floe is left to ask for its place afterwards.
    const engine::Vec2 firstFloe = floeCentre(0);
    iceLayer().clearTextures();
    game.frames(1);
    forgetSounds();
    game.tap(firstFloe);
    game.seconds(6);
    EXPECT_EQ(takeEffects(), kNone);
    EXPECT_TRUE(levelFloes().empty());
    // With the pictures cleared, the back key ends the game; during a level it leads to the level
    // selection instead.
    game.back();
    EXPECT_TRUE(game.hasEnded());
}

} // namespace
