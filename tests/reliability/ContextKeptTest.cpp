#include "../engine_media/HostContext.h"
#include "harness/GameHarness.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::HostContext;

// A device host that keeps its EGL context across a pause calls nativeInit again when it comes
// back, with the same context current: the level that was being played goes on. Only a context
// that is really new (or one of another size) brings the loading screen back.
TEST(ContextKept, PauseAndResumeWithTheContextKeptKeepsTheLevelInPlay) {
    HostContext host(1280, 800);
    ASSERT_TRUE(host.isCurrent());
    GameHarness game;
    game.start(2, 1280, 800);
    game.seconds(3);
    // Play on the intro, then the first drawing.
    game.tap(750, 185);
    game.seconds(1.5);
    game.tap(280, 550);
    game.seconds(2.5);
    engine::Scene* level = game.runningScene();
    ASSERT_NE(level, nullptr);
    const std::size_t launches = game.countLogLines("HelloWorld::scene");

    game.pause();
    game.resume();
    game.loseContext();
    game.seconds(1);
    EXPECT_EQ(game.runningScene(), level) << "the level goes on";
    EXPECT_EQ(game.countLogLines("HelloWorld::scene"), launches) << "no new loading screen";
    EXPECT_EQ(game.countLogLines("nativeInit: the GL context was kept at 1280 x 800"), 1u);

    host.recreate();
    game.loseContext();
    game.seconds(0.1);
    EXPECT_EQ(game.countLogLines("HelloWorld::scene"), launches + 1)
        << "a new context starts the loading screen again";
}

} // namespace
