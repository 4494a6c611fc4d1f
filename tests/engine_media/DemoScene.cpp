/*
 * Builds the pictures and the scene for a test of the whole drawing path. The pictures must be on
 * disk before the scene is made, because its sprites load them by name. Balls sit on the corners
 * of a line, and a row of quartered pictures below them shows turning and mirroring.
 */
#include "DemoScene.h"

#include "MediaTestSupport.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <iterator>

namespace engine::testing {

namespace {

// A round, shaded ball on a transparent square.
Color4 ballPixel(int x, int y, int size) {
    const float centre = static_cast<float>(size) / 2;
    // Half a pixel is added to measure from the pixel's centre. Distance 1 is the rim: for size
    // 64, pixel (0, 0) comes to about 1.39 and stays transparent.
    const float dx = static_cast<float>(x) + 0.5F - centre;
    const float dy = static_cast<float>(y) + 0.5F - centre;
    const float distance = std::sqrt(dx * dx + dy * dy) / centre;
    if (distance > 1) {
        return {0, 0, 0, 0};
    }
    // The shade falls from about 255 in the middle to 135 at the rim, so the conversion never
    // leaves the byte range.
    const auto shade = static_cast<std::uint8_t>(255 - 120 * distance);
    return {shade, static_cast<std::uint8_t>(shade / 3), 40, 255};
}

} // namespace

void writeDemoPictures(const std::filesystem::path& assets) {
    writePicture((assets / "ball.png").string(), 64, 64,
                 [](int x, int y) { return ballPixel(x, y, 64); });
    writePicture((assets / "corners.png").string(), 80, 40,
                 [](int x, int y) { return cornerColour(x, y, 80, 40); });
}

Scene* demoScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({40, 90, 160}, 255), -10);
    const Vec2 dots[] = {{80, 300}, {180, 340}, {260, 260}, {360, 320}, {440, 240}, {560, 300}};
    scene->addChild(PolylineNode::create({std::begin(dots), std::end(dots)}, 4, black));
    // The count must match `dots`. Scales run from 0.5 to 1.0 and opacities from 255 down to 130.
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
        // The angles are 0, 30 and 60 degrees. The first picture stays upright and covers x 100 to
        // 180 and y 120 to 160, so its quarters can be checked exactly.
        picture->setRotation(30.0F * static_cast<float>(i));
        picture->setFlipX(i == 2);
        scene->addChild(picture);
    }
    Label* title =
        Label::create("Engine demo", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 36);
    title->setPosition(320, 50);
    title->setColor({255, 230, 80});
    scene->addChild(title);
    return scene;
}

} // namespace engine::testing
