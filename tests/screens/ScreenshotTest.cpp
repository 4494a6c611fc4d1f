// Screenshots of every screen of the test game, for people to look at; they land in the build
// tree.
#include "ScreensFixture.h"
#include "platform/scene/MenuItem.h"
#include "screens/EndScreenLayer.h"
#include "screens/ParentalGate.h"

#include <filesystem>

namespace {

// Each window size runs the whole tour in a game of its own and writes its own set of pictures.
class Screenshots : public ScreensFixture, public testing::WithParamInterface<Window> {
  protected:
    void shoot(const std::string& screen) {
        const auto [width, height] = GetParam();
        const std::filesystem::path folder = SCREENS_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        const auto file =
            folder / (screen + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        // Draws the state the caller has just set up; without this frame the picture could show
        // the screen before it.
        harness.frames(1);
        EXPECT_TRUE(harness.saveScreenshot(file.string())) << file;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
};

TEST_P(Screenshots, OfEveryScreen) {
    const auto [width, height] = GetParam();
    startGame(12, 5, width, height);
    shoot("intro");
    openLevelSelection();
    shoot("level-selection");
    harness.tapNode(*levelButton(2));
    shoot("playing");
    // The end of the level is called directly, so no play is needed to reach the end screen.
    game->levelPassed();
    shoot("level-passed");
    game->levelFailed();
    shoot("level-failed");
    // The parental gate halfway through a hold.
    harness.tapNode(*button(game->endScreen, "thumbs/right_item.png"));
    // Gives the tap a frame to take effect, because holdGateButton asserts that a gate is open.
    harness.frames(1);
    // Half the hold time with the finger left down, so the picture catches the hold still under
    // way.
    holdGateButton(ParentalGate::kHoldSeconds / 2, 1, false);
    shoot("parental-gate");
}

INSTANTIATE_TEST_SUITE_P(Windows, Screenshots,
                         testing::Values(Window{1280, 800}, Window{2048, 1536}, Window{800, 1280}),
                         testing::PrintToStringParamName());

} // namespace
