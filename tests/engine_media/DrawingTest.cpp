/*
 * Draws sprites, lines and labels offscreen and reads pixels back to check position, colour,
 * blending and batching. A shared fixture writes a picture with one colour per quarter, both
 * upright and turned inside an atlas, so that a swapped axis or a wrong turn changes the colours
 * found. Two parameterised suites run on each listed backend: one for general drawing, one for a
 * table of sprite placements. The last tests use the GLES renderer alone, for exact blend
 * functions and draw call counts. Window coordinates have y upwards, while picture files and atlas
 * rectangles count y from the top.
 */
#include "MediaTestSupport.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/LineDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace engine::testing {
namespace {

// Label tests read this font from the system and not from the asset folder. On a machine without
// it the labels would come out empty and those tests would fail.
constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 20 x 10 picture with a colour per quarter, stored upright as "corners.png" and turned
// clockwise (10 x 20) in the sheet of "atlas.plist", drawn by the backend under test.
class DrawingFixture : public ::testing::Test {
  protected:
    // The window is 320 x 200 and sound is off. The scope is built first, so its asset folder and
    // engine are ready for the files and the atlas below.
    explicit DrawingFixture(Backend backend) : scope({320, 200}, false, true, backend) {
        writePicture((scope.assets().path() / "corners.png").string(), 20, 10,
                     [](int x, int y) { return cornerColour(x, y, 20, 10); });
        // The sheet has two used areas with transparent pixels around them: the white trim at x 24
        // to 31, y 0 to 3, and the turned picture at x 4 to 13, y 6 to 25. Reading outside a
        // frame's cell would therefore let the background show.
        writePicture((scope.assets().path() / "sheet.png").string(), 32, 32, [](int x, int y) {
            // The trimmed frame is white; the cell at (4, 6) holds the picture turned clockwise:
            // cell (x', y') shows picture (y', 9 - x').
            if (x >= 24 && y < 4) {
                return white;
            }
            // From here on the position is relative to the cell, whose corner in the sheet is (4,
            // 6).
            const int cx = x - 4;
            const int cy = y - 6;
            // The cell is 10 wide and 20 high, the picture's sides exchanged.
            if (cx < 0 || cy < 0 || cx >= 10 || cy >= 20) {
                return Color4{0, 0, 0, 0};
            }
            // The cell's top left (0, 0) takes picture pixel (0, 9), which is blue, and its top
            // right (9, 0) takes (0, 0), which is red. Read along the top, the cell is blue then
            // red, as a clockwise turn makes it.
            return cornerColour(cy, 9 - cx, 20, 10);
        });
        // The turned frame is listed with its upright size, 20 x 10, and the flag says that the
        // cell is 10 x 20. The trimmed frame is 8 x 4 out of a 30 x 20 picture. This has to run
        // after sheet.png is written, since loading the atlas looks for the sheet.
        scope.assets().write("atlas.plist",
                             atlasText({{"turned.png", "{{4,6},{20,10}}", "{0,0}", "{20,10}", true},
                                        {"trimmed.png", "{{24,0},{8,4}}", "{5,3}", "{30,20}"}},
                                       "sheet.png"));
        (void)scope.engine().spriteFrameCache().addSpriteFramesWithFile("atlas.plist");
    }

    // A backend that fell back to software would test the software renderer twice.
    void expectBackend(Backend backend) {
        EXPECT_EQ(scope.engine().sharedView().backend(), backend);
    }

