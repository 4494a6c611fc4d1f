#include "entry/NativeEntryPoints.h"
#include "harness/GameHarness.h"
#include "harness/HostJvm.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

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
