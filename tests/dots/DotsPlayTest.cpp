// Playing a dot-to-dot level: the awaited dot, the touch test, correct and wrong touches, the
// joined lines, the end of a drawing and leaving a level.
#include "dots/DotsTestSupport.h"
#include "games/dots/GameDots.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

using DotsPlay = DotsTest;

const engine::Color3 kDarkBlue{9, 52, 110};
const engine::Color3 kLightBlue{121, 207, 226};
const engine::Color3 kWhite{255, 255, 255};
const engine::Color4 kLineBlack{0, 0, 0, 255};

void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

engine::Vec2 midpoint(const GameDots::Line& line) {
    return {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
}

TEST_F(DotsPlay, afterResetDotZeroBlinksUnderTheMarkedLetterA) {
    startDots();
    startLevel(1);

    EXPECT_EQ(dot(0)->frameName(), kAwaitedDot);
    EXPECT_EQ(dot(0)->opacity(), 255);
    EXPECT_EQ(dot(0)->numberOfRunningActions(), 1u);
    for (int i = 1; i < kDotCount; ++i) {
        EXPECT_EQ(dot(i)->frameName(), kPendingDot) << i;
        EXPECT_EQ(dot(i)->opacity(), 255) << i;
        EXPECT_EQ(bottomLetter(i)->color(), kDarkBlue) << i;
        EXPECT_TRUE(letterPicture(i)->isVisible()) << i;
    }
    engine::Label* a = bottomLetter(0);
    EXPECT_EQ(a->color(), kWhite);
    const engine::Rect box = a->boundingBox();
    EXPECT_EQ(letterMarker()->position(), (engine::Vec2{box.minX() + box.size.width / 2,
                                                        box.minY() + box.size.height / 2 + 4}));
    EXPECT_TRUE(dotsLayer().joinedLines().empty());

    // The blink: full for the first second, fading out in the next, back in the one after.
    game.seconds(0.5);
    EXPECT_EQ(dot(0)->opacity(), 255);
    game.seconds(1);
    EXPECT_NEAR(dot(0)->opacity(), 128, 8);
    game.seconds(0.5);
    EXPECT_LE(dot(0)->opacity(), 5);
    game.seconds(0.5);
    EXPECT_NEAR(dot(0)->opacity(), 128, 8);
}

TEST_F(DotsPlay, correctTouchesJoinDotsAndDrawLinesBetweenTheirCentres) {
    startDots();
    startLevel(1);
    const engine::Rect aBox = letterPicture(0)->boundingBox();
    const engine::Vec2 aCorner = letterPicture(0)->position();

    touchDot(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
    EXPECT_EQ(dot(0)->frameName(), kJoinedDot);
    EXPECT_EQ(dot(0)->opacity(), 0);
    EXPECT_EQ(dot(0)->numberOfRunningActions(), 0u);
    EXPECT_FALSE(letterPicture(0)->isVisible());
    EXPECT_EQ(dot(1)->frameName(), kAwaitedDot);
    EXPECT_EQ(bottomLetter(0)->color(), kLightBlue);
    EXPECT_EQ(bottomLetter(1)->color(), kWhite);
    EXPECT_TRUE(dotsLayer().joinedLines().empty());
    // The star bursts over where the letter picture was, then goes.
    engine::Sprite* burst = explosion();
    EXPECT_TRUE(burst->isVisible());
    EXPECT_EQ(burst->position(),
              (engine::Vec2{aCorner.x - aBox.size.width / 2, aCorner.y + aBox.size.height / 4}));
    game.seconds(0.6);
    EXPECT_EQ(burst->frameName(), "explo8.png");
    game.seconds(0.7);
    EXPECT_FALSE(burst->isVisible());

    const engine::Vec2 centre0 = worldCentre(*dot(0));
    const engine::Vec2 centre1 = worldCentre(*dot(1));
    const engine::Vec2 between{(centre0.x + centre1.x) / 2, (centre0.y + centre1.y) / 2};
    EXPECT_NE(pixelAt(between), kLineBlack);
    touchDot(1);
    game.frames(1);
    const auto lines = dotsLayer().joinedLines();
    ASSERT_EQ(lines.size(), 1u);
    expectNear(lines[0].from, centre0);
    expectNear(lines[0].to, centre1);
    EXPECT_EQ(pixelAt(between), kLineBlack);

    joinDots(5);
    EXPECT_EQ(dotsLayer().joinedLines().size(), 4u);
}

TEST_F(DotsPlay, hitAreaReachesTwentyPixelsLeftAndBelowAndSixtyRightAndAbove) {
    struct Case {
        const char* where;
        float dx; // from the box's left edge (negative) or right edge (positive)
        float dy; // from the box's bottom edge (negative) or top edge (positive)
        // What sounds: nothing, the correct sound, or the wrong one when the point lies only
        // in the hit area of dot 1, the next in index order.
        std::vector<std::string> effects;
    };
    struct Window {
        int width;
        int height;
        std::vector<Case> cases;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> correct{kCorrectSound};
    const std::vector<std::string> wrong{kWrongSound};
    const Window windows[] = {
        // On level 1, dot 1's hit area also covers the points 50 and 61 pixels right of dot 0:
        // the first dot in index order counts.
        {1280,
         800,
         {{"50 right", 50, 0, correct},
          {"61 right", 61, 0, wrong},
          {"19 left", -19, 0, correct},
          {"21 left", -21, 0, none},
          {"59 above", 0, 59, correct},
          {"61 above", 0, 61, none},
          {"19 below", 0, -19, correct},
          {"21 below", 0, -21, none}}},
        // The margins are window pixels: a twice as large window keeps them.
        {2560,
         1600,
         {{"50 right", 50, 0, correct},
          {"61 right", 61, 0, none},
          {"21 left", -21, 0, none},
          {"61 above", 0, 61, none},
          {"21 below", 0, -21, none}}},
    };
    for (const Window& window : windows) {
        startDots(window.width, window.height);
        for (const Case& c : window.cases) {
            SCOPED_TRACE(testing::Message()
                         << window.width << "x" << window.height << " " << c.where);
            startLevel(1);
            const engine::Rect box = worldBox(*dot(0));
            const float centreX = box.minX() + box.size.width / 2;
            const float centreY = box.minY() + box.size.height / 2;
            const float x = c.dx > 0 ? box.maxX() + c.dx : c.dx < 0 ? box.minX() + c.dx : centreX;
            const float y = c.dy > 0 ? box.maxY() + c.dy : c.dy < 0 ? box.minY() + c.dy : centreY;
            game.tap(x, y);
            EXPECT_EQ(takeEffects(), c.effects);
            EXPECT_EQ(dot(0)->frameName(), c.effects == correct ? kJoinedDot : kAwaitedDot);
        }
    }
}

TEST_F(DotsPlay, aJoinWithinTheStarBurstStartsItAfreshOverTheNewLetter) {
    startDots();
    startLevel(1);
    touchDot(0);
    game.seconds(0.6);
    const engine::Vec2 bCorner = letterPicture(1)->position();
    const engine::Size bSize = letterPicture(1)->boundingBox().size;
    touchDot(1);

    // The first burst would have ended 1.25 s after the first join; the second runs its own
    // 1.25 s from the start.
    engine::Sprite* burst = explosion();
    game.seconds(0.7);
    EXPECT_TRUE(burst->isVisible());
    EXPECT_EQ(burst->frameName(), "explo9.png");
    EXPECT_EQ(burst->position(),
              (engine::Vec2{bCorner.x - bSize.width / 2, bCorner.y + bSize.height / 4}));
    game.seconds(0.6);
    EXPECT_FALSE(burst->isVisible());
}

TEST_F(DotsPlay, joinedDotIsDeadAndPendingDotWarnsWhileTheAwaitedOneBlinksOn) {
    startDots();
    startLevel(1);
    touchDot(0);
    game.seconds(1.5);
    forgetSounds();

    touchDot(0);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(dot(1)->frameName(), kAwaitedDot);

    touchDot(5);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kWrongSound});
    EXPECT_EQ(dot(5)->frameName(), kPendingDot);
    EXPECT_EQ(dot(1)->frameName(), kAwaitedDot);
    // A wrong touch starts the blink afresh beside a pulse; the next one replaces both.
    EXPECT_EQ(dot(1)->numberOfRunningActions(), 2u);
    touchDot(7);
    EXPECT_EQ(dot(1)->numberOfRunningActions(), 2u);
    forgetSounds();
    // The correct touch ends them.
    ASSERT_TRUE(runUntil([this] { return dot(1)->opacity() > 0; }, 2));
    touchDot(1);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
    EXPECT_EQ(dot(1)->numberOfRunningActions(), 0u);
}

TEST_F(DotsPlay, aWrongTouchShakesTheTouchedDotAndPulsesTheAwaitedOneWithoutMovingTheHitAreas) {
    startDots();
    startLevel(1);
    game.seconds(0.5);
    const engine::Rect awaitedRest = worldBox(*dot(0));
    const engine::Rect touchedRest = worldBox(*dot(5));
    touchDot(5);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kWrongSound});
    game.frames(5);
    // The touched dot swings sideways; the awaited one swells about its centre.
    EXPECT_NE(dot(5)->position().x, touchedRest.minX());
    EXPECT_EQ(dot(5)->position().y, touchedRest.maxY());
    EXPECT_GT(dot(0)->scale(), 1.2f);
    expectNear(worldCentre(*dot(0)), {awaitedRest.minX() + awaitedRest.size.width / 2,
                                      awaitedRest.minY() + awaitedRest.size.height / 2});
    // Touches still count where the dots rest: 25 pixels left of the awaited dot lies in the
    // swollen dot's reach but not in its own.
    game.tap(awaitedRest.minX() - 25, awaitedRest.minY() + awaitedRest.size.height / 2);
    EXPECT_TRUE(takeEffects().empty());
    game.seconds(0.5);
    EXPECT_EQ(dot(5)->position(), (engine::Vec2{touchedRest.minX(), touchedRest.maxY()}));
    EXPECT_EQ(dot(0)->scale(), 1.0f);
    EXPECT_EQ(worldBox(*dot(0)), awaitedRest);
    touchDot(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
}

