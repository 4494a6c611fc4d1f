// The parental gate before other content: a side thumbnail opens it, only a full hold of its
// button asks the host to leave, and anything else returns to the end screen - at every window
// shape.
#include "screens/ParentalGate.h"

#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/ParentalGateButton.h"

#include <algorithm>
#include <functional>

namespace {

// Every test here runs once per window in the suite below, starting on the end screen of a game
// just passed at level 1. The tests watch two signs of leaving: a "goTo" host call and the count
// in clearings.
class Gate : public ScreensFixture, public testing::WithParamInterface<Window> {
  protected:
    void SetUp() override {
        startGame(12, std::nullopt, GetParam().width, GetParam().height);
        playLevel(1);
        game->levelPassed();
        // The hook runs when the game is about to release its pictures, so a count still at 0
        // shows that leaving has not begun.
        game->beforeClearTextures = [this] { ++clearings; };
    }

    // Both journals are drained first, so what a test reads afterwards comes from this tap or
    // later.
    void openGate(const char* thumbnail = "thumbs/right_item.png") {
        (void)harness.takeHostCalls();
        (void)harness.takeAudioJournal();
        harness.tapNode(*button(game->endScreen, thumbnail));
        harness.frames(1);
    }

    // Nothing has reached the host or released the game's pictures.
    void expectStillHere() {
        // Reading the host calls also uses them up, so a later check sees only newer ones.
        EXPECT_TRUE(hostCallsStartingWith("goTo").empty());
        EXPECT_EQ(clearings, 0);
        EXPECT_TRUE(isShown(*game->endScreen));
        EXPECT_FALSE(harness.hasEnded());
    }

    // The gate has closed and the end screen answers its buttons again.
    void expectBackOnTheEndScreen() {
        EXPECT_EQ(gate(), nullptr);
        // This has to come before the tap on again, which starts play.
        expectStillHere();
        harness.tapNode(*endAgainButton());
        harness.frames(1);
        EXPECT_TRUE(game->isPlaying());
    }

    int clearings = 0;
};

TEST_P(Gate, ASideThumbnailOpensTheGateAndSpeaksTheHint) {
    openGate();
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(harness.findByClass("ParentalGate").size(), 1u);
    EXPECT_EQ(harness.findByClass("ParentalGateButton").size(), 1u);
    const auto played = harness.takeAudioJournal();
    // A search, not a comparison of the whole journal, so other sounds from the tap are allowed.
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& entry) {
        return entry.call == "playEffect" && entry.path == "sounds/gate_hint.mp3";
    }));
    // The button sits whole on the drawing area, at the middle of the screen.
    const engine::Rect box = worldBox(*gate()->button());
    const engine::Size area = harness.engine().director().winSize();
    EXPECT_NEAR(box.origin.x + box.size.width / 2, area.width / 2, 0.5);
    EXPECT_NEAR(box.origin.y + box.size.height / 2, area.height / 2, 0.5);
    EXPECT_GE(box.origin.y, 0);
    EXPECT_LE(box.origin.y + box.size.height, area.height);
    expectStillHere();
}

TEST_P(Gate, OnlyAFullHoldAsksTheHostToOpenTheContent) {
    openGate();
    // The last argument leaves finger 1 down, so the hold stops 0.1 seconds short and can go on
    // below.
    holdGateButton(ParentalGate::kHoldSeconds - 0.1, 1, false);
    ASSERT_NE(gate(), nullptr);
    EXPECT_GT(gate()->button()->shownProgress(), 0.9f);
    expectStillHere();

    // The same finger stays down: 0.1 seconds missing plus 0.2 more ends 0.1 past the full hold.
    harness.seconds(0.2);
    harness.touchUp(1, {0, 0});
    EXPECT_EQ(clearings, 1);
    // The 2 is the tag of the right thumbnail, which openGate taps by default.
    EXPECT_EQ(hostCallsStartingWith("goTo"), (std::vector<std::string>{"goToOtherActivity 2"}));
    EXPECT_EQ(game->childrenCount(), 0u);
}

TEST_P(Gate, AnyOtherTouchOrTheBackKeyReturnsToTheEndScreen) {
    const engine::Size area = harness.engine().director().winSize();
    const struct {
        const char* what;
        // The actions run only once the gate is open, so positions such as the back button's are
        // looked up at that moment.
        std::function<void()> act;
    } closings[] = {
        {"a touch beside the button", [&] { harness.tap(area.width / 10, area.height / 2); }},
        {"a touch where the back button lies", [&] { harness.tap(worldCentre(*endBackButton())); }},
        {"the back key", [&] { harness.back(); }},
        {"a second finger while the first holds",
         [&] {
             holdGateButton(1, 1, false);
             harness.touchDown(2, {area.width / 10, area.height / 10});
             // By now finger 1 has been down for a full hold plus one second. Had the second
             // finger not ended the hold, the content would have opened and expectStillHere would
             // fail.
             harness.seconds(ParentalGate::kHoldSeconds);
             harness.touchUp(2, {area.width / 10, area.height / 10});
             harness.touchUp(1, {0, 0});
         }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.what);
        // The previous turn ended with a tap on again and left the game playing, so the end screen
        // has to be brought back before the gate can be opened.
        game->levelPassed();
        openGate();
        ASSERT_NE(gate(), nullptr);
        closing.act();
        harness.frames(1);
        expectBackOnTheEndScreen();
    }
}

TEST_P(Gate, AnEarlyLiftEmptiesTheRingAndTheGateWaits) {
    openGate();
    // Many short presses, as a child would make, never add up to a pass.
    for (int press = 0; press < 6; ++press) {
        // Each press is 0.8 of a hold and the six make 4.8, so progress kept between presses would
        // pass on the second one, at 1.6.
        holdGateButton(ParentalGate::kHoldSeconds * 0.8);
        ASSERT_NE(gate(), nullptr);
        EXPECT_EQ(gate()->button()->shownProgress(), 0.0f);
    }
    // A finger that slides off the button lets go of the hold too.
    const engine::Vec2 centre = worldCentre(*gate()->button());
    harness.touchDown(1, centre);
    harness.seconds(1);
    // One whole button height up from the centre is half a height beyond the upper edge.
    harness.touchMove(1, centre + engine::Vec2{0, worldBox(*gate()->button()).size.height});
    harness.seconds(ParentalGate::kHoldSeconds);
    // The finger lifts back over the button, which must not revive the hold it lost.
    harness.touchUp(1, centre);
    ASSERT_NE(gate(), nullptr);
    expectStillHere();

    // The failed attempts leave nothing behind: one fresh full hold still passes.
    holdGateButton(ParentalGate::kHoldSeconds);
    EXPECT_EQ(hostCallsStartingWith("goTo"), (std::vector<std::string>{"goToOtherActivity 2"}));
}

TEST_P(Gate, TheMiddleGameStaysOneTap) {
    openGate("thumbs/game_3.png");
    EXPECT_EQ(harness.findByClass("ParentalGate").size(), 0u);
    EXPECT_EQ(harness.findByClass("HelloWorld").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, Gate,
                         testing::Values(Window{1280, 800}, Window{2048, 1536}, Window{800, 1280},
                                         Window{3200, 1000}),
                         [](const auto& info) {
                             // Gives names such as 800x1280, since a test name may not hold spaces
                             // or punctuation.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
