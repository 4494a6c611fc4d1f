// Where the shared screens put their buttons and pictures, on the windows that matter. The
// 1334 by 750 window has sx != sy (so smin differs from sx) and factors that leave fractions,
// which is where a scale taken from the wrong axis or a missing or extra truncation shows.
// The pictures: buttons 200x90, level buttons 195x150, thumbnails 250x170, end-screen panel
// 1000x700, hero 200x200.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/StartGameLayer.h"

#include <functional>
#include <optional>

namespace {

struct IntroCase {
    Window window;
    engine::Vec2 back;
    engine::Vec2 play;
    engine::Vec2 content;
};

void PrintTo(const IntroCase& intro, std::ostream* out) {
    PrintTo(intro.window, out);
}

class IntroLayout : public ScreensFixture, public testing::WithParamInterface<IntroCase> {};

TEST_P(IntroLayout, ButtonsStandSideBySideAndTheContentIsLiftedByTwentyPixels) {
    const auto& [window, back, play, content] = GetParam();
    startGame(12, std::nullopt, window.width, window.height);
    EXPECT_TRUE(
        isNear(centreOf(button(game->introScreen, "buttons/endscreen_back_normal.png")), back));
    EXPECT_TRUE(
        isNear(centreOf(button(game->introScreen, "buttons/gameStart_play_normal.png")), play));
    const auto pictures = findByFile(game->introScreen, "dot2dot/startGame_content_dots.png");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(isNear(centreOf(pictures[0]), content));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, IntroLayout,
    testing::Values(
        IntroCase{{1280, 800}, {530, 185}, {750, 185}, {640, 420}},
        // The 20-pixel lift does not grow with the window.
        IntroCase{{2560, 1600}, {1060, 370}, {1500, 370}, {1280, 820}},
        IntroCase{{2048, 1536}, {848, 355.2f}, {1200, 355.2f}, {1024, 788}},
        // Buttons 187.5 wide (smin), 10.42 (sx) from the centre.
        IntroCase{{1334, 750}, {562.828125f, 173.4375f}, {771.171875f, 173.4375f}, {667, 395}}),
    testing::PrintToStringParamName());

struct Grid {
    Window window;
    int levelCount;
    // The centres' x of the columns from the left and y of the rows from the top.
    std::vector<float> columns;
    std::vector<float> rows;
};

void PrintTo(const Grid& grid, std::ostream* out) {
    *out << grid.levelCount << "Levels";
    PrintTo(grid.window, out);
}

class LevelGrid : public ScreensFixture, public testing::WithParamInterface<Grid> {};

TEST_P(LevelGrid, FillsRowsFromTheTopLeft) {
    const auto& [window, levelCount, columns, rows] = GetParam();
    startGame(levelCount, std::nullopt, window.width, window.height);
    for (int level = 1; level <= levelCount; ++level) {
        const auto column = static_cast<std::size_t>(level - 1) % columns.size();
        const auto row = static_cast<std::size_t>(level - 1) / columns.size();
        EXPECT_TRUE(isNear(centreOf(levelButton(level)), {columns[column], rows[row]}))
            << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelCounts, LevelGrid,
    testing::Values(Grid{{1280, 800}, 12, {280, 520, 760, 1000}, {550, 355, 160}},
                    Grid{{1280, 800}, 9, {410, 650, 890}, {550, 355, 160}},
                    // Start, gaps and every step are cut to whole pixels: 291 + 203.23 + 46
                    // gives 540 (541 with the uncut gap of 46.9), and the rows step 140.625 +
                    // 42 down from 515.
                    Grid{{1334, 750}, 12, {291, 540, 789, 1038}, {515, 332, 149}},
                    // The nine-level offset is cut before it is added: 291.81 + 135 gives 426.
                    Grid{{1334, 750}, 9, {426, 675, 924}, {515, 332, 149}}),
    testing::PrintToStringParamName());

struct PressedCase {
    Window window;
    // 1.15 times sx, on both axes.
    float scale;
};

void PrintTo(const PressedCase& pressed, std::ostream* out) {
    PrintTo(pressed.window, out);
}

class PressedLevelPicture : public ScreensFixture,
                            public testing::WithParamInterface<PressedCase> {};

TEST_P(PressedLevelPicture, GrowsFromTheNormalPicturesCorner) {
    const auto& [window, scale] = GetParam();
    startGame(12, 12, window.width, window.height);
    auto* item = levelButton(2);
    engine::Sprite* pressed = item->pressedImage();
    EXPECT_FLOAT_EQ(pressed->scaleX(), scale);
    EXPECT_FLOAT_EQ(pressed->scaleY(), scale);
    const engine::Rect box = pressed->boundingBox();
    EXPECT_NEAR(box.minX(), 0, 1e-3);
    EXPECT_NEAR(box.minY(), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, PressedLevelPicture,
                         testing::Values(PressedCase{{1280, 800}, 1.15f},
                                         PressedCase{{1334, 750}, 1.198515625f},
                                         PressedCase{{2048, 1536}, 1.15f * 1.6f}),
                         testing::PrintToStringParamName());

TEST_F(ScreensFixture, BannerTouchesTheTopEdge) {
    startGame(12, std::nullopt, 2048, 1536);
    const auto banner = findByFile(game->levelsScreen, "dot2dot/level_banner_dots.png");
    ASSERT_EQ(banner.size(), 1u);
    const engine::Rect box = worldBox(*banner[0]);
    EXPECT_FLOAT_EQ(box.maxY(), 1536);
    EXPECT_FLOAT_EQ(box.minX() + box.size.width / 2, 1024);
    EXPECT_FLOAT_EQ(banner[0]->scaleX(), 1.6f);
}

// The end screen's buttons as built, and after each outcome has laid them out again.
enum class EndLayout { Built, BuiltWithoutNext, Passed, Failed };

struct EndButtons {
    Window window;
    EndLayout layout;
    engine::Vec2 back;
    engine::Vec2 again;
    // Where next stands; none when it is hidden or was never made.
    std::optional<engine::Vec2> next;
};

class EndScreenLayout : public ScreensFixture, public testing::WithParamInterface<EndButtons> {
  protected:
    // The screen in `layout`: a fresh one for the built layouts, the game's own otherwise.
    EndScreenLayer* screenIn(EndLayout layout) {
        if (layout == EndLayout::Built || layout == EndLayout::BuiltWithoutNext) {
            auto* screen = EndScreenLayer::create();
            screen->setCurrentGameNum(1);
            screen->initButtons(layout == EndLayout::Built);
            game->addChild(screen);
            return screen;
        }
        // From the other layout, so that nothing of the first set-up is left standing.
        if (layout == EndLayout::Passed) {
            game->endScreen->levelFailed();
            game->endScreen->levelPassed();
        } else {
            game->endScreen->levelPassed();
            game->endScreen->levelFailed();
        }
        return game->endScreen;
    }
};

TEST_P(EndScreenLayout, PlacesBackAgainAndNext) {
    const auto& [window, layout, back, again, next] = GetParam();
    startGame(12, std::nullopt, window.width, window.height);
    EndScreenLayer* screen = screenIn(layout);
    EXPECT_TRUE(isNear(button(screen, "buttons/endscreen_back_normal.png")->position(), back));
    EXPECT_TRUE(isNear(button(screen, "buttons/endscreen_again_normal.png")->position(), again));
    const auto nextPictures = findByFile(screen, "buttons/endscreen_next_normal.png");
    if (layout == EndLayout::BuiltWithoutNext) {
        EXPECT_TRUE(nextPictures.empty());
    } else if (!next) {
        EXPECT_FALSE(button(screen, "buttons/endscreen_next_normal.png")->isVisible());
    } else {
        auto* nextButton = button(screen, "buttons/endscreen_next_normal.png");
        EXPECT_TRUE(nextButton->isVisible());
        EXPECT_TRUE(isNear(nextButton->position(), *next));
    }
}

void PrintTo(const EndButtons& buttons, std::ostream* out) {
    constexpr const char* layouts[] = {"Built", "BuiltWithoutNext", "Passed", "Failed"};
    *out << layouts[static_cast<int>(buttons.layout)];
    PrintTo(buttons.window, out);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EndScreenLayout,
    testing::Values(
        // As built: again centred, back and next half their drawn width and 70 points out.
        EndButtons{{1280, 800}, EndLayout::Built, {470, 400}, {640, 400}, engine::Vec2{810, 400}},
        EndButtons{
            {1334, 750}, EndLayout::Built, {501.25f, 375}, {667, 375}, engine::Vec2{832.75f, 375}},
        // Without next: back at (500, 400) points, again its drawn width to the right.
        EndButtons{{1280, 800}, EndLayout::BuiltWithoutNext, {500, 400}, {700, 400}, {}},
        EndButtons{
            {1334, 750}, EndLayout::BuiltWithoutNext, {521.09375f, 375}, {708.59375f, 375}, {}},
        // Passed: back and next a whole picture width (times sx) and 25 points from again.
        EndButtons{{1280, 800}, EndLayout::Passed, {415, 397}, {640, 397}, engine::Vec2{865, 397}},
        EndButtons{{1334, 750},
                   EndLayout::Passed,
                   {432.5625f, 372},
                   {667, 372},
                   engine::Vec2{901.4375f, 372}},
        // Failed: back and again half a picture width (times sx) and 15 points from the centre.
        EndButtons{{1280, 800}, EndLayout::Failed, {525, 397}, {755, 397}, {}},
        EndButtons{{1334, 750}, EndLayout::Failed, {547.78125f, 372}, {786.21875f, 372}, {}}),
    testing::PrintToStringParamName());

struct PanelCase {
    Window window;
    engine::Vec2 hero;
    float heroWidth;
    // Centres of the left, middle and right thumbnails.
    engine::Vec2 left;
    engine::Vec2 middle;
    engine::Vec2 right;
    // The thumbnails' drawn size (smin); the pressed copies keep the picture's own size.
    engine::Size thumbnail;
};

void PrintTo(const PanelCase& panel, std::ostream* out) {
    PrintTo(panel.window, out);
}

class EndScreenPanel : public ScreensFixture, public testing::WithParamInterface<PanelCase> {};

TEST_P(EndScreenPanel, HeroAndThumbnailsSitOnThePanel) {
    const auto& [window, heroCentre, heroWidth, left, middle, right, thumbnail] = GetParam();
    startGame(12, std::nullopt, window.width, window.height);
    const auto hero = findByFile(game->endScreen, "games_common/endscreen_hopper.png");
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_TRUE(isNear(centreOf(hero[0]), heroCentre));
    EXPECT_FLOAT_EQ(worldBox(*hero[0]).size.width, heroWidth);

    auto* middleItem = button(game->endScreen, "thumbs/game_3.png");
    EXPECT_TRUE(isNear(centreOf(button(game->endScreen, "thumbs/left_item.png")), left));
    EXPECT_TRUE(isNear(centreOf(middleItem), middle));
    EXPECT_TRUE(isNear(centreOf(button(game->endScreen, "thumbs/right_item.png")), right));
    const engine::Size drawn = worldBox(*middleItem->normalImage()).size;
    EXPECT_FLOAT_EQ(drawn.width, thumbnail.width);
    EXPECT_FLOAT_EQ(drawn.height, thumbnail.height);
    EXPECT_FLOAT_EQ(middleItem->pressedImage()->scaleX(), 1);
    EXPECT_FLOAT_EQ(middleItem->pressedImage()->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EndScreenPanel,
    testing::Values(
        // The middle picture's unscaled bottom 23 points above the panel's (at y = 50).
        PanelCase{{1280, 800}, {640, 580}, 200, {340, 158}, {640, 158}, {940, 158}, {250, 170}},
        // Panel bottom at 375 - 328.125; 21.5625 above it plus half the unscaled 170; the side
        // thumbnails a picture width times sx (260.5) and 52 whole pixels out; the hero by smax.
        PanelCase{{1334, 750},
                  {667, 543.75f},
                  208.4375f,
                  {354.453125f, 153.4375f},
                  {667, 153.4375f},
                  {979.546875f, 153.4375f},
                  {234.375f, 159.375f}}),
    testing::PrintToStringParamName());

// A child as it reads in the drawing order: its picture, its menu's first picture or its class,
// and its z-order.
std::string describe(const engine::Node& node) {
    std::string what = node.className();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        what = sprite->fileName();
    } else if (const auto* menu = dynamic_cast<const engine::Menu*>(&node)) {
        const auto* first = dynamic_cast<const engine::MenuItem*>(menu->children().at(0));
        what = "menu of " + first->normalImage()->fileName();
    } else if (const auto* veil = dynamic_cast<const engine::ColorLayer*>(&node)) {
        const engine::Color3 colour = veil->color();
        what += " " + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                std::to_string(colour.b) + " at " + std::to_string(veil->opacity());
    }
    return what + " z" + std::to_string(node.zOrder());
}

struct DrawingOrderCase {
    const char* screen;
    std::function<engine::Node*(TestGame&)> root;
    std::vector<std::string> bottomToTop;
};

void PrintTo(const DrawingOrderCase& order, std::ostream* out) {
    *out << order.screen;
}

class DrawingOrder : public ScreensFixture, public testing::WithParamInterface<DrawingOrderCase> {};

TEST_P(DrawingOrder, StacksTheChildrenBottomToTop) {
    const auto& [screen, root, bottomToTop] = GetParam();
    startGame(12);
    std::vector<std::string> drawn;
    for (const engine::Node* child : root(*game)->children()) {
        drawn.push_back(describe(*child));
    }
    EXPECT_EQ(drawn, bottomToTop);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DrawingOrder,
    testing::Values(
        DrawingOrderCase{"Intro",
                         [](TestGame& game) -> engine::Node* { return game.introScreen; },
                         {"ColorLayer 0,0,0 at 200 z0",
                          "games_common/game_start_yellow_background.png z0",
                          "menu of buttons/gameStart_play_normal.png z0",
                          "dot2dot/startGame_content_dots.png z0"}},
        DrawingOrderCase{"LevelSelection",
                         [](TestGame& game) -> engine::Node* { return game.levelsScreen; },
                         {"ColorLayer 0,0,0 at 200 z0", "dot2dot/level_banner_dots.png z0",
                          "menu of dot2dot/game_levels/dot2dot_level_1_selected-ipad.png z0"}},
        DrawingOrderCase{"EndScreen",
                         [](TestGame& game) -> engine::Node* { return game.endScreen; },
                         {"ColorLayer 0,0,0 at 200 z0", "games_common/endscreen.png z0",
                          "menu of thumbs/left_item.png z0", "games_common/endscreen_hopper.png z0",
                          "games_common/endscreen_hopper_failed.png z0",
                          "menu of buttons/endscreen_back_normal.png z10"}},
        // The level is played below every screen; the end screen lies above all the game's
        // own nodes.
        DrawingOrderCase{"GameLayer",
                         [](TestGame& game) -> engine::Node* { return &game; },
                         {"dot2dot/dots_background.jpg z-10", "Layer z-1",
                          "menu of buttons/back_button_normal.png z0", "StartGameLayer z0",
                          "GameLevelLayer z0", "EndScreenLayer z1002"}}),
    testing::PrintToStringParamName());

} // namespace