TEST_F(DotsPlay, manyWrongTouchesKeepOneBlinkOnePulseAndOneShake) {
    startDots();
    startLevel(1);
    for (int tap = 0; tap < 1000; ++tap) {
        touchDot(5);
    }
    EXPECT_EQ(dot(0)->numberOfRunningActions(), 2u);
    EXPECT_EQ(dot(5)->numberOfRunningActions(), 1u);
    game.seconds(1);
    EXPECT_EQ(dot(0)->numberOfRunningActions(), 1u) << "the blink alone runs on";
    EXPECT_EQ(dot(5)->numberOfRunningActions(), 0u);
}

TEST_F(DotsPlay, onlyTheFirstFingerOfAGestureCounts) {
    startDots();
    startLevel(1);
    const engine::Vec2 emptyWater{100, 400};
    game.touchDown(0, emptyWater);
    game.frames(1);
    game.touchDown(1, worldCentre(*dot(0)));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(dot(0)->frameName(), kAwaitedDot);
    game.touchUp(1, worldCentre(*dot(0)));
    game.touchUp(0, emptyWater);

    touchDot(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
}

TEST_F(DotsPlay, cancelledTouchDoesNotLockOutLaterTouches) {
    startDots();
    startLevel(1);
    game.touchDown(0, {100, 400});
    game.frames(1);
    game.touchCancel(0, {100, 400});

    touchDot(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
}

TEST_F(DotsPlay, awaitedDotFadedOutByItsBlinkCannotBeHit) {
    startDots();
    startLevel(1);
    ASSERT_TRUE(runUntil([this] { return dot(0)->opacity() == 0; }, 2.5));
    touchDot(0);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(dot(0)->frameName(), kAwaitedDot);

    ASSERT_TRUE(runUntil([this] { return dot(0)->opacity() > 0; }, 1));
    touchDot(0);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kCorrectSound});
}

