// Building a dot-to-dot level: where dots, letter pictures, outline picture and alphabet go on
// windows of different sizes, and what a rebuilt level starts from.
#include "dots/DotsTestSupport.h"
#include "games/dots/GameDots.h"
#include "harness/NodeQueries.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

using DotsLevel = DotsTest;

// Pins the layout in plain numbers on the window where the scale factors are 1, so each expected
// value follows directly from the drawing's own coordinates.
TEST_F(DotsLevel, levelOneOnTheDesignWindow) {
    startDots();
    startLevel(1);

    const auto dots = levelDots();
    ASSERT_EQ(dots.size(), 15u);
    // 1490 x 0.588 = 876.12 and 800 - 247 x 0.505 = 675.265.
    EXPECT_FLOAT_EQ(dots[0]->position().x, 876.12f);
    EXPECT_FLOAT_EQ(dots[0]->position().y, 675.265f);
    // The anchor is the top left corner, so the positions above name that corner of the dot and
    // not its centre.
    EXPECT_EQ(dots[0]->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(dots[0]->scale(), 1);
    // The last dot of drawing 1: 1179 284.
    EXPECT_FLOAT_EQ(dots[14]->position().x, 693.252f);
    EXPECT_FLOAT_EQ(dots[14]->position().y, 656.58f);

    // Letter picture a beside dot 0: 1556 206.
    engine::Sprite* a = letterPicture(0);
    // The same formula as for the dots: 1556 x 0.588 = 914.928 and 800 - 206 x 0.505 = 695.97.
    EXPECT_FLOAT_EQ(a->position().x, 914.928f);
    EXPECT_FLOAT_EQ(a->position().y, 695.97f);
    EXPECT_EQ(a->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(a->scale(), 0.45f);

    auto outline = game.findByFrame("tegning_01a.png");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0]->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(outline[0]->anchorPoint(), (engine::Vec2{0, 0}));
    // The outline shares the dots' z-order but came after them and the letter pictures, so it
    // is drawn over both.
    const std::vector<engine::Node*>& inPlay = dots[0]->parent()->children();
    // Index among the siblings. Between nodes of equal z-order the later child is drawn on top,
    // which is why the z-orders are checked before the indices are compared.
    const auto drawnAt = [&inPlay](const engine::Node* node) {
        return std::find(inPlay.begin(), inPlay.end(), node) - inPlay.begin();
    };
    EXPECT_EQ(outline[0]->zOrder(), -1);
    EXPECT_EQ(dots[14]->zOrder(), -1);
    EXPECT_GT(drawnAt(outline[0]), drawnAt(dots[14]));
    EXPECT_GT(drawnAt(outline[0]), drawnAt(letterPicture(14)));

    // The star burst waits out of sight, hanging below the bottom edge.
    engine::Sprite* burst = explosion();
    EXPECT_EQ(burst->frameName(), "explo1.png");
    EXPECT_EQ(burst->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(burst->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(burst->zOrder(), 0);
    EXPECT_LE(worldBox(*burst).maxY(), 0);

    // The alphabet starts at (346, 25); each letter follows the previous one's width plus 30,
    // on whole pixels, with its shadow 3 to the right and 4 below.
    float x = 346;
    // x carries the cut value on, so each letter's rounding feeds into the next: a letter 24.6
    // wide at 346 would put its neighbour at trunc(400.6) = 400.
    for (int i = 0; i < 15; ++i) {
        engine::Label* letter = bottomLetter(i);
        EXPECT_EQ(letter->position(), (engine::Vec2{x, 25})) << letter->text();
        EXPECT_EQ(letter->anchorPoint(), (engine::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(letter->fontSize(), 36);
        x = std::trunc(x + letter->boundingBox().size.width + 30);
    }
    // front() relies on the shadow being the first label found with this text. Its place is 346 +
    // 3 and 25 - 4, as y grows upwards.
    engine::Label* shadow = game.findByText("A").front();
    EXPECT_EQ(shadow->position(), (engine::Vec2{349, 21}));
    EXPECT_EQ(shadow->color(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(shadow->opacity(), 40);
}

// Relative luminance of a colour, 0 for black to 1 for white, as contrast ratios of text
// are reckoned.
double luminance(engine::Color4 color) {
    // Turns an sRGB channel into linear light, with a straight piece near black. Channel 9 is
    // 0.035 and takes the division; channel 52 is 0.204 and takes the power.
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives exactly the top of the range. Alpha plays no part.
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

TEST_F(DotsLevel, darkBlueLettersReadOverTheFloorBehindTheAlphabet) {
    startDots();
    startLevel(1);
    game.frames(1);
    // The letters' dark blue comes to about 0.036, so the check below asks for a floor luminance
    // of at least about 0.21.
    const double letter = luminance({9, 52, 110, 255});
    // Between each two pending letters (the marker rings the first), at their middle height.
    for (int i = 1; i + 1 < kDotCount; ++i) {
        // The pairs start at letter 1 and stop when the right one is the last letter. The point
        // halfway across the gap shows bare floor: edges at 100 and 130 give x 115.
        const engine::Rect left = bottomLetter(i)->boundingBox();
        const engine::Rect right = bottomLetter(i + 1)->boundingBox();
        const engine::Vec2 between{(left.maxX() + right.minX()) / 2,
                                   left.minY() + left.size.height / 2};
        const double floor = luminance(pixelAt(between));
        // 3:1 is the least contrast that large lettering needs to read.
        EXPECT_GE((floor + 0.05) / (letter + 0.05), 3.0)
            << "between " << bottomLetter(i)->text() << " and " << bottomLetter(i + 1)->text();
    }
}

TEST_F(DotsLevel, twiceAsLargeWindowDoublesPositionsAndSizes) {
    // Holds plain values and no nodes, so the design window's numbers can still be compared once
    // the second startDots has set up another window.
    struct Layout {
        std::vector<engine::Vec2> dots;
        std::vector<engine::Rect> dotBoxes;
        std::vector<engine::Vec2> letterPictures;
        std::vector<float> letterPictureScales;
    };
    // Reads whichever level is up at the moment of the call, so it has to run after startLevel
    // and, for the design window, before the next startDots.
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
        // The tolerance leaves room for float rounding, which can differ between the two window
        // sizes.
        EXPECT_NEAR(large.dots[i].x, 2 * design.dots[i].x, 1e-3);
        EXPECT_NEAR(large.dots[i].y, 2 * design.dots[i].y, 1e-3);
        EXPECT_NEAR(large.dotBoxes[i].size.width, 2 * design.dotBoxes[i].size.width, 1e-3);
        EXPECT_NEAR(large.letterPictures[i].x, 2 * design.letterPictures[i].x, 1e-3);
        EXPECT_NEAR(large.letterPictures[i].y, 2 * design.letterPictures[i].y, 1e-3);
        EXPECT_FLOAT_EQ(large.letterPictureScales[i], 2 * 0.45f);
        EXPECT_FLOAT_EQ(design.letterPictureScales[i], 0.45f);
    }
    // Exact, since the alphabet sits on whole pixels: 2 x 346 = 692 and 2 x 25 = 50, with the font
    // at 2 x 36 = 72.
    EXPECT_EQ(bottomLetter(0)->position(), (engine::Vec2{692, 50}));
    EXPECT_FLOAT_EQ(bottomLetter(0)->fontSize(), 72);
}

// On the two windows above, width and height scale alike, so a part using the wrong factor would
// still land in the right place. Here 1900 / 1280 and 1000 / 800 differ and tell sx from sy.
TEST_F(DotsLevel, windowOfOtherProportionsScalesEachPartByItsOwnFactor) {
    // sx = 1.484375 and sy = 1.25, so smin = 1.25 and smax = 1.484375; several products are
    // fractions that the alphabet's layout cuts to whole pixels.
    startDots(1900, 1000);
    startLevel(1);
    engine::Sprite* outline = game.findByFrame("tegning_01a.png").at(0);
    engine::Label* a = bottomLetter(0);
    engine::Label* shadowOfA = game.findByText("A").front();

    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // The letter's corner is cut to whole pixels but the shadow's offset is not: 513 + 3 x
    // 1.484375 = 517.453125, and 31 - 4 x 1.25 = 26. The marker's lift is cut again, from 5.94 to
    // 5.
    const Case cases[] = {
        {"dot x: 1490 x 0.588 sx", dot(0)->position().x,
         static_cast<float>(1490 * 0.588 * 1.484375)},
        {"dot y: (800 - 247 x 0.505) sy", dot(0)->position().y,
         static_cast<float>((800 - 247 * 0.505) * 1.25)},
        {"dot scale: smin", dot(0)->scale(), 1.25f},
        {"letter picture scale: 0.45 smin", letterPicture(0)->scale(), 0.5625f},
        {"outline scale x: sx", outline->scaleX(), 1.484375f},
        {"outline scale y: sy", outline->scaleY(), 1.25f},
        {"star burst scale: smax", explosion()->scale(), 1.484375f},
        {"marker scale: smin", letterMarker()->scale(), 1.25f},
        {"alphabet x: trunc(346 sx = 513.59)", a->position().x, 513},
        {"alphabet y: trunc(25 sy = 31.25)", a->position().y, 31},
        {"font size: 36 smin", a->fontSize(), 45},
        {"shadow x: 3 sx to the right", shadowOfA->position().x, 517.453125f},
        {"shadow y: 4 sy below", shadowOfA->position().y, 26},
        {"marker over A, lifted by trunc(4 sx = 5.94)", letterMarker()->position().y,
         31 + a->boundingBox().size.height / 2 + 5},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    }
    // Each letter follows the one before by its width and a gap of trunc(30 sx = 44.53).
    float x = 513;
    // Follows the layout's own rounding, with the gap cut before it is added and the sum cut
    // afterwards, so the positions can be compared exactly.
    for (int i = 0; i < kDotCount; ++i) {
        EXPECT_EQ(bottomLetter(i)->position().x, x) << bottomLetter(i)->text();
        x = std::trunc(x + bottomLetter(i)->boundingBox().size.width + 44);
    }

    // Two joined dots make the first line, and a frame has to be drawn before the renderer's line
    // state tells how it was drawn.
    joinDots(2);
    game.frames(1);
    const engine::LineState& lines = game.engine().sharedView().renderer().lineState();
    EXPECT_FLOAT_EQ(lines.width, 5.9375f) << "4 smax";
    EXPECT_EQ(lines.color, (engine::Color4{0, 0, 0, 255}));
    // This is blending for premultiplied alpha; with the alpha of 255 checked above, the line
    // covers what lies under it completely.
    EXPECT_EQ(lines.blend,
              (engine::BlendFunc{engine::BlendFactor::One, engine::BlendFactor::OneMinusSrcAlpha}));
    EXPECT_TRUE(lines.blending);
}

TEST_F(DotsLevel, eachLevelShowsItsOwnDrawingAndDots) {
    struct Case {
        int level;
        const char* outline;
        engine::Vec2 firstDot;
    };
    // The first dots follow the formula used for level 1. Level 9 starts at 829 306: 829 x 0.588 =
    // 487.452 and 800 - 306 x 0.505 = 645.47.
    const Case cases[] = {
        {1, "tegning_01a.png", {876.12f, 675.265f}},
        {9, "tegning_09a.png", {487.452f, 645.47f}},
        {10, "tegning_10a.png", {856.716f, 509.12f}},
        {12, "tegning_12a.png", {814.38f, 738.39f}},
    };
    startDots();
    // The levels follow one another in a single session, so the counts of one outline and 15 dots
    // also show that a level replaces the one before it instead of adding to it.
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
        // Picks the play layer by its class name and z-order; the game layer's other children stay
        // out of the description.
        if (child->className() != "Layer" || child->zOrder() != -1) {
            continue;
        }
        for (engine::Node* node : findNodes(child, [](const engine::Node&) { return true; })) {
            // Opacity is cast so that it prints as a number even if it is byte-sized. Positions go
            // out with the stream's default six significant digits, so tinier differences do not
            // show.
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
            // One line per node, in search order, so an extra, lost or reordered node changes the
            // text as well.
            out << '\n';
        }
    }
    return out.str();
}

TEST_F(DotsLevel, startingALevelAgainLeavesNothingOfTheAttemptBefore) {
    startDots();
    startLevel(3);
    // Taken straight after startLevel, as is the second description below. Time passing before
    // just one of them would change the blinking dot's opacity and break the comparison.
    const std::string fresh = describePlayLayer(dotsLayer());

    // Leaves as much behind as possible: three joined dots with two lines, a wrong touch that
    // starts a shake and a pulse, and a star burst still running after half a second.
    joinDots(3);
    touchDot(9);
    game.seconds(0.5);
    // Makes sure that there was something to clear away; otherwise the comparison below would
    // prove nothing.
    ASSERT_EQ(dotsLayer().joinedLines().size(), 2u);
    game.back();
    game.frames(1);
    startLevel(3);

    EXPECT_EQ(describePlayLayer(dotsLayer()), fresh);
    EXPECT_TRUE(dotsLayer().joinedLines().empty());
    // The star burst of the earlier attempt went with its node: none arrives now.
    game.seconds(2);
    // A burst hides its sprite after 1.25 s. Had the earlier run carried over to the new sprite,
    // it would be hidden after these two seconds; an unused one stays visible, waiting below the
    // edge.
    EXPECT_TRUE(explosion()->isVisible());
}

} // namespace
