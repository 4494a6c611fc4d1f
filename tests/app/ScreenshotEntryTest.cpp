#include "entry/NativeEntryPoints.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a session sees at 2 s and at 3 s into the dot-to-dot game, and how many pictures were
// drawn for it.
struct TwoShots {
    std::vector<std::string> pictures;
    std::vector<std::uint64_t> drawnAtEachShot;
};

TwoShots shotsAtTwoAndThreeSeconds(bool drawEveryFrame) {
    GameHarness game;
    game.setDrawEveryFrame(drawEveryFrame);
    game.start(2);
    TwoShots shots;
    const std::filesystem::path shot = game.storePath().parent_path() / "shot.png";
    for (int second = 0; second < 2; ++second) {
        game.seconds(second == 0 ? 2 : 1);
        EXPECT_TRUE(game.saveScreenshot(shot.string()));
        shots.pictures.push_back(fileBytes(shot));
        shots.drawnAtEachShot.push_back(game.engine().director().drawnFrameCount());
    }
    return shots;
}

// A headless session draws nothing between screenshots; a screenshot draws the scene as it
// stands, the very picture that drawing every frame would have left.
TEST(ScreenshotEntry, WithoutDrawingEveryFrameAShotDrawsTheCurrentState) {
    const TwoShots everyFrame = shotsAtTwoAndThreeSeconds(true);
    const TwoShots onlyForShots = shotsAtTwoAndThreeSeconds(false);
    EXPECT_EQ(everyFrame.drawnAtEachShot, (std::vector<std::uint64_t>{120, 180}));
    EXPECT_EQ(onlyForShots.drawnAtEachShot, (std::vector<std::uint64_t>{1, 2}));
    ASSERT_EQ(onlyForShots.pictures.size(), 2u);
    EXPECT_NE(everyFrame.pictures[0], everyFrame.pictures[1]) << "the scene moves in between";
    EXPECT_TRUE(onlyForShots.pictures == everyFrame.pictures) << "the same pictures";
}

// A touch may change the picture (a pressed button) without a frame: the next shot draws.
TEST(ScreenshotEntry, WithoutDrawingEveryFrameATouchMakesTheNextShotDraw) {
    GameHarness game;
    game.setDrawEveryFrame(false);
    game.start(2);
    game.seconds(2);
    const std::string shot = (game.storePath().parent_path() / "shot.png").string();
    const engine::Director& director = game.engine().director();
    ASSERT_TRUE(game.saveScreenshot(shot));
    ASSERT_TRUE(game.saveScreenshot(shot));
    EXPECT_EQ(director.drawnFrameCount(), 1u) << "nothing changed in between";
    game.touchDown(0, {640, 400});
    ASSERT_TRUE(game.saveScreenshot(shot));
    EXPECT_EQ(director.drawnFrameCount(), 2u);
}

TEST(ScreenshotEntry, WritesToThePathWhateverItsCharacters) {
    GameHarness game;
    game.start(0);
    game.frames(1);
    const std::filesystem::path folder = game.storePath().parent_path();
    // U+00FC and U+1F986: a character beyond 16 bits reaches the file system as its UTF-8.
    const std::string name = "shot-\xc3\xbc\xf0\x9f\xa6\x86.png";
    EXPECT_TRUE(game.saveScreenshot((folder / name).string()));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));
    EXPECT_GT(std::filesystem::file_size(folder / name), 0u);

    EXPECT_FALSE(game.saveScreenshot((folder / "no-such-folder" / "shot.png").string()))
        << "a failed write is reported";
    EXPECT_EQ(Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSaveScreenshot(HostJvm::env(),
                                                                              nullptr, nullptr),
              JNI_FALSE)
        << "no path";
}

} // namespace
