#include "harness/GameHarness.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class SceneDump : public testing::Test {
  protected:
    GameHarness game;
};

TEST_F(SceneDump, DescribesTheLoadingScreen) {
    game.start(0, 2048, 1536);
    game.seconds(0.5);
    const std::string dump = game.dumpScene();
    EXPECT_TRUE(dump.starts_with(R"({"scene":{"class":"Scene",)")) << dump;
    EXPECT_NE(dump.find(R"("class":"HelloWorld")"), std::string::npos);
    // The backdrop covers the window; the spinner is a picture file, not a frame.
    EXPECT_NE(dump.find(R"("box":[0,0,2048,1536],"frame":null,"file":"games_common/)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("frame":null,"file":"loading.png","text":null,"enabled":null,)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("director":{"paused":false,"ended":false,"transition":false})"),
              std::string::npos);
    EXPECT_TRUE(dump.ends_with(
        R"("audio":{"music":null,"musicPaused":false,"musicPlaying":false,"effects":[]}})"))
        << dump;
}

TEST_F(SceneDump, ListsTheEffectsPlayedSinceTheLastDump) {
    game.start(0);
    game.engine().audio().playEffect("sounds/go_back_button.mp3");
    game.engine().audio().playBackgroundMusic("dot2dot/sounds/dot_intro_speak.mp3", false);
    EXPECT_NE(
        game.dumpScene().find(
            R"("audio":{"music":"dot2dot/sounds/dot_intro_speak.mp3",)"
            R"("musicPaused":false,"musicPlaying":true,"effects":["sounds/go_back_button.mp3"]})"),
        std::string::npos);
    EXPECT_NE(game.dumpScene().find(R"("effects":[])"), std::string::npos);
}

} // namespace
