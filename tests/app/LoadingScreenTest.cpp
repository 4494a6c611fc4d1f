/*
 * Checks the loading screen from its layout to its hand-over to a game. The layout tests measure
 * the backdrop and spinner in two window sizes. With a number that names no game, the screen must
 * keep ticking and ignore the back key; with number 2 it must cross-fade into GameDots and stop
 * ticking. Much of the evidence is the log: lines are counted by prefix or compared in order, so a
 * changed log text in the screen breaks these tests.
 */
#include "app/HelloWorld.h"
#include "harness/GameHarness.h"
#include "host/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr const char* kBackground = "games_common/games_background.jpg";
constexpr const char* kSpinner = "loading.png";
constexpr const char* kTickLine = "HelloWorld tick:";

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Returns null if no sprite shows the file. With several it records a failure but still returns
// the first. The expectation does not end the calling test, so callers must check for null before
// using the result.
engine::Sprite* onlySprite(const GameHarness& game, const char* file) {
    const std::vector<engine::Sprite*> sprites = game.findByFile(file);
    EXPECT_EQ(sprites.size(), 1u) << file;
    return sprites.empty() ? nullptr : sprites.front();
}

// scaleMin is the smaller of width / 1280 and height / 800: for 2048x1536 these are 1.6 and 1.92,
// so 1.6.
struct WindowCase {
    int width;
    int height;
    float scaleMin;
};

class LoadingScreenLayout : public testing::TestWithParam<WindowCase> {
  protected:
    GameHarness game;
};

