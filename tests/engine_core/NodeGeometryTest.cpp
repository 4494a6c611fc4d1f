/*
 * Checks how position, anchor, scale and rotation combine into a node's bounding box and into
 * conversions between node and world space. Expected boxes are worked out by hand in the parent's
 * space with y pointing up and compared within a small tolerance, since rotation leaves rounding
 * errors. The engine from the fixture runs throughout, but no view is attached and no frame is
 * drawn.
 */
#include "EngineCoreFixture.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Compares the lower-left corner and the size, which together fix the box; `what` names the
// failing case.
void expectRectNear(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-4) << what;
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-4) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4) << what;
}

using NodeGeometryTest = EngineCoreTest;

TEST_F(NodeGeometryTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        float rotation;
        // The anchor stays at (100, 50) whatever the scale or rotation. Scaling by 2 and 0.5 about
        // the centre gives 80 x 10, starting at 100 - 40 = 60 and 50 - 5 = 45. For the eighth
        // turn, scaleX 0.5 first makes a 20 x 20 square; its diagonal of 28.284271 becomes both
        // width and height, and half of it, 14.142136, is taken from 100 and 50.
        Rect expected;
    };
    // A 40 x 20 node at (100, 50).
    const Case cases[] = {
        {"anchor bottom-left", {0, 0}, 1, 1, 0, {{100, 50}, {40, 20}}},
        {"anchor centre", {0.5f, 0.5f}, 1, 1, 0, {{80, 40}, {40, 20}}},
        {"anchor top-left", {0, 1}, 1, 1, 0, {{100, 30}, {40, 20}}},
        {"scaled about the anchor", {0.5f, 0.5f}, 2, 0.5f, 0, {{60, 45}, {80, 10}}},
        {"negative scale mirrors about the anchor", {0, 0}, -1, 1, 0, {{60, 50}, {40, 20}}},
        // Clockwise: the node's +x side turns down.
        {"quarter turn about bottom-left", {0, 0}, 1, 1, 90, {{100, 10}, {20, 40}}},
        {"quarter turn about the centre", {0.5f, 0.5f}, 1, 1, 90, {{90, 30}, {20, 40}}},
        {"half turn", {0, 0}, 1, 1, 180, {{60, 30}, {40, 20}}},
        {"eighth turn of a square box",
         {0.5f, 0.5f},
         0.5f,
         1,
         45,
         {{85.857864f, 35.857864f}, {28.284271f, 28.284271f}}},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(100, 50);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        expectRectNear(node->boundingBox(), c.expected, c.name);
    }
}

TEST_F(NodeGeometryTest, FlippingASpriteKeepsItsBoundingBox) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    Sprite* sprite =
        Sprite::createWithTexture(Texture::createFromSurface(surface), {{0, 0}, {40, 20}});
    sprite->setPosition(100, 50);
    const Rect unflipped = sprite->boundingBox();
    sprite->setFlipX(true);
    // Exact equality is meant here: a flip must not touch the geometry at all, so no rounding can
    // arise.
    EXPECT_EQ(sprite->boundingBox(), unflipped);
    expectRectNear(unflipped, {{80, 40}, {40, 20}}, "sprite anchored at its centre");
}

// The outer node turns by 30 degrees and the inner by -75 with uneven scale, so a wrong order of
// the steps or a missed parent would show. The tolerance is wider because floats pass through two
// nested transforms and back.
TEST_F(NodeGeometryTest, WorldAndNodeSpacesConvertBothWays) {
    Node* outer = Node::create();
    outer->setPosition(200, 100);
    outer->setRotation(30);
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({10, 10});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition(15, -5);
    inner->setRotation(-75);
    inner->setScaleY(0.5f);
    outer->addChild(inner);

    for (Vec2 point : {Vec2{0, 0}, Vec2{10, 10}, Vec2{-3.5f, 7}}) {
        const Vec2 world = inner->convertToWorldSpace(point);
        const Vec2 back = inner->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, point.x, 1e-3);
        EXPECT_NEAR(back.y, point.y, 1e-3);
    }
    // The inner node's anchor lands on its position in the outer node's space.
    const Vec2 anchorInWorld = inner->convertToWorldSpace({5, 5});
    // (5, 5) is the anchor fraction 0.5 of the 10 x 10 content, so it must meet (15, -5) seen from
    // the outer node.
    const Vec2 expected = outer->convertToWorldSpace({15, -5});
    EXPECT_NEAR(anchorInWorld.x, expected.x, 1e-3);
    EXPECT_NEAR(anchorInWorld.y, expected.y, 1e-3);
}

// A zero scale cannot be inverted, so no true local point exists. Whatever the conversion returns
// must fail a hit test against the content box.
TEST_F(NodeGeometryTest, ANodeScaledToNothingContainsNoPoint) {
    Node* node = Node::create();
    node->setContentSize({10, 10});
    node->setScale(0);
    const Vec2 local = node->convertToNodeSpace({0, 0});
    EXPECT_FALSE((Rect{{0, 0}, {10, 10}}).contains(local));
}

} // namespace
} // namespace engine::testing