TEST_F(DotsPlay, fifteenthDotShowsTheFinishedPictureAndTheEndScreenFiveSecondsLater) {
    startDots();
    startLevel(9);
    joinDots(14);
    ASSERT_EQ(dotsLayer().joinedLines().size(), 13u);
    const GameDots::Line lastLine = dotsLayer().joinedLines().back();
    forgetSounds();

    touchDot(14);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{kFinishedSound});
    EXPECT_TRUE(dotsLayer().joinedLines().empty());
    EXPECT_EQ(game.findByFrame("tegning_09b.png").size(), 1u);
    EXPECT_TRUE(game.findByFrame("tegning_09a.png").empty());
    EXPECT_FALSE(letterMarker()->isVisible());
    for (int i = 0; i < kDotCount; ++i) {
        EXPECT_EQ(dot(i)->frameName(), kJoinedDot) << i;
        EXPECT_EQ(bottomLetter(i)->color(), kLightBlue) << i;
        EXPECT_FALSE(letterPicture(i)->isVisible()) << i;
    }
    game.frames(1);
    EXPECT_NE(pixelAt(midpoint(lastLine)), kLineBlack);

    // Touches are over for this drawing.
    touchDot(3);
    EXPECT_TRUE(takeEffects().empty());

    // The progress is stored when the drawing is complete, the end screen shows five seconds
    // later and stores nothing more.
    EXPECT_EQ(game.storedInt("Dots_level"), 10);
    (void)game.takeHostCalls();
    game.seconds(4.9);
    EXPECT_FALSE(endScreenShown());
    game.seconds(0.2);
    EXPECT_TRUE(endScreenShown());
    for (const std::string& call : game.takeHostCalls()) {
        EXPECT_FALSE(call.starts_with("setInt")) << call;
    }
}

