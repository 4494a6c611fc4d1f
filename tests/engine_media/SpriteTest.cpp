/*
 * Tests how a sprite takes its size and name from its frame, and what it becomes when its picture
 * or frame is missing. The fixture starts an engine and writes a white sheet with an atlas of two
 * frames, one of them trimmed, which the tests then name.
 */
#include "platform/scene/Sprite.h"

#include "MediaTestSupport.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

class SpriteTest : public ::testing::Test {
  protected:
    SpriteTest() {
        writePicture((scope.assets().path() / "sheet.png").string(), 32, 32,
                     [](int, int) { return white; });
        // Only 6x4 pixels of trim.png are in the sheet, cut from a picture of 20x10; small.png is
        // 4x4 and untrimmed.
        scope.assets().write("atlas.plist",
                             atlasText({{"trim.png", "{{0,0},{6,4}}", "{2,1}", "{20,10}"},
                                        {"small.png", "{{8,0},{4,4}}", "{0,0}", "{4,4}"}},
                                       "sheet.png"));
        (void)scope.engine().spriteFrameCache().addSpriteFramesWithFile("atlas.plist");
    }

    EngineScope scope;
};

TEST_F(SpriteTest, ContentSizeIsTheUntrimmedSizeAndFollowsTheFrame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{20, 10}));
    EXPECT_EQ(sprite->frameName(), "trim.png");
    EXPECT_EQ(sprite->anchorPoint(), (Vec2{0.5F, 0.5F}));

    sprite->setSpriteFrame("small.png");
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
    EXPECT_EQ(sprite->frameName(), "small.png");

    // A frame made straight from the texture covers the whole 32x32 sheet and has no name in the
    // atlas, so the sprite's frame name becomes empty.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(sprite->spriteFrame()->texture()));
    EXPECT_EQ(sprite->contentSize(), (Size{32, 32}));
    EXPECT_EQ(sprite->frameName(), "");
}

TEST_F(SpriteTest, MissingPicturesGiveEmptySpritesAndOneWarningPerName) {
    // Each missing name is asked for twice, so a warning per request would give a count of 2
    // below.
    Sprite* fromFile = Sprite::create("nofile.png");
    Sprite* again = Sprite::create("nofile.png");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("ghost.png");
    Sprite* frameAgain = Sprite::createWithSpriteFrameName("ghost.png");
    for (Sprite* sprite : {fromFile, again, fromFrame, frameAgain}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isEmpty());
        EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
    }
    EXPECT_EQ(fromFile->fileName(), "nofile.png");
    EXPECT_EQ(fromFrame->frameName(), "ghost.png");
    EXPECT_EQ(scope.countLines("nofile.png"), 1);
    EXPECT_EQ(scope.countLines("ghost.png"), 1);

    // Switching a shown sprite to a missing frame empties it too.
    Sprite* shown = Sprite::createWithSpriteFrameName("small.png");
    shown->setSpriteFrame("ghost.png");
    EXPECT_TRUE(shown->isEmpty());
    EXPECT_EQ(shown->contentSize(), (Size{0, 0}));
    // This was the third request for ghost.png, now through setSpriteFrame(), and the count is
    // still 1.
    EXPECT_EQ(scope.countLines("ghost.png"), 1);

    // Empty sprites draw nothing and do not fail.
    EXPECT_EQ(scope.drawAndRead(fromFile)->at(0, 0), black);
}

} // namespace
} // namespace engine::testing
