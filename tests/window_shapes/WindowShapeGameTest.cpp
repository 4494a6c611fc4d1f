// The shared screens on windows whose shape the layouts were not drawn for: portrait, very
// tall and very wide. The screens lie on a landscape area between bars, touches find their
// buttons through it, the scene dump keeps window boxes, and resizes and both renderers agree.
#include "MediaTestSupport.h"
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/GameLevelLayer.h"
#include "screens/StartGameLayer.h"

#include <filesystem>
#include <string>

namespace {

struct ShapeCase {
    Window window;
    engine::Rect area; // in window coordinates, origin bottom-left
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    PrintTo(c.window, out);
}

// A number as the scene dump writes it.
std::string dumpNumber(float value) {
    return std::to_string(static_cast<int>(value));
}

std::string dumpBox(const engine::Rect& box) {
    return "[" + dumpNumber(box.origin.x) + "," + dumpNumber(box.origin.y) + "," +
           dumpNumber(box.size.width) + "," + dumpNumber(box.size.height) + "]";
}

bool lies(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
           inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
}

class WindowShape : public ScreensFixture, public testing::WithParamInterface<ShapeCase> {
  protected:
    void SetUp() override {
        startGame(12, std::nullopt, GetParam().window.width, GetParam().window.height);
    }
    [[nodiscard]] engine::Rect sceneArea() const { return {{0, 0}, GetParam().area.size}; }
};

TEST_P(WindowShape, TheIntroLiesOnTheAreaAndAnswersThroughIt) {
    EXPECT_EQ(harness.engine().director().drawingArea().box(), GetParam().area);
    EXPECT_EQ(harness.engine().director().winSize(), GetParam().area.size);
    auto* play = button(game->introScreen, "buttons/gameStart_play_normal.png");
    const auto panels =
        findByFile(game->introScreen, "games_common/game_start_yellow_background.png");
    ASSERT_EQ(panels.size(), 1u);
    // The play button sits on its panel (at 4:3 its lower edge may just reach past the panel's,
    // as on a 4:3 window), and the panel on the area.
    EXPECT_TRUE(worldBox(*panels.front()).contains(worldCentre(*play)));
    EXPECT_TRUE(lies(worldBox(*panels.front()), sceneArea()));

    // A finger that comes down on a bar and slides onto the button presses nothing.
    const engine::Vec2 onBar = GetParam().area.origin.y > 0
                                   ? engine::Vec2{sceneArea().size.width / 2, -10}
                                   : engine::Vec2{-10, sceneArea().size.height / 2};
    harness.touchDown(1, onBar);
    harness.touchMove(1, worldCentre(*play));
    harness.frames(1);
    harness.touchUp(1, worldCentre(*play));
    harness.frames(1);
    EXPECT_NE(game->introScreen, nullptr);

    harness.tapNode(*play);
    harness.frames(1);
    EXPECT_EQ(game->introScreen, nullptr);
    EXPECT_TRUE(isShown(*game->levelsScreen));
}

TEST_P(WindowShape, TheSceneDumpGivesWindowBoxesAndTheArea) {
    const std::string dump = harness.dumpScene();
    const std::string area = dumpBox(GetParam().area);
    EXPECT_NE(dump.find(R"("area":)" + area), std::string::npos) << dump.substr(0, 400);
    // A layer covers the area, wherever the area lies in the window.
    EXPECT_NE(dump.find(R"("class":"TestGame",)"), std::string::npos);
    EXPECT_NE(dump.find(R"("box":)" + area), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShape,
                         testing::Values(ShapeCase{{800, 1280}, {{0, 340}, {800, 600}}},
                                         ShapeCase{{600, 2000}, {{0, 775}, {600, 450}}},
                                         ShapeCase{{3200, 1000}, {{600, 0}, {2000, 1000}}}),
                         [](const auto& info) {
                             return std::to_string(info.param.window.width) + "x" +
                                    std::to_string(info.param.window.height);
                         });

class WindowShapeBackends : public ScreensFixture,
                            public testing::WithParamInterface<engine::Backend> {
  protected:
    // The running scene drawn to a picture and read back.
    std::unique_ptr<engine::testing::Frame> shot(const std::string& name) {
        const std::filesystem::path folder = WINDOW_SHAPES_SCREENSHOT_DIR;
        std::filesystem::create_directories(folder);
        const std::string file =
            (folder / (name + "-" + engine::nameOf(GetParam()) + ".png")).string();
        harness.frames(1);
        EXPECT_TRUE(harness.saveScreenshot(file));
        return std::make_unique<engine::testing::Frame>(file);
    }
};

// The bars come and go with the window's shape as it is resized (the surface re-created).
TEST_P(WindowShapeBackends, BarsFollowResizesOnEveryRenderer) {
    harness.useBackend(GetParam());
    startGame(12, std::nullopt, 1280, 800);
    ASSERT_EQ(harness.engine().sharedView().backend(), GetParam());
    auto landscape = shot("landscape");
    ASSERT_TRUE(landscape->valid());
    EXPECT_NE(landscape->at(640, 795), engine::testing::black);

    harness.loseContext(800, 1280);
    EXPECT_EQ(harness.engine().director().drawingArea().box(),
              (engine::Rect{{0, 340}, {800, 600}}));
    auto portrait = shot("portrait");
    ASSERT_TRUE(portrait->valid());
    ASSERT_EQ(portrait->height(), 1280);
    for (const int y : {0, 300, 339, 941, 1279}) {
        EXPECT_EQ(portrait->at(400, y), engine::testing::black) << "row " << y;
    }
    // The loading screen's backdrop fills the area.
    EXPECT_NE(portrait->at(400, 345), engine::testing::black);
    EXPECT_NE(portrait->at(400, 935), engine::testing::black);

    harness.loseContext(1280, 800);
    EXPECT_FALSE(harness.engine().director().drawingArea().hasBars());
    EXPECT_NE(shot("landscape-again")->at(640, 795), engine::testing::black);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowShapeBackends,
                         testing::Values(engine::Backend::Software, engine::Backend::Gles),
                         [](const auto& info) { return engine::nameOf(info.param); });

} // namespace
