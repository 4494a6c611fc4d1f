// Where the shared screens put their buttons and pictures, on the windows that matter.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/StartGameLayer.h"

namespace {

class IntroLayout : public ScreensFixture, public testing::WithParamInterface<Window> {};

TEST_P(IntroLayout, ButtonsStandSideBySideAndTheContentIsLiftedByTwentyPixels) {
    const auto [width, height] = GetParam();
    startGame(12, std::nullopt, width, height);
    const float sx = static_cast<float>(width) / 1280;
    const float sy = static_cast<float>(height) / 800;
    auto* play = button(game->introScreen, "buttons/gameStart_play_normal.png");
    auto* back = button(game->introScreen, "buttons/endscreen_back_normal.png");
    const float half = static_cast<float>(width) / 2;

    EXPECT_FLOAT_EQ(centreOf(play).y, 185 * sy);
    EXPECT_FLOAT_EQ(centreOf(back).y, 185 * sy);
    EXPECT_FLOAT_EQ(centreOf(play).x, half + 10 * sx + play->boundingBox().size.width / 2);
    EXPECT_FLOAT_EQ(centreOf(back).x, half - 10 * sx - back->boundingBox().size.width / 2);

    const auto content = findByFile(game->introScreen, "dot2dot/startGame_content_dots.png");
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(centreOf(content[0]), (engine::Vec2{half, static_cast<float>(height) / 2 + 20}));
}

INSTANTIATE_TEST_SUITE_P(Windows, IntroLayout,
                         testing::Values(Window{1280, 800}, Window{2560, 1600}, Window{2048, 1536}),
                         windowName);

struct Grid {
    int levelCount;
    engine::Vec2 firstButton;
    int columns;
};

class LevelGrid : public ScreensFixture, public testing::WithParamInterface<Grid> {};

TEST_P(LevelGrid, FillsRowsFromTheTopLeft) {
    const auto [levelCount, first, columns] = GetParam();
    startGame(levelCount);
    EXPECT_EQ(centreOf(levelButton(1)), first);

    const engine::Size size = levelButton(1)->normalImage()->boundingBox().size;
    const float columnStep =
        static_cast<float>(static_cast<int>(first.x + size.width + 45)) - first.x;
    const float rowStep =
        first.y - static_cast<float>(static_cast<int>(first.y - (size.height + 45)));
    for (int level = 1; level <= levelCount; ++level) {
        const int column = (level - 1) % columns;
        const int row = (level - 1) / columns;
        EXPECT_EQ(centreOf(levelButton(level)),
                  (engine::Vec2{first.x + column * columnStep, first.y - row * rowStep}))
            << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelCounts, LevelGrid,
                         testing::Values(Grid{12, {280, 550}, 4}, Grid{9, {410, 550}, 3}),
                         [](const auto& info) { return std::to_string(info.param.levelCount); });

TEST_F(ScreensFixture, PressedLevelPictureGrowsFromTheNormalPicturesCorner) {
    startGame(12, 12);
    auto* item = levelButton(2);
    engine::Sprite* pressed = item->pressedImage();
    EXPECT_FLOAT_EQ(pressed->scaleX(), 1.15f);
    EXPECT_FLOAT_EQ(pressed->scaleY(), 1.15f);
    const engine::Rect box = pressed->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 0);
    EXPECT_FLOAT_EQ(box.minY(), 0);
}

TEST_F(ScreensFixture, BannerTouchesTheTopEdge) {
    startGame(12, std::nullopt, 2048, 1536);
    const auto banner = findByFile(game->levelsScreen, "dot2dot/level_banner_dots.png");
    ASSERT_EQ(banner.size(), 1u);
    const engine::Rect box = worldBox(*banner[0]);
    EXPECT_FLOAT_EQ(box.maxY(), 1536);
    EXPECT_FLOAT_EQ(box.minX() + box.size.width / 2, 1024);
    EXPECT_FLOAT_EQ(banner[0]->scaleX(), 1.6f);
}

// The button pictures are 200 pixels wide, so the layouts come out at whole numbers.
class EndScreenLayout : public ScreensFixture {
  protected:
    void SetUp() override {
        startGame(12);
        for (auto* item : {endBackButton(), endAgainButton(), endNextButton()}) {
            ASSERT_EQ(item->normalImage()->contentSize().width, 200);
        }
    }
};

TEST_F(EndScreenLayout, PassedShowsBackAgainAndNextWithAgainCentred) {
    game->endScreen->levelFailed();
    game->endScreen->levelPassed();
    EXPECT_EQ(endBackButton()->position(), (engine::Vec2{415, 397}));
    EXPECT_EQ(endAgainButton()->position(), (engine::Vec2{640, 397}));
    EXPECT_EQ(endNextButton()->position(), (engine::Vec2{865, 397}));
    EXPECT_TRUE(endNextButton()->isVisible());
}

TEST_F(EndScreenLayout, FailedShowsBackAndAgainBesideTheCentre) {
    game->endScreen->levelFailed();
    EXPECT_EQ(endBackButton()->position(), (engine::Vec2{525, 397}));
    EXPECT_EQ(endAgainButton()->position(), (engine::Vec2{755, 397}));
    EXPECT_FALSE(endNextButton()->isVisible());
}

TEST_F(EndScreenLayout, HeroAndThumbnailsSitOnThePanel) {
    const auto hero = findByFile(game->endScreen, "games_common/endscreen_hopper.png");
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_EQ(centreOf(hero[0]), (engine::Vec2{640, 580}));

    const auto panel = findByFile(game->endScreen, "games_common/endscreen.png");
    ASSERT_EQ(panel.size(), 1u);
    auto* left = button(game->endScreen, "thumbs/left_item.png");
    auto* middle = button(game->endScreen, "thumbs/game_3.png");
    auto* right = button(game->endScreen, "thumbs/right_item.png");
    const engine::Size middlePicture = middle->normalImage()->contentSize();
    const float y = worldBox(*panel[0]).minY() + 23 + middlePicture.height / 2;
    EXPECT_EQ(centreOf(middle), (engine::Vec2{640, y}));
    EXPECT_EQ(centreOf(left), (engine::Vec2{640 - middlePicture.width - 50, y}));
    EXPECT_EQ(centreOf(right), (engine::Vec2{640 + middlePicture.width + 50, y}));
}

} // namespace
