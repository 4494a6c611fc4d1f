/*
 * Compares parts of the text that dumpScene returns for the scene, the director and the audio
 * calls. The matches are made on raw text, so key order, spacing and number format all count. A
 * dump also empties the list of audio calls, so a test that needs the text more than once keeps it
 * in a variable.
 */
#include "harness/GameHarness.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"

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
    EXPECT_NE(dump.find(R"("box":[0,0,2048,1536],"flip":[false,false],"color":[255,255,255],)"
                        R"("actions":0,"frame":null,"file":"games_common/)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("frame":null,"file":"loading.png","text":null,"enabled":null,)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("director":{"paused":false,"ended":false,"transition":false,)"
                        R"("area":[0,0,2048,1536]})"),
              std::string::npos);
    // The audio part closes the dump, so matching the end also shows that nothing follows it.
    EXPECT_TRUE(dump.ends_with(
        R"("audio":{"music":null,"musicPaused":false,"musicPlaying":false,"effects":[],)"
        R"("callsLeftOut":0,"calls":[]}})"))
        << dump;
}

TEST_F(SceneDump, ListsTheAudioCallsSinceTheLastDumpInOrderWithTheirFrames) {
    game.start(0);
    game.frames(3);
    engine::AudioEngine& audio = game.engine().audio();
    // The handle is known only at run time, so its digits are spliced into the expected text
    // below.
    const unsigned handle = audio.playEffect("sounds/go_back_button.mp3");
    // The effect starts after 3 frames and the music after 2 more, hence the frames 3 and 5 in the
    // list.
    game.frames(2);
    audio.playBackgroundMusic("dot2dot/sounds/dot_intro_speak.mp3", false);
    audio.stopEffect(handle);
    const std::string dump = game.dumpScene();
    const std::string handleText = std::to_string(handle);
    // The effect already stopped is still named under effects in this dump; the next one no longer
    // has it. Music calls carry the handle 0, and stopping an effect gives its handle but no file.
    EXPECT_NE(
        dump.find(
            R"("audio":{"music":"dot2dot/sounds/dot_intro_speak.mp3","musicPaused":false,)"
            R"("musicPlaying":true,"effects":["sounds/go_back_button.mp3"],"callsLeftOut":0,"calls":[)"
            R"({"call":"playEffect","file":"sounds/go_back_button.mp3","handle":)" +
            handleText +
            R"(,"frame":3},)"
            R"({"call":"playMusic","file":"dot2dot/sounds/dot_intro_speak.mp3",)"
            R"("handle":0,"frame":5},)"
            R"({"call":"stopEffect","file":null,"handle":)" +
            handleText + R"(,"frame":5}]})"),
        std::string::npos)
        << dump;
    // Nothing was played in between, so an empty list shows that the first dump used up the calls.
    EXPECT_NE(game.dumpScene().find(R"("effects":[],"callsLeftOut":0,"calls":[])"),
              std::string::npos);
}

TEST_F(SceneDump, KeepsTheLatestAudioCalls) {
    game.start(0);
    // With the music call below this makes 71 calls. The dump leaves out 7 and so keeps 64,
    // dropping the oldest: the list still opens with stopAllEffects and ends with stopMusic. No
    // frame has run, so the frame is 0.
    for (int i = 0; i < 70; ++i) {
        game.engine().audio().stopAllEffects();
    }
    game.engine().audio().stopBackgroundMusic();
    const std::string dump = game.dumpScene();
    EXPECT_NE(dump.find(R"("callsLeftOut":7,"calls":[{"call":"stopAllEffects",)"),
              std::string::npos)
        << dump;
    EXPECT_TRUE(dump.ends_with(R"({"call":"stopMusic","file":null,"handle":0,"frame":0}]}})"))
        << dump;
}

} // namespace
