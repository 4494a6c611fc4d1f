// The three worlds: scenery fields, planets, animations and where everything is placed.
#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "games/mars/MarsTables.h"
#include "harness/NodeQueries.h"
#include "harness/ScreenPixels.h"
#include "mars/MarsTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <utility>

namespace {

using MarsWorld = MarsTest;

// The count reads "20 X" with the helmet it counts beside it, in the counter's picture.
TEST_F(MarsWorld, theCounterShowsTheHelmetBesideTheCount) {
    // The two windows differ in aspect ratio as well as in size. The probe offsets below are in
    // the panel picture's own points and are multiplied by its scale, so the same spots of the
    // picture are read on both.
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1024, 768}}) {
        SCOPED_TRACE(width);
        startMars(width, height);
        startLevel(1);
        game.seconds(0.5);
        const auto panels = game.findByFrame("counterBack.png");
        ASSERT_EQ(panels.size(), 1u);
        const engine::Rect panel = worldBox(*panels.front());
        const float s = panels.front()->scale();
        const ScreenPixels screen(game);
        // The assertion ends the test here if the picture could not be read, so the colour checks
        // never run on missing pixels.
        ASSERT_TRUE(screen.isRead());
        // The helmet's light dome right of the count, on the dark panel.
        const engine::Color3 dome = screen.at(static_cast<int>(panel.minX() + 102 * s),
                                              static_cast<int>(panel.maxY() - 61 * s));
        const engine::Color3 back = screen.at(static_cast<int>(panel.minX() + 180 * s),
                                              static_cast<int>(panel.maxY() - 100 * s));
        // The sum of the three channels stands for brightness, from 0 to 765. The casts to int
        // make a failure print numbers instead of characters.
        EXPECT_GT(dome.r + dome.g + dome.b, 600) << int(dome.r) << " " << int(dome.g);
        EXPECT_LT(back.r + back.g + back.b, 300);
        const engine::Rect count = worldBox(*counterLabel());
        EXPECT_LT(count.maxX(), panel.minX() + 90 * s) << "the count stays clear of the helmet";
    }
}

// The getters run opposite to the picture numbers: getPlanet2 holds planet01 at z 0 and getPlanet1
// holds planet02 at z -1, so the first planet is drawn over the second.
TEST_F(MarsWorld, worldTwoHasNoPlanetsAndWorldThreeFloatsItsFirstPlanetAboveTheLandscape) {
    startMars(640, 400);
    startLevel(2);
    EXPECT_EQ(marsLayer().getPlanet1(), nullptr);
    EXPECT_EQ(marsLayer().getPlanet2(), nullptr);
    EXPECT_EQ(marsLayer().getHero()->numberOfRunningActions(), 1u);
    EXPECT_EQ(marsLayer().getStars()->numberOfRunningActions(), 1u);

    startLevel(3);
    engine::Sprite* first = marsLayer().getPlanet2();
    engine::Sprite* second = marsLayer().getPlanet1();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->fileName(), "mars/w3_10_planet01.png");
    EXPECT_EQ(first->zOrder(), 0);
    EXPECT_EQ(second->fileName(), "mars/w3_11_planet02.png");
    EXPECT_EQ(second->zOrder(), -1);
    // Both float: up 20 points in 3 s (the first) and 3.5 s (the second).
    const float firstY = first->position().y;
    // Both start heights must be read before any time passes, because startLevel runs no frame and
    // the planets have not begun to rise yet.
    const float secondY = second->position().y;
    game.seconds(3);
    EXPECT_NEAR(first->position().y, firstY + 20, 0.5);
    // After 3 s the second planet is still on its way: 20 * 3 / 3.5 is about 17.1 points, while
    // the first has risen its full 20. The half point of tolerance covers the stepping in frames.
    EXPECT_NEAR(second->position().y, secondY + 20 * 3 / 3.5F, 0.5);
}

TEST_F(MarsWorld, theHeroIdlesAndTheStarsTwinkleThroughTheirStrips) {
    startMars(640, 400);
    startLevel(1);
    // The strips run at 24 frames a second, so 2.02 s is 48.48 frames: 48 have passed and number
    // 49 shows. The extra 0.02 s keeps the check off the frame boundary.
    game.seconds(2.02);
    EXPECT_EQ(marsLayer().getHero()->frameName(), "01_hopper0049.png");
    EXPECT_EQ(marsLayer().getStars()->frameName(), "25_stars0049.png");
    // This brings the total to 111 / 24 + 0.02 s, just past 111 frames, so the hero's strip has
    // wrapped to its first frame.
    game.seconds(111.0 / 24 - 2);
    EXPECT_EQ(marsLayer().getHero()->frameName(), "01_hopper0001.png") << "the loop starts again";
}

TEST_F(MarsWorld, martiansStandAtTheirTablePositionsOnTheDesignWindow) {
    startMars(1280, 800);
    for (const int level : {1, 2, 3}) {
        startLevel(level);
        const int world = marsLayer().getWorld();
        SCOPED_TRACE(world);
        const auto positions = mars::worldPositions(world);
        for (const GameMarsItem* martian : *marsLayer().getItems()) {
            // The table is indexed by the martian's id, not by its place in the list of items.
            const mars::DesignPoint expected =
                mars::designPosition(positions[static_cast<std::size_t>(martian->getId())]);
            EXPECT_FLOAT_EQ(martian->position().x, expected.x) << martian->getId();
            EXPECT_FLOAT_EQ(martian->position().y, expected.y) << martian->getId();
            EXPECT_FLOAT_EQ(martian->scaleX(), 1.25F);
            EXPECT_FLOAT_EQ(martian->scaleY(), 1.04F);
        }
    }
    startLevel(1);
    // The loop takes its expected values from designPosition itself, so an error there would pass
    // unseen. These literal coordinates pin the result independently.
    EXPECT_EQ(marsLayer().getItems()->at(0)->position(), (engine::Vec2{86.875F, 171}));
    EXPECT_EQ(marsLayer().getShip()->position(), (engine::Vec2{165, 622.5F}));
}

TEST_F(MarsWorld, onAWiderWindowThePiecesPlacedInPointsKeepToTheLeftEdge) {
    startMars(1600, 800);
    startLevel(1);
    // The factor is 1.25 here. Pieces placed in points keep their plain x, while the others are
    // stretched with the window: -3.5 becomes -4.375 and 759 becomes 948.75. The picture scale
    // grows for both kinds, to 1.5625.
    const float sx = 1600.0F / 1280;
    struct Piece {
        const char* frame;
        float x;
    };
    for (const Piece& piece :
         {Piece{"20_BG_left_volcanoe_cave.png", 1}, Piece{"18_FG_left_volcanoes.png", -3.5F},
          Piece{"16_FG_stone.png", -3.5F * sx}, Piece{"09_FG_right_volcanoes.png", 759 * sx}}) {
        auto found = game.findByFrame(piece.frame);
        ASSERT_EQ(found.size(), 1u) << piece.frame;
        EXPECT_FLOAT_EQ(found.front()->position().x, piece.x) << piece.frame;
        EXPECT_FLOAT_EQ(found.front()->scaleX(), 1.25F * sx) << piece.frame;
    }
    auto planet = game.findByFile("mars/26_planets.png");
    ASSERT_EQ(planet.size(), 1u);
    EXPECT_FLOAT_EQ(planet.front()->position().y, 800 - 4);
    startLevel(2);
    auto craters = game.findByFrame("w2_22_craters_BG.png");
    ASSERT_EQ(craters.size(), 1u);
    EXPECT_FLOAT_EQ(craters.front()->position().x, -3.5F);
    // Unlike the craters, the martians follow the window's width: 386 / 2 * 1.25 is 241.25, and
    // the wider window takes it to 301.5625.
    EXPECT_FLOAT_EQ(marsLayer().getItems()->at(0)->position().x, 386.0F / 2 * 1.25F * sx);
}

} // namespace
