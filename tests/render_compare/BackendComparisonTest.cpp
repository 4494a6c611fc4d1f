#include "../engine_media/DemoScene.h"
#include "../engine_media/HostContext.h"
#include "../engine_media/MediaTestSupport.h"
#include "games/dots/GameDots.h"
#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Backend;
using engine::testing::Frame;
using engine::testing::HostContext;
using engine::testing::pixelsDiffering;

// A colour channel may differ this much: the two backends round blending and tinting
// differently by a step or two.
constexpr int kChannelTolerance = 6;
// Beyond the one-pixel shifts that pixelsDiffering forgives, the software renderer rounds a
// picture at a fractional position or scale to whole pixels where GL samples each pixel's
// centre, so the rims of moving and pulsing pictures may differ: at most one pixel in 400.
// A missing picture, a wrong colour or blending over an area is far more.
constexpr int kRimPixelsPer400 = 1;

// The large window: every picture of the games is drawn at twice its size.
constexpr int kLargeWidth = 2560;
constexpr int kLargeHeight = 1600;

std::filesystem::path shotPath(const std::string& screen, Backend backend) {
    const std::filesystem::path folder = RENDER_COMPARE_SHOT_DIR;
    std::filesystem::create_directories(folder);
    return folder / (screen + "-" + engine::nameOf(backend) + ".png");
}

// Whether the shots of `screen` from both backends match, with a message saying how far not.
::testing::AssertionResult looksTheSame(const std::string& screen) {
    const Frame software(shotPath(screen, Backend::Software).string());
    const Frame gles(shotPath(screen, Backend::Gles).string());
    if (!software.valid() || !gles.valid()) {
        return ::testing::AssertionFailure() << screen << ": a shot is missing";
    }
    const int differing = pixelsDiffering(software, gles, kChannelTolerance);
    if (differing * 400 > software.width() * software.height() * kRimPixelsPer400) {
        return ::testing::AssertionFailure()
               << screen << ": " << differing << " pixels differ between the backends";
    }
    return ::testing::AssertionSuccess();
}

void runUntil(GameHarness& game, const std::function<bool()>& done, double maxSeconds) {
    for (double waited = 0; !done(); waited += GameHarness::kFrameStep) {
        ASSERT_LE(waited, maxSeconds) << "the game never got there";
        game.frames(1);
    }
}

GameDots* dotsLayer(GameHarness& game) {
    auto layers = findAll<GameDots>(game.runningScene());
    return layers.empty() ? nullptr : layers.front();
}

void shoot(GameHarness& game, const std::string& screen, Backend backend) {
    game.frames(1);
    ASSERT_TRUE(game.saveScreenshot(shotPath(screen, backend).string())) << screen;
}

void tapTheAwaitedDot(GameHarness& game) {
    const auto awaited = game.findByFrame("dot2.png");
    ASSERT_FALSE(awaited.empty());
    game.tapNode(*awaited.front());
    game.frames(1);
}

// The dot-to-dot game through its screens in a window of `width` x `height`, a shot of each
// (named with `prefix`); the same seed and fixed step give both backends the same frames.
void playDotsAndShoot(Backend backend, int width = 1280, int height = 800,
                      const std::string& prefix = "") {
    GameHarness game;
    game.useBackend(backend);
    game.start(2, width, height);
    ASSERT_EQ(game.engine().sharedView().backend(), backend);
    ASSERT_NO_FATAL_FAILURE(runUntil(
        game, [&] { return dotsLayer(game) != nullptr; }, 3));
    game.seconds(1);
    dotsLayer(game)->onStartGameSelected();
    game.seconds(0.5);
    shoot(game, prefix + "level-selection", backend);

    dotsLayer(game)->onLevelSelect(1);
    game.frames(1);
    for (int i = 0; i < 7; ++i) {
        ASSERT_NO_FATAL_FAILURE(tapTheAwaitedDot(game));
    }
    game.seconds(1.5);
    shoot(game, prefix + "mid-drawing", backend);

    for (int i = 7; i < 15; ++i) {
        ASSERT_NO_FATAL_FAILURE(tapTheAwaitedDot(game));
    }
    ASSERT_NO_FATAL_FAILURE(runUntil(
        game, [&] { return !game.findByClass("EndScreenLayer").empty(); }, 6));
    game.seconds(1);
    shoot(game, prefix + "end-screen", backend);

    // The context goes and comes back: the loading screen starts the game again, and every
    // picture must be on screen from the new context.
    game.loseContext();
    ASSERT_NO_FATAL_FAILURE(runUntil(
        game, [&] { return dotsLayer(game) != nullptr; }, 3));
    game.seconds(1);
    shoot(game, prefix + "after-context-loss", backend);
}

