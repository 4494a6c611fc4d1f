// A frame whose first drawing is an opaque backdrop over the whole window is not cleared first
// by the software renderer: the frame must come out exactly as a cleared one would, whatever
// the last frame left behind, and every other first drawing must still find a cleared frame.
#include "../engine_media/MediaTestSupport.h"
#include "platform/resources/Texture.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

constexpr Size window{320, 200};

// A picture of the window's size whose every pixel differs from its neighbours, opaque but
// for its last pixel, whose opacity is `lastAlpha`.
Sprite* backdrop(std::uint8_t lastAlpha = 255) {
    SDL_Surface* pixels = makeSurface(320, 200, [lastAlpha](int x, int y) -> Color4 {
        const auto alpha = x == 319 && y == 199 ? lastAlpha : std::uint8_t{255};
        return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                static_cast<std::uint8_t>(x + y), alpha};
    });
    Sprite* sprite =
        Sprite::createWithTexture(Texture::createFromSurface(pixels), {{0, 0}, {320, 200}});
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

// A colour over the whole window.
Node* fill(Color3 colour, std::uint8_t opacity) {
    ColorLayer* layer = ColorLayer::create(colour, opacity);
    layer->setContentSize(window);
    return layer;
}

struct FirstDrawing {
    const char* name;
    std::function<Node*()> make;
};

const FirstDrawing firstDrawings[] = {
    // Needless clears.
    {"backdrop_exactly_over_the_window", [] { return backdrop(); }},
    {"backdrop_overhanging_by_part_of_a_pixel",
     [] {
         Sprite* sprite = backdrop();
         sprite->setPosition(-0.4F, -0.7F);
         sprite->setScale(1.006F);
         return sprite;
     }},
    {"backdrop_enlarged_about_its_centre",
     [] {
         Sprite* sprite = backdrop();
         sprite->setAnchorPoint({0.5F, 0.5F});
         sprite->setPosition(160, 100);
         sprite->setScale(1.3F);
         return sprite;
     }},
    {"backdrop_turned_half_round",
     [] {
         Sprite* sprite = backdrop();
         sprite->setAnchorPoint({0.5F, 0.5F});
         sprite->setPosition(160, 100);
         sprite->setRotation(180);
         return sprite;
     }},
    {"opaque_colour_over_the_window",
     [] {
         return static_cast<Node*>(ColorLayer::create({20, 140, 60}, 255));
     }},
    // Clears that are needed.
    {"backdrop_with_one_transparent_pixel", [] { return backdrop(0); }},
    {"backdrop_with_one_translucent_pixel", [] { return backdrop(254); }},
    {"tinted_backdrop",
     [] {
         Sprite* sprite = backdrop();
         sprite->setColor({255, 255, 254});
         return sprite;
     }},
    {"faded_backdrop",
     [] {
         Sprite* sprite = backdrop();
         sprite->setOpacity(254);
         return sprite;
     }},
    {"backdrop_a_pixel_short",
     [] {
         Sprite* sprite = backdrop();
         sprite->setPosition(1, 0);
         return sprite;
     }},
    {"backdrop_turned_slightly",
     [] {
         Sprite* sprite = backdrop();
         sprite->setAnchorPoint({0.5F, 0.5F});
         sprite->setPosition(160, 100);
         sprite->setScale(1.5F);
         sprite->setRotation(2);
         return sprite;
     }},
    {"translucent_colour_over_the_window",
     [] {
         return static_cast<Node*>(ColorLayer::create({20, 140, 60}, 200));
     }},
};

class FrameClear : public ::testing::TestWithParam<FirstDrawing> {};

TEST_P(FrameClear, TheFrameLooksAsIfCleared) {
    EngineScope scope(window);
    // A frame that leaves every pixel red, then the drawing under test on its own...
    const auto red = scope.drawAndRead(fill({255, 0, 0}, 255));
    ASSERT_TRUE(red->valid());
    ASSERT_EQ(red->at(0, 0), (Color4{255, 0, 0, 255}));
    const auto drawn = scope.drawAndRead(GetParam().make());
    // ...must look as it does over opaque black, which is what a cleared frame holds.
    Node* overBlack = Node::create();
    overBlack->addChild(fill({0, 0, 0}, 255));
    overBlack->addChild(GetParam().make());
    const auto expected = scope.drawAndRead(overBlack);
    ASSERT_TRUE(drawn->valid());
    ASSERT_TRUE(expected->valid());
    int differing = 0;
    for (int y = 0; y < expected->height(); ++y) {
        for (int x = 0; x < expected->width(); ++x) {
            differing += drawn->at(x, y) != expected->at(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstDrawings, FrameClear, ::testing::ValuesIn(firstDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing
