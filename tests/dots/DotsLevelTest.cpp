// Building a dot-to-dot level: where dots, letter pictures, outline picture and alphabet go on
// windows of different sizes, and what a rebuilt level starts from.
#include "dots/DotsTestSupport.h"
#include "games/dots/GameDots.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <sstream>

namespace {

using DotsLevel = DotsTest;

TEST_F(DotsLevel, levelOneOnTheDesignWindow) {
    startDots();
    startLevel(1);

    const auto dots = levelDots();
    ASSERT_EQ(dots.size(), 15u);
    // 1490 x 0.588 = 876.12 and 800 - 247 x 0.505 = 675.265.
    EXPECT_FLOAT_EQ(dots[0]->position().x, 876.12f);
    EXPECT_FLOAT_EQ(dots[0]->position().y, 675.265f);
    EXPECT_EQ(dots[0]->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(dots[0]->scale(), 1);
    // The last dot of drawing 1: 1179 284.
    EXPECT_FLOAT_EQ(dots[14]->position().x, 693.252f);
    EXPECT_FLOAT_EQ(dots[14]->position().y, 656.58f);

    // Letter picture a beside dot 0: 1556 206.
    engine::Sprite* a = letterPicture(0);
    EXPECT_FLOAT_EQ(a->position().x, 914.928f);
    EXPECT_FLOAT_EQ(a->position().y, 695.97f);
    EXPECT_EQ(a->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(a->scale(), 0.45f);

    auto outline = game.findByFrame("tegning_01a.png");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0]->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(outline[0]->anchorPoint(), (engine::Vec2{0, 0}));

    // The alphabet starts at (346, 25); each letter follows the previous one's width plus 30,
    // on whole pixels, with its shadow 3 to the right and 4 below.
    float x = 346;
    for (int i = 0; i < 15; ++i) {
        engine::Label* letter = bottomLetter(i);
        EXPECT_EQ(letter->position(), (engine::Vec2{x, 25})) << letter->text();
        EXPECT_EQ(letter->anchorPoint(), (engine::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(letter->fontSize(), 36);
        x = std::trunc(x + letter->boundingBox().size.width + 30);
    }
    engine::Label* shadow = game.findByText("A").front();
    EXPECT_EQ(shadow->position(), (engine::Vec2{349, 21}));
    EXPECT_EQ(shadow->color(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(shadow->opacity(), 40);
}

TEST_F(DotsLevel, twiceAsLargeWindowDoublesPositionsAndSizes) {
    struct Layout {
        std::vector<engine::Vec2> dots;
        std::vector<engine::Rect> dotBoxes;
        std::vector<engine::Vec2> letterPictures;
        std::vector<float> letterPictureScales;
    };
    const auto layoutOf = [this] {
        Layout layout;
        for (int i = 0; i < 15; ++i) {
            layout.dots.push_back(dot(i)->position());
            layout.dotBoxes.push_back(worldBox(*dot(i)));
            layout.letterPictures.push_back(letterPicture(i)->position());
            layout.letterPictureScales.push_back(letterPicture(i)->scale());
        }
        return layout;
    };
    startDots(1280, 800);
    startLevel(1);
    const Layout design = layoutOf();
    startDots(2560, 1600);
    startLevel(1);
    const Layout large = layoutOf();

    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(large.dots[i].x, 2 * design.dots[i].x, 1e-3);
        EXPECT_NEAR(large.dots[i].y, 2 * design.dots[i].y, 1e-3);
        EXPECT_NEAR(large.dotBoxes[i].size.width, 2 * design.dotBoxes[i].size.width, 1e-3);
        EXPECT_NEAR(large.letterPictures[i].x, 2 * design.letterPictures[i].x, 1e-3);
        EXPECT_NEAR(large.letterPictures[i].y, 2 * design.letterPictures[i].y, 1e-3);
        EXPECT_FLOAT_EQ(large.letterPictureScales[i], 2 * 0.45f);
        EXPECT_FLOAT_EQ(design.letterPictureScales[i], 0.45f);
    }
    EXPECT_EQ(bottomLetter(0)->position(), (engine::Vec2{692, 50}));
    EXPECT_FLOAT_EQ(bottomLetter(0)->fontSize(), 72);
}

TEST_F(DotsLevel, eachLevelShowsItsOwnDrawingAndDots) {
    struct Case {
        int level;
        const char* outline;
        engine::Vec2 firstDot;
    };
    const Case cases[] = {
        {1, "tegning_01a.png", {876.12f, 675.265f}},
        {9, "tegning_09a.png", {487.452f, 645.47f}},
        {10, "tegning_10a.png", {856.716f, 509.12f}},
        {12, "tegning_12a.png", {814.38f, 738.39f}},
    };
    startDots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        EXPECT_EQ(game.findByFrame(c.outline).size(), 1u);
        EXPECT_FLOAT_EQ(dot(0)->position().x, c.firstDot.x);
        EXPECT_FLOAT_EQ(dot(0)->position().y, c.firstDot.y);
        EXPECT_EQ(levelDots().size(), 15u);
    }
}

// Every node of playLayer with what a player could tell apart.
std::string describePlayLayer(const GameDots& layer) {
    std::ostringstream out;
    for (engine::Node* child : layer.children()) {
        if (child->className() != "Layer" || child->zOrder() != -1) {
            continue;
        }
        for (engine::Node* node : findNodes(child, [](const engine::Node&) { return true; })) {
            out << node->className() << ' ' << node->zOrder() << ' ' << node->position().x << ','
                << node->position().y << " visible " << node->isVisible() << " opacity "
                << int(node->opacity()) << " actions " << node->numberOfRunningActions();
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
                out << ' ' << sprite->frameName() << sprite->fileName();
            }
            if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
                const engine::Color3 color = label->color();
                out << ' ' << label->text() << ' ' << int(color.r) << ',' << int(color.g) << ','
                    << int(color.b);
            }
            out << '\n';
        }
    }
    return out.str();
}

TEST_F(DotsLevel, startingALevelAgainLeavesNothingOfTheAttemptBefore) {
    startDots();
    startLevel(3);
    const std::string fresh = describePlayLayer(dotsLayer());

    joinDots(3);
    touchDot(9);
    game.seconds(0.5);
    ASSERT_EQ(dotsLayer().joinedLines().size(), 2u);
    game.back();
    game.frames(1);
    startLevel(3);

    EXPECT_EQ(describePlayLayer(dotsLayer()), fresh);
    EXPECT_TRUE(dotsLayer().joinedLines().empty());
    // The star burst of the earlier attempt went with its node: none arrives now.
    game.seconds(2);
    EXPECT_TRUE(explosion()->isVisible());
}

} // namespace