// The back key cancels the end screen but not the finished drawing: the next level is open.
TEST_F(DotsPlay, backKeyWithinTheFiveSecondsCancelsTheEndScreenAndKeepsTheProgress) {
    startDots();
    startLevel(1);
    joinDots(15);
    game.seconds(2);
    game.back();
    game.frames(1);
    EXPECT_TRUE(levelSelectionShown());

    game.seconds(5);
    EXPECT_FALSE(endScreenShown());
    EXPECT_TRUE(levelSelectionShown());
    EXPECT_EQ(game.storedInt("Dots_level"), 2);
    const auto secondLevel =
        game.findByFile("dot2dot/game_levels/dot2dot_level_2_selected-ipad.png");
    ASSERT_FALSE(secondLevel.empty());
    const auto* button = dynamic_cast<const engine::MenuItem*>(secondLevel.front()->parent());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(DotsPlay, linesOfALeftLevelStayUnderTheLevelSelectionUntilTheNextLevel) {
    startDots();
    startLevel(1);
    // The third line crosses the gap between two rows of level buttons.
    joinDots(4);
    game.back();
    game.frames(1);
    ASSERT_TRUE(levelSelectionShown());

    // Where a line runs under a level button or the banner, that hides it: look beside them.
    std::vector<engine::Rect> covers;
    for (const engine::Sprite* banner : game.findByFile("dot2dot/level_banner_dots.png")) {
        covers.push_back(worldBox(*banner));
    }
    for (int level = 1; level <= 12; ++level) {
        for (const char* state : {"selected", "normal"}) {
            const std::string file = "dot2dot/game_levels/dot2dot_level_" + std::to_string(level) +
                                     "_" + state + "-ipad.png";
            for (const engine::Sprite* sprite : game.findByFile(file)) {
                covers.push_back(worldBox(*sprite));
            }
        }
    }
    const auto lines = dotsLayer().joinedLines();
    ASSERT_EQ(lines.size(), 3u);
    int seen = 0;
    for (const GameDots::Line& line : lines) {
        for (int i = 1; i < 20; ++i) {
            const float t = static_cast<float>(i) / 20;
            const engine::Vec2 p{line.from.x + (line.to.x - line.from.x) * t,
                                 line.from.y + (line.to.y - line.from.y) * t};
            if (std::none_of(covers.begin(), covers.end(),
                             [p](const engine::Rect& box) { return box.contains(p); })) {
                EXPECT_EQ(pixelAt(p), kLineBlack) << p.x << "," << p.y;
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 2);

    startLevel(2);
    EXPECT_TRUE(dotsLayer().joinedLines().empty());
    EXPECT_NE(pixelAt(midpoint(lines[0])), kLineBlack);
}

} // namespace
