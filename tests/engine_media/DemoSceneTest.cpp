#include "MediaTestSupport.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// A round, shaded ball on a transparent square.
Color4 ballPixel(int x, int y, int size) {
    const float centre = static_cast<float>(size) / 2;
    const float dx = static_cast<float>(x) + 0.5F - centre;
    const float dy = static_cast<float>(y) + 0.5F - centre;
    const float distance = std::sqrt(dx * dx + dy * dy) / centre;
    if (distance > 1) {
        return {0, 0, 0, 0};
    }
    const auto shade = static_cast<std::uint8_t>(255 - 120 * distance);
    return {shade, static_cast<std::uint8_t>(shade / 3), 40, 255};
}

// The whole drawing path in one picture: a colour layer, sprites (moved, turned, scaled,
// faded, mirrored), a label and lines, run through the director and saved as PNG.
TEST(DemoSceneTest, DrawsASceneOffscreenToAPng) {
    EngineScope scope({640, 400});
    writePicture((scope.assets().path() / "ball.png").string(), 64, 64,
                 [](int x, int y) { return ballPixel(x, y, 64); });
    writePicture((scope.assets().path() / "corners.png").string(), 80, 40,
                 [](int x, int y) { return cornerColour(x, y, 80, 40); });

    // Scenes and layers take the window size when they are made: the view comes first.
    Director& director = scope.engine().director();
    director.setView(&scope.engine().sharedView());
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({40, 90, 160}, 255), -10);
    const Vec2 dots[] = {{80, 300}, {180, 340}, {260, 260}, {360, 320}, {440, 240}, {560, 300}};
    scene->addChild(PolylineNode::create({std::begin(dots), std::end(dots)}, 4, black));
    for (int i = 0; i < 6; ++i) {
        Sprite* ball = Sprite::create("ball.png");
        ball->setPosition(dots[i]);
        ball->setScale(0.5F + 0.1F * static_cast<float>(i));
        ball->setOpacity(static_cast<std::uint8_t>(255 - 25 * i));
        scene->addChild(ball);
    }
    for (int i = 0; i < 3; ++i) {
        Sprite* picture = Sprite::create("corners.png");
        picture->setPosition(140.0F + 180.0F * static_cast<float>(i), 140);
        picture->setRotation(30.0F * static_cast<float>(i));
        picture->setFlipX(i == 2);
        scene->addChild(picture);
    }
    Label* title =
        Label::create("Engine demo", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 36);
    title->setPosition(320, 50);
    title->setColor({255, 230, 80});
    scene->addChild(title);

    director.runWithScene(scene);
    director.drawFrame();
    ASSERT_TRUE(scope.engine().sharedView().renderer().saveScreenshot(ENGINE_DEMO_PNG));

    const Frame frame(ENGINE_DEMO_PNG);
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 400);
    EXPECT_EQ(frame.at(5, 395), (Color4{40, 90, 160, 255}));
    // The upright picture's quarters, the line between two balls, the label's ink.
    EXPECT_EQ(frame.at(110, 155), red);
    EXPECT_EQ(frame.at(170, 125), yellow);
    EXPECT_EQ(frame.at(130, 320), black);
    bool inked = false;
    for (int x = 200; x < 440 && !inked; ++x) {
        inked = frame.at(x, 50) == Color4{255, 230, 80, 255};
    }
    EXPECT_TRUE(inked);
}

} // namespace
} // namespace engine::testing