TEST_P(LoadingScreenLayout, StretchesTheBackdropAndKeepsTheSpinnerRound) {
    const WindowCase& c = GetParam();
    game.start(0, c.width, c.height);
    game.frames(1);

    engine::Sprite* background = onlySprite(game, kBackground);
    engine::Sprite* spinner = onlySprite(game, kSpinner);
    ASSERT_TRUE(background != nullptr && spinner != nullptr);
    ASSERT_GT(background->contentSize().width, 0) << "the asset tree lacks " << kBackground;
    // A spinner of zero size would pass the box checks below, because zero times the scale is
    // still zero.
    ASSERT_GT(spinner->contentSize().width, 0) << "the asset tree lacks " << kSpinner;

    EXPECT_LT(background->zOrder(), spinner->zOrder());
    // The backdrop must fill the window on both axes, so in the 2048x1536 case its two scales
    // differ and the picture is distorted.
    const engine::Rect backgroundBox = worldBox(*background);
    EXPECT_NEAR(backgroundBox.origin.x, 0, 1e-3);
    EXPECT_NEAR(backgroundBox.origin.y, 0, 1e-3);
    EXPECT_NEAR(backgroundBox.size.width, c.width, 1e-2);
    EXPECT_NEAR(backgroundBox.size.height, c.height, 1e-2);

    // Equal scales on both axes are what keep the spinner round.
    EXPECT_FLOAT_EQ(spinner->scaleX(), c.scaleMin);
    EXPECT_FLOAT_EQ(spinner->scaleY(), c.scaleMin);
    const engine::Vec2 centre = worldCentre(*spinner);
    EXPECT_NEAR(centre.x, c.width / 2.0, 1e-2);
    EXPECT_NEAR(centre.y, c.height / 2.0, 1e-2);
    const engine::Rect spinnerBox = worldBox(*spinner);
    EXPECT_NEAR(spinnerBox.size.width, spinner->contentSize().width * c.scaleMin, 1e-2);
    EXPECT_NEAR(spinnerBox.size.height, spinner->contentSize().height * c.scaleMin, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Windows, LoadingScreenLayout,
                         testing::Values(WindowCase{1280, 800, 1}, WindowCase{2048, 1536, 1.6f}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence the x between the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

class UnknownGameNumber : public testing::TestWithParam<int> {
  protected:
    GameHarness game;
};

TEST_P(UnknownGameNumber, KeepsTheLoadingScreenTurning) {
    const int number = GetParam();
    game.start(number);
    // Kept to compare by address later: the same pointer means that no other scene has taken over.
    engine::Scene* loadingScene = game.runningScene();
    EXPECT_TRUE(contains(game.takeHostCalls(), "getSelectedGame"));
    EXPECT_EQ(Settings::selectedGame, number);
    EXPECT_TRUE(contains(game.logLines(), "selected game: " + std::to_string(number)));

    game.seconds(5);
    EXPECT_EQ(game.runningScene(), loadingScene);
    EXPECT_FALSE(game.engine().director().isInTransition());
    // One tick per 0.1 s, give or take the frame on which the interval completes.
    const std::size_t ticks = game.countLogLines(kTickLine);
    EXPECT_GE(ticks, 48u);
    EXPECT_LE(ticks, 50u);
    engine::Sprite* spinner = onlySprite(game, kSpinner);
    ASSERT_NE(spinner, nullptr);
    // Eight degrees a tick, and never wrapped round.
    EXPECT_FLOAT_EQ(spinner->rotation(), 8.0f * static_cast<float>(ticks));
    // Even the lowest accepted count passes a full turn: 48 ticks of 8 degrees make 384.
    EXPECT_GT(spinner->rotation(), 360.0f);
    for (const std::string& line : game.logLines()) {
        if (line.starts_with(kTickLine)) {
            // The elapsed time follows the prefix and may be off by one frame at 60 per second. A
            // line without a number reads as 0 and fails.
            EXPECT_NEAR(std::atof(line.c_str() + std::string(kTickLine).size()), 0.1, 1.0 / 60)
                << line;
        }
    }

    // The back key must neither end the game nor leave this scene, and the spinner must go on
    // turning afterwards.
    game.back();
    game.seconds(1);
    EXPECT_EQ(game.runningScene(), loadingScene);
    EXPECT_FALSE(game.hasEnded());
    EXPECT_FALSE(game.engine().director().isInTransition());
    EXPECT_GT(spinner->rotation(), 8.0f * static_cast<float>(ticks));
}

INSTANTIATE_TEST_SUITE_P(Numbers, UnknownGameNumber, testing::Values(0, 6, -1),
                         [](const testing::TestParamInfo<int>& info) {
                             // A minus sign is not allowed in a test name, so -1 becomes minus1.
                             return info.param < 0 ? "minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

class LoadingScreen : public testing::Test {
  protected:
    GameHarness game;
};

TEST_F(LoadingScreen, CrossFadesIntoTheNamedGameAndStopsTicking) {
    game.start(2);
    const std::vector<std::string> launch = game.takeLog();
    const std::vector<std::string> expected = {"HelloWorld::scene", "HelloWorld::init",
                                               "selected game: 2", "HelloWorld start tick",
                                               "HelloWorld::runSelectedGame"};
    // Keeps only the expected lines, in the order they were logged. Comparing the two lists then
    // catches a missing, repeated or misplaced line, while unrelated log output is ignored.
    std::vector<std::string> shown;
    std::copy_if(launch.begin(), launch.end(), std::back_inserter(shown),
                 [&](const std::string& line) { return contains(expected, line); });
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(game.findByClass("GameDots").empty());

    // The launch only asks for the new scene; the fade is under way once a frame has run.
    game.frames(1);
    EXPECT_TRUE(game.engine().director().isInTransition());
    // The spinner stops as the fade begins, not when the loading screen goes.
    EXPECT_EQ(game.countLogLines("HelloWorld::onExitTransitionStarted"), 1u);
    // Counted after the fade has begun, so any later tick would raise the number.
    const std::size_t ticks = game.countLogLines(kTickLine);
    game.seconds(0.4);
    EXPECT_TRUE(game.engine().director().isInTransition());
    EXPECT_EQ(game.countLogLines(kTickLine), ticks);

    // The fade is still running 0.4 s after its first frame and must be over 0.1 s and one frame
    // later, which places its length at about half a second.
    game.seconds(0.1);
    game.frames(1);
    EXPECT_FALSE(game.engine().director().isInTransition());
    EXPECT_EQ(game.findByClass("GameDots").size(), 1u);
    EXPECT_TRUE(game.findByClass("HelloWorld").empty());
    EXPECT_EQ(game.countLogLines("HelloWorld::onExitTransitionStarted"), 1u);
    game.seconds(1);
    EXPECT_EQ(game.countLogLines(kTickLine), ticks);
}

TEST_F(LoadingScreen, ASecondLoadingScreenAsksTheHostAgain) {
    game.start(0);
    game.seconds(1);
    EXPECT_TRUE(game.findByClass("GameDots").empty());
    // The first screen has already read 0, so this choice takes effect only if a new screen asks
    // again.
    game.selectGameOnHost(2);
    (void)game.takeHostCalls();

    game.runScene(HelloWorld::scene());
    // The whole record is compared, so the new scene must ask exactly once and make no other host
    // call.
    EXPECT_EQ(game.takeHostCalls(), std::vector<std::string>{"getSelectedGame"});
    EXPECT_EQ(Settings::selectedGame, 2);
    game.seconds(1);
    EXPECT_EQ(game.findByClass("GameDots").size(), 1u);
}

} // namespace