    EngineScope scope;
};

// The fixture itself has no parameter, because the two suites built on it take different ones: a
// backend here, a backend with a placement further down.
class DrawingTest : public DrawingFixture, public ::testing::WithParamInterface<Backend> {
  protected:
    // The parameter is already set when the test object is constructed, so it can choose the
    // backend for the base class.
    DrawingTest() : DrawingFixture(GetParam()) {}
    void SetUp() override { expectBackend(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Backends, DrawingTest, ::testing::ValuesIn(everyBackend), backendTestName);

// Where a drawn picture should land (window coordinates) and the colour of each quarter of
// that box.
struct Placement {
    const char* what;
    // A function and not a sprite, because the table of placements is built before an engine runs.
    // The sprite is made inside the test, when the assets and caches exist.
    std::function<Sprite*()> make;
    // The right and top edges are exclusive: a box at x 100 with width 20 covers the pixels 100 to
    // 119.
    Rect box;
    // The names describe what is seen on screen after flips and turns, not where the colour lies
    // in the file.
    Color4 leftTop, rightTop, leftBottom, rightBottom;
};

// The tuple lets Combine pair each backend with each placement, so a new row in the table is
// tested on all of them without further code.
class SpritePlacementTest : public DrawingFixture,
                            public ::testing::WithParamInterface<std::tuple<Backend, Placement>> {
  protected:
    SpritePlacementTest() : DrawingFixture(std::get<0>(GetParam())) {}
    void SetUp() override { expectBackend(std::get<0>(GetParam())); }
};

TEST_P(SpritePlacementTest, LandsWherePositionAnchorAndFrameSay) {
    const Placement& expected = std::get<1>(GetParam());
    Sprite* sprite = expected.make();
    const auto frame = scope.drawAndRead(sprite);
    ASSERT_TRUE(frame->valid());

    const Rect& box = expected.box;
    // For the box {{100, 50}, {20, 10}} the pixels are left 100, right 119, bottom 50 and top 59.
    // The 1 is taken off because maxX and maxY lie just past the last covered pixel.
    const int left = static_cast<int>(box.minX());
    const int right = static_cast<int>(box.maxX()) - 1;
    const int bottom = static_cast<int>(box.minY());
    const int top = static_cast<int>(box.maxY()) - 1;
    // The outermost pixels are compared exactly. An edge that is blended with the background, or a
    // picture shifted by one pixel, fails here.
    EXPECT_EQ(frame->at(left, top), expected.leftTop);
    EXPECT_EQ(frame->at(right, top), expected.rightTop);
    EXPECT_EQ(frame->at(left, bottom), expected.leftBottom);
    EXPECT_EQ(frame->at(right, bottom), expected.rightBottom);
    const int middleX = (left + right) / 2;
    const int middleY = (bottom + top) / 2;
    // The pixel just outside the middle of each side must still be background. Together with the
    // corner checks this fixes the size from both directions: too small fails above, too large
    // fails here.
    EXPECT_EQ(frame->at(left - 1, middleY), black);
    EXPECT_EQ(frame->at(right + 1, middleY), black);
    EXPECT_EQ(frame->at(middleX, bottom - 1), black);
    EXPECT_EQ(frame->at(middleX, top + 1), black);
}

// Needs a running engine whose assets hold corners.png, so it may only be called from within a
// test.
Sprite* corners() {
    return Sprite::create("corners.png");
}

// Hands back the sprite it was given, so that a table entry can create, place and return one in a
// single expression.
Sprite* placed(Sprite* sprite, Vec2 position, Vec2 anchor) {
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

// Each row runs once per backend. The first three describe the same box and colours through
// different anchors, so they differ only in how position and anchor are combined. Later rows
// change one thing at a time: mirroring, scale, rotation, then atlas frames and a part of a
// texture.
INSTANTIATE_TEST_SUITE_P(Sprites, SpritePlacementTest,
                         ::
                             testing::Combine(::testing::ValuesIn(everyBackend), ::testing::Values(Placement{"anchor_bottom_left",
                                                                                                             [] {
                                                                                                                 // With anchor (0, 0) the position is the bottom left
                                                                                                                 // corner itself, so the box starts at (100, 50).
                                                                                                                 return placed(
                                                                                                                     corners(),
                                                                                                                     {100,
                                                                                                                      50},
                                                                                                                     {0,
                                                                                                                      0});
                                                                                                             },
                                                                                                             {{100,
                                                                                                               50},
                                                                                                              {20,
                                                                                                               10}},
                                                                                                             red,
                                                                                                             green,
                                                                                                             blue,
                                                                                                             yellow},
                                                                                                   Placement{"anchor_centre",
                                                                                                             [] {
                                                                                                                 // The anchor takes off half the size: 110 - 0.5 * 20
                                                                                                                 // = 100 and 55 - 0.5 * 10 = 50.
                                                                                                                 return placed(
                                                                                                                     corners(),
                                                                                                                     {110,
                                                                                                                      55},
                                                                                                                     {0.5F,
                                                                                                                      0.5F});
                                                                                                             },
                                                                                                             {{100,
                                                                                                               50},
                                                                                                              {20,
                                                                                                               10}},
                                                                                                             red,
                                                                                                             green,
                                                                                                             blue,
                                                                                                             yellow},
                                                                                                   Placement{"anchor_top_right",
                                                                                                             [] {
                                                                                                                 // The anchor takes off the full size: 120 - 20 = 100
                                                                                                                 // and 60 - 10 = 50.
                                                                                                                 return placed(
                                                                                                                     corners(),
                                                                                                                     {120,
                                                                                                                      60},
                                                                                                                     {1,
                                                                                                                      1});
                                                                                                             },
                                                                                                             {{100,
                                                                                                               50},
                                                                                                              {20,
                                                                                                               10}},
                                                                                                             red,
                                                                                                             green,
                                                                                                             blue,
                                                                                                             yellow},
                                                                                                   Placement{
                                                                                                       "flipped",
                                                                                                       [] {
                                                                                                           Sprite* sprite = placed(
                                                                                                               corners(),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                           // Mirroring exchanges left and right inside the box.
                                                                                                           // The box stays at x 100 although the anchor is on
                                                                                                           // its left edge; a mirror about the anchor would
                                                                                                           // move it to x 80.
                                                                                                           sprite
                                                                                                               ->setFlipX(
                                                                                                                   true);
                                                                                                           return sprite;
                                                                                                       },
                                                                                                       {{100,
                                                                                                         50},
                                                                                                        {20,
                                                                                                         10}},
                                                                                                       green,
                                                                                                       red,
                                                                                                       yellow,
                                                                                                       blue},
                                                                                                   Placement{"scaled",
                                                                                                             [] {
                                                                                                                 Sprite* sprite = placed(
                                                                                                                     corners(),
                                                                                                                     {100,
                                                                                                                      50},
                                                                                                                     {0,
                                                                                                                      0});
                                                                                                                 // The factors differ on purpose of the check: 20 * 2
                                                                                                                 // = 40 wide and 10 * 3 = 30 high, so exchanged axes
                                                                                                                 // would give 60 x 20. The anchor is the bottom left
                                                                                                                 // corner, so the picture grows to the right and
                                                                                                                 // upwards only.
                                                                                                                 sprite
                                                                                                                     ->setScaleX(
                                                                                                                         2);
                                                                                                                 sprite
                                                                                                                     ->setScaleY(
                                                                                                                         3);
                                                                                                                 return sprite;
                                                                                                             },
                                                                                                             {{100,
                                                                                                               50},
                                                                                                              {40,
                                                                                                               30}},
                                                                                                             red,
                                                                                                             green,
                                                                                                             blue,
                                                                                                             yellow},
                                                                                                   // Clockwise: the left-top quarter ends at the right-top of the upright box.
                                                                                                   Placement{
                                                                                                       "turned_clockwise",
                                                                                                       [] {
                                                                                                           Sprite* sprite = placed(
                                                                                                               corners(),
                                                                                                               {110,
                                                                                                                55},
                                                                                                               {0.5F,
                                                                                                                0.5F});
                                                                                                           // Positive angles turn clockwise about the anchor,
                                                                                                           // here the centre (110, 55). The 20 x 10 box becomes
                                                                                                           // 10 x 20 and so reaches from x 105 to 115 and from
                                                                                                           // y 45 to 65. Red moves from left top to right top,
                                                                                                           // and blue from left bottom to left top.
                                                                                                           sprite
                                                                                                               ->setRotation(
                                                                                                                   90);
                                                                                                           return sprite;
                                                                                                       },
                                                                                                       {{105,
                                                                                                         45},
                                                                                                        {10,
                                                                                                         20}},
                                                                                                       blue,
                                                                                                       red,
                                                                                                       yellow,
                                                                                                       green},
                                                                                                   Placement{
                                                                                                       "rotated_atlas_frame",
                                                                                                       [] {
                                                                                                           // Box and colours equal those of the upright
                                                                                                           // picture: the turn in the sheet must be undone when
                                                                                                           // drawing and must not show in the sprite's size.
                                                                                                           return placed(
                                                                                                               Sprite::createWithSpriteFrameName(
                                                                                                                   "turned.png"),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                       },
                                                                                                       {{100,
                                                                                                         50},
                                                                                                        {20,
                                                                                                         10}},
                                                                                                       red,
                                                                                                       green,
                                                                                                       blue,
                                                                                                       yellow},
                                                                                                   Placement{
                                                                                                       "rotated_atlas_frame_flipped",
                                                                                                       [] {
                                                                                                           Sprite* sprite = placed(
                                                                                                               Sprite::createWithSpriteFrameName(
                                                                                                                   "turned.png"),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                           // The mirror applies to the upright picture. In the
                                                                                                           // sheet the cell's x runs along the picture's
                                                                                                           // height, so mirroring the stored cell in x would
                                                                                                           // exchange top and bottom instead of left and right.
                                                                                                           sprite
                                                                                                               ->setFlipX(
                                                                                                                   true);
                                                                                                           return sprite;
                                                                                                       },
                                                                                                       {{100,
                                                                                                         50},
                                                                                                        {20,
                                                                                                         10}},
                                                                                                       green,
                                                                                                       red,
                                                                                                       yellow,
                                                                                                       blue},
                                                                                                   // A 8 x 4 trim of a 30 x 20 picture, its centre 5 right and 3 up of the picture's.
                                                                                                   Placement{
                                                                                                       "trimmed_at_offset",
                                                                                                       [] {
                                                                                                           // The anchor and position apply to the untrimmed 30
                                                                                                           // x 20 picture, whose centre is (115, 60). The
                                                                                                           // offset (5, 3) moves the trim's centre to (120,
                                                                                                           // 63), and half of 8 x 4 taken off gives the corner
                                                                                                           // (116, 61).
                                                                                                           return placed(
                                                                                                               Sprite::createWithSpriteFrameName(
                                                                                                                   "trimmed.png"),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                       },
                                                                                                       {{116,
                                                                                                         61},
                                                                                                        {8,
                                                                                                         4}},
                                                                                                       white,
                                                                                                       white,
                                                                                                       white,
                                                                                                       white},
                                                                                                   Placement{
                                                                                                       "trimmed_flipped_mirrors_the_offset",
                                                                                                       [] {
                                                                                                           Sprite* sprite = placed(
                                                                                                               Sprite::createWithSpriteFrameName(
                                                                                                                   "trimmed.png"),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                           // The horizontal offset changes sign with the
                                                                                                           // mirror: 115 - 5 = 110 is the trim's centre, and
                                                                                                           // 110 - 4 = 106 its left edge. The vertical offset
                                                                                                           // is unchanged, so y stays at 61.
                                                                                                           sprite
                                                                                                               ->setFlipX(
                                                                                                                   true);
                                                                                                           return sprite;
                                                                                                       },
                                                                                                       {{106,
                                                                                                         61},
                                                                                                        {8,
                                                                                                         4}},
                                                                                                       white,
                                                                                                       white,
                                                                                                       white,
                                                                                                       white},
                                                                                                   Placement{
                                                                                                       "texture_rectangle",
                                                                                                       [] {
                                                                                                           // The table's functions cannot reach the fixture, so
                                                                                                           // the texture comes from the engine that is current
                                                                                                           // while the test runs.
                                                                                                           Texture* texture =
                                                                                                               Engine::current()
                                                                                                                   .textureCache()
                                                                                                                   .addImage(
                                                                                                                       "corners.png");
                                                                                                           // The rectangle counts from the picture's top left,
                                                                                                           // so (10, 5) with size 10 x 5 is the bottom right
                                                                                                           // quarter, yellow throughout. The sprite takes its
                                                                                                           // size from the rectangle and not from the whole
                                                                                                           // texture.
                                                                                                           return placed(
                                                                                                               Sprite::createWithTexture(
                                                                                                                   texture,
                                                                                                                   {{10,
                                                                                                                     5},
                                                                                                                    {10,
                                                                                                                     5}}),
                                                                                                               {100,
                                                                                                                50},
                                                                                                               {0,
                                                                                                                0});
                                                                                                       },
                                                                                                       {{100,
                                                                                                         50},
                                                                                                        {10,
                                                                                                         5}},
                                                                                                       yellow,
                                                                                                       yellow,
                                                                                                       yellow,
                                                                                                       yellow})),
                         [](const auto& info) {
                             // Descriptions in this table already use only letters and
                             // underscores, so they can go into the test name unchanged, after the
                             // backend's name.
                             return std::string(nameOf(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).what;
                         });

TEST_P(DrawingTest, OpacityAndColourTintThePicture) {
    scope.engine().textureCache().removeAllTextures();
    writePicture((scope.assets().path() / "white.png").string(), 10, 10,
                 [](int, int) { return white; });
    Sprite* sprite = placed(Sprite::create("white.png"), {50, 50}, {0, 0});

    // White over a black background at opacity 128 gives 255 * 128 / 255 = 128. The tolerance of 2
    // allows for rounding that differs between backends, while equal channels show that fading
    // brings no tint.
    sprite->setOpacity(128);
    const Color4 faded = scope.drawAndRead(sprite)->at(55, 55);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_EQ(faded.r, faded.g);
    EXPECT_EQ(faded.r, faded.b);

    // Back to full opacity first, so the tint can be compared exactly: the colour multiplies the
    // picture, and white times red is red.
    sprite->setOpacity(255);
    sprite->setColor({255, 0, 0});
    EXPECT_EQ(scope.drawAndRead(sprite)->at(55, 55), red);

    // The tint is still set; at opacity 0 it must leave no trace on the background.
    sprite->setOpacity(0);
    EXPECT_EQ(scope.drawAndRead(sprite)->at(55, 55), black);
}

// Any difference from black counts, however faint, so a smoothed fringe beside a line would raise
// the number.
int litPixelsInColumn(const Frame& frame, int x) {
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        lit += frame.at(x, y) != black ? 1 : 0;
    }
    return lit;
}

// The same count along a row, for lines that run up the window.
int litPixelsInRow(const Frame& frame, int y) {
    int lit = 0;
    for (int x = 0; x < frame.width(); ++x) {
        lit += frame.at(x, y) != black ? 1 : 0;
    }
    return lit;
}

TEST_P(DrawingTest, LinesHaveTheirWidthInPixels) {
    // Half the width lies on each side of y = 100, so the rows 97 to 102 are lit.
    const auto across = scope.drawAndRead(PolylineNode::create({{50, 100}, {150, 100}}, 6, green));
    EXPECT_EQ(litPixelsInColumn(*across, 100), 6);
    // The lowest and the highest lit row are checked, because the count alone would also accept a
    // line that is shifted to one side.
    EXPECT_EQ(across->at(100, 97), green);
    EXPECT_EQ(across->at(100, 102), green);
    // The line ends at x 150, and nothing may be drawn ten pixels beyond that.
    EXPECT_EQ(across->at(160, 100), black);

    // An odd width puts the edges halfway through a pixel, at 78.5 and 81.5. Only the number of
    // lit pixels is checked, not which ones they are.
    const auto upright = scope.drawAndRead(PolylineNode::create({{80, 20}, {80, 180}}, 3, green));
    EXPECT_EQ(litPixelsInRow(*upright, 100), 3);

    // Across a 45 degree line of width 4 a column meets 4 x sqrt(2) pixels.
    const auto slanted = scope.drawAndRead(PolylineNode::create({{50, 50}, {150, 150}}, 4, green));
    // 4 * 1.414 is about 5.66, so a column meets five or six pixels, depending on where the edges
    // fall.
    const int lit = litPixelsInColumn(*slanted, 100);
    EXPECT_GE(lit, 5);
    EXPECT_LE(lit, 6);
}

TEST_P(DrawingTest, LinesFollowTheNodeAndTheBlendingSwitch) {
    // The points are relative to the node. With the node at (100, 60) the line runs from x 100 to
    // 140, and its width of 2 covers the rows 59 and 60.
    PolylineNode* line = PolylineNode::create({{0, 0}, {40, 0}}, 2, {255, 255, 255, 128});
    line->setPosition(100, 60);
    const auto blended = scope.drawAndRead(line);
    EXPECT_EQ(blended->at(90, 60), black);
    // Blending is on unless switched off: white at alpha 128 over black gives about 128.
    EXPECT_NEAR(blended->at(120, 60).r, 128, 2);

    // The last argument switches blending off. The alpha is then ignored and the full 255 is
    // written, which is the only difference from the first line.
    PolylineNode* opaque = PolylineNode::create({{0, 0}, {40, 0}}, 2, {255, 255, 255, 128}, false);
    opaque->setPosition(100, 60);
    EXPECT_EQ(scope.drawAndRead(opaque)->at(120, 60).r, 255);
}

TEST_P(DrawingTest, LabelsRenderTheirTextInTheirColour) {
    Label* label = Label::create("Hello", font, 32);
    ASSERT_NE(label, nullptr);
    // The size is known as soon as the label is made, before anything is drawn. The bounds are
    // loose because the exact measures depend on the font.
    EXPECT_GT(label->contentSize().width, 40);
    EXPECT_GT(label->contentSize().height, 20);
    label->setPosition(160, 100);
    label->setColor({255, 0, 0});

    const auto frame = scope.drawAndRead(label);
    // The label is drawn without a parent that moves it, so its bounding box can be compared
    // directly with window pixels.
    const Rect box = label->boundingBox();
    int inked = 0;
    int outside = 0;
    bool onlyRed = true;
    for (int y = 0; y < frame->height(); ++y) {
        for (int x = 0; x < frame->width(); ++x) {
            const Color4 c = frame->at(x, y);
            // Smoothed glyph edges are darker, so only nearly solid pixels are counted as ink.
            inked += c.r > 200 ? 1 : 0;
            // One pixel with any green or blue makes this false for good, so a glyph texture drawn
            // without its tint is noticed.
            onlyRed = onlyRed && c.g == 0 && c.b == 0;
            // A pixel is judged by its centre: pixel 10 stands for 10.5. Its corner could lie
            // exactly on the box's edge and give an unclear answer.
            const Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            // Unlike the ink count this takes even the faintest red, so no smoothed edge may stick
            // out of the box.
            outside += c.r > 0 && !box.contains(centre) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_TRUE(onlyRed);
    EXPECT_EQ(outside, 0);
}

TEST_P(DrawingTest, LabelsWithoutTheirFontAreEmptyAndWarnOncePerFont) {
    Label* first = Label::create("one", "fonts/none.ttf", 20);
    Label* second = Label::create("two", "fonts/none.ttf", 30);
    // A missing font still yields a label, so callers need not handle null; the label merely has
    // no size.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->contentSize(), (Size{0, 0}));
    EXPECT_EQ(second->contentSize(), (Size{0, 0}));
    // The two labels ask for different sizes of the same font, so the warning goes by the font's
    // path and not by path and size.
    EXPECT_EQ(scope.countLines("fonts/none.ttf"), 1);

    // Here the font is there but the text is empty, which also gives size zero. The label stays
    // usable: a later text is measured at once.
    Label* blank = Label::create("", font, 20);
    EXPECT_EQ(blank->contentSize(), (Size{0, 0}));
    blank->setText("x");
    EXPECT_GT(blank->contentSize().width, 0);
}

TEST_P(DrawingTest, ARecreatedContextShowsEveryPictureAgain) {
    // The tree mixes three kinds of texture: a picture file, a turned frame in an atlas sheet, and
    // the generated image of a text. Each of them has to come back by its own route.
    Node* root = Node::create();
    Sprite* upright = placed(corners(), {100, 50}, {0, 0});
    Sprite* turned = placed(Sprite::createWithSpriteFrameName("turned.png"), {200, 120}, {0, 0});
    Label* label = Label::create("Again", font, 24);
    label->setPosition(160, 30);
    root->addChild(upright);
    root->addChild(turned);
    root->addChild(label);
    const auto before = scope.drawAndRead(root);
    const std::string first = (scope.assets().path() / "before.png").string();
    // The picture must be saved before the context is replaced, while the renderer still holds the
    // frame drawn above.
    ASSERT_TRUE(scope.engine().sharedView().renderer().saveScreenshot(first));

    // A new context knows none of the textures made in the old one. The nodes are kept and the
    // test reloads nothing, so the engine has to supply the pictures again on its own.
    scope.engine().sharedView().recreateContext();
    const auto after = scope.drawAndRead(root);
    ASSERT_TRUE(after->valid());
    // Both points lie in the red left top quarters: the sprites start at (100, 50) and (200, 120)
    // and reach nine pixels up to y 59 and y 129. Checked first, they show that the frame is not
    // merely empty.
    EXPECT_EQ(after->at(101, 58), red);
    EXPECT_EQ(after->at(201, 128), red);
    // Not a single pixel may differ, which includes the label, whose text image has to be made
    // anew in the same way.
    EXPECT_EQ(pixelsDiffering(Frame(first), *after, 0), 0);
}

// Draws a line of `colour` with `source`/`destination` blending over a grey backdrop and
// returns the pixel in its middle.
Color4 blendedLinePixel(EngineScope& scope, Color4 colour, BlendFactor source,
                        BlendFactor destination) {
    // A node of its own is needed because the drawing calls work only with the state set inside
    // draw(): colour, blend function and width first, then the line that uses them.
    struct BlendedLine : Node {
        Color4 colour;
        BlendFactor source, destination;
        void draw(Renderer&) override {
            gl::setDrawColor(colour);
            gl::blendFunc(source, destination);
            gl::lineWidth(8);
            // The line crosses the whole window. With width 8 it covers the rows 96 to 103, so the
            // pixel read at (160, 100) lies well inside it.
            gl::drawLine({0, 100}, {320, 100});
            // The colour, blending and width are shared state and not part of the node, so they
            // are put back for whatever is drawn next.
            gl::resetLineState();
        }
    };
    // The backdrop is as large as the window and opaque, so the colour under the line is known
    // exactly: 100, 150, 200.
    writePicture((scope.assets().path() / "grey.png").string(), 320, 200, [](int, int) {
        return Color4{100, 150, 200, 255};
    });
    Sprite* backdrop = placed(Sprite::create("grey.png"), {0, 0}, {0, 0});
    auto* line = new BlendedLine();
    line->colour = colour;
    line->source = source;
    line->destination = destination;
    // As a child the line is drawn after the backdrop and so blends with it, not with the cleared
    // window.
    backdrop->addChild(finishCreate(line, line->init()));
    return scope.drawAndRead(backdrop)->at(160, 100);
}

// The dot-to-dot lines' function: the colour added in full, the backdrop dimmed by alpha.
TEST(GlesDrawingTest, LinesBlendWithExactlyTheFunctionAskedFor) {
    // This case is tied to the GLES backend, so it builds its own scope. The check on the next
    // line stops the test if another backend was chosen instead.
    EngineScope scope({320, 200}, false, true, Backend::Gles);
    ASSERT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    const Color4 drawn =
        blendedLinePixel(scope, {60, 40, 20, 128}, BlendFactor::One, BlendFactor::OneMinusSrcAlpha);
    // 60 + 100 * 127/255, 40 + 150 * 127/255, 20 + 200 * 127/255
    EXPECT_NEAR(drawn.r, 110, 1);
    EXPECT_NEAR(drawn.g, 115, 1);
    EXPECT_NEAR(drawn.b, 120, 1);
    // The renderer says so in the log when it has to use a different function, so a similar colour
    // reached that way does not pass.
    EXPECT_EQ(scope.countLines("lacks the requested blend function"), 0);

    // Here the two colours are multiplied: 128 * 100 / 255 is about 50, 255 * 150 / 255 is 150,
    // and a source of 0 gives 0. The backdrop itself adds nothing, as its factor is Zero.
    const Color4 multiplied =
        blendedLinePixel(scope, {128, 255, 0, 255}, BlendFactor::DstColor, BlendFactor::Zero);
    EXPECT_NEAR(multiplied.r, 50, 1);
    EXPECT_NEAR(multiplied.g, 150, 1);
    EXPECT_NEAR(multiplied.b, 0, 1);
}

TEST(GlesDrawingTest, EachRunOfOneTextureAndBlendingIsOneDrawCall) {
    EngineScope scope({320, 200}, false, true, Backend::Gles);
    ASSERT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    writePicture((scope.assets().path() / "a.png").string(), 4, 4, [](int, int) { return red; });
    writePicture((scope.assets().path() / "b.png").string(), 4, 4, [](int, int) { return blue; });
    Node* root = Node::create();
    // The sprites of a run share their texture and blending but differ in position, angle and
    // opacity, so none of these three may end a batch.
    const auto addRun = [root](const char* file, int count) {
        for (int i = 0; i < count; ++i) {
            Sprite* sprite = Sprite::create(file);
            // The remainders keep all positions within the 320 x 200 window, and the opacity below
            // stays between 100 and 254, so no sprite is fully transparent.
            sprite->setPosition(static_cast<float>(i % 300), static_cast<float>(i % 180));
            sprite->setRotation(static_cast<float>(i));
            sprite->setOpacity(static_cast<std::uint8_t>(100 + i % 155));
            root->addChild(sprite);
        }
    };
    addRun("a.png", 500);
    addRun("b.png", 300);
    // Three points make two segments, and both must go into one call. The lines also separate the
    // sprites before them from those after.
    root->addChild(PolylineNode::create({{0, 0}, {100, 100}, {200, 0}}, 3, green));
    // The same texture as the first run, but with other drawing in between. Joining the two runs
    // would change what covers what, so this has to be a call of its own.
    addRun("a.png", 200);
    (void)scope.drawAndRead(root);
    // The count exists only on the GLES renderer. The cast to a reference throws if the renderer
    // is another type, which the backend check above has already excluded.
    const auto& renderer = dynamic_cast<GlesRenderer&>(scope.engine().sharedView().renderer());
    // a, b, the two lines, a again.
    EXPECT_EQ(renderer.drawCallsInLastFrame(), 4U);
}

} // namespace
} // namespace engine::testing