TEST(BackendComparison, TheDotToDotScreensLookTheSameOnBothBackends) {
    ASSERT_NO_FATAL_FAILURE(playDotsAndShoot(Backend::Software));
    ASSERT_NO_FATAL_FAILURE(playDotsAndShoot(Backend::Gles));
    EXPECT_TRUE(looksTheSame("level-selection"));
    EXPECT_TRUE(looksTheSame("mid-drawing"));
    EXPECT_TRUE(looksTheSame("end-screen"));
    EXPECT_TRUE(looksTheSame("after-context-loss"));
}

// Scaled twice, the software renderer copies the pictures from copies of their cells made at the
// drawn size.
TEST(BackendComparison, TheDotToDotScreensLookTheSameOnBothBackendsInALargeWindow) {
    ASSERT_NO_FATAL_FAILURE(
        playDotsAndShoot(Backend::Software, kLargeWidth, kLargeHeight, "large-"));
    ASSERT_NO_FATAL_FAILURE(playDotsAndShoot(Backend::Gles, kLargeWidth, kLargeHeight, "large-"));
    EXPECT_TRUE(looksTheSame("large-level-selection"));
    EXPECT_TRUE(looksTheSame("large-mid-drawing"));
    EXPECT_TRUE(looksTheSame("large-end-screen"));
    EXPECT_TRUE(looksTheSame("large-after-context-loss"));
}

TEST(BackendComparison, TheEngineDemoLooksTheSameOnBothBackends) {
    for (const Backend backend : engine::testing::everyBackend) {
        engine::testing::EngineScope scope({640, 400}, false, true, backend);
        ASSERT_EQ(scope.engine().sharedView().backend(), backend);
        engine::testing::writeDemoPictures(scope.assets().path());
        engine::Director& director = scope.engine().director();
        director.setView(&scope.engine().sharedView());
        director.runWithScene(engine::testing::demoScene());
        director.drawFrame();
        ASSERT_TRUE(scope.engine().sharedView().renderer().saveScreenshot(
            shotPath("engine-demo", backend).string()));
    }
    EXPECT_TRUE(looksTheSame("engine-demo"));
}

// The device's start: the host made its context current on its GL thread, and nativeInit is
// the library's first word. The library must draw into that context and make none of its own.
TEST(BackendComparison, NativeInitDrawsIntoTheContextTheHostMadeCurrent) {
    {
        HostContext host(1280, 800);
        ASSERT_TRUE(host.isCurrent());
        GameHarness game;
        game.start(2);
        EXPECT_EQ(game.countLogLines("drawing with OpenGL ES 2 in the host's GL context"), 1U);
        EXPECT_TRUE(host.isCurrent());
        ASSERT_NO_FATAL_FAILURE(runUntil(
            game, [&] { return dotsLayer(game) != nullptr; }, 3));
        game.seconds(1);
        shoot(game, "host-context", Backend::Gles);
    }

    GameHarness game;
    game.useBackend(Backend::Software);
    game.start(2);
    ASSERT_NO_FATAL_FAILURE(runUntil(
        game, [&] { return dotsLayer(game) != nullptr; }, 3));
    game.seconds(1);
    shoot(game, "host-context", Backend::Software);
    EXPECT_TRUE(looksTheSame("host-context"));
}

} // namespace
