// The floes' numbers as the player reads them: on their own floe at every window shape, above
// every floe, and readable on a floe at rest and on a lifted one.
#include "games/ice/FloeNumber.h"
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/IceTables.h"
#include "harness/NodeQueries.h"
#include "harness/ScreenPixels.h"
#include "ice/IceTestSupport.h"
#include "platform/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

using IceNumbers = IceTest;

// The relative luminance of a colour and the contrast ratio of two, as readability guides
// measure them.
double luminance(engine::Color3 c) {
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(engine::Color3 a, engine::Color3 b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a number's box shows: the darkest pixel (its outline), the pixel nearest the digits'
// colour, and the floe round it (the four points just outside the box).
struct NumberLook {
    engine::Color3 darkest;
    engine::Color3 digits;
    std::vector<engine::Color3> around;
};

NumberLook lookOf(const ScreenPixels& shot, const engine::Label& number) {
    const engine::Rect box = worldBox(number);
    NumberLook look{{255, 255, 255}, {0, 0, 0}, {}};
    double nearestDigits = 1e9;
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            const engine::Color3 c = shot.at(x, y);
            if (luminance(c) < luminance(look.darkest)) {
                look.darkest = c;
            }
            const double off = std::abs(c.r - ice::NUMBER_COLOR.r) +
                               std::abs(c.g - ice::NUMBER_COLOR.g) +
                               std::abs(c.b - ice::NUMBER_COLOR.b);
            if (off < nearestDigits) {
                nearestDigits = off;
                look.digits = c;
            }
        }
    }
    const int midX = static_cast<int>(box.minX() + box.size.width / 2);
    const int midY = static_cast<int>(box.minY() + box.size.height / 2);
    look.around = {shot.at(static_cast<int>(box.minX()) - 3, midY),
                   shot.at(static_cast<int>(box.maxX()) + 3, midY),
                   shot.at(midX, static_cast<int>(box.minY()) - 3),
                   shot.at(midX, static_cast<int>(box.maxY()) + 3)};
    return look;
}

void expectReadable(const NumberLook& look) {
    EXPECT_GE(contrast(look.digits, look.darkest), 4.5);
    for (const engine::Color3 floe : look.around) {
        EXPECT_GE(contrast(look.darkest, floe), 4.5)
            << int(floe.r) << " " << int(floe.g) << " " << int(floe.b);
    }
}

TEST_F(IceNumbers, StayOnTheirFloesAboveEveryFloeOnEveryWindowShape) {
    struct Size {
        int width;
        int height;
    };
    // Where each number stands from its floe's corner on the design window, in floe pixels.
    std::map<std::pair<int, std::size_t>, engine::Vec2> designOffsets;
    for (const Size size : {Size{1280, 800}, Size{1024, 768}, Size{2048, 1536}, Size{1280, 720},
                            Size{1920, 1080}, Size{1600, 800}}) {
        startIce(size.width, size.height);
        const float smin = std::min(size.width / 1280.0f, size.height / 800.0f);
        for (int level = 1; level <= ice::LEVEL_COUNT; ++level) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << " level " << level);
            startLevel(level);
            const auto floes = levelFloes();
            const auto numbers = numberLabels();
            int highestFloe = 0;
            for (const IceFloe* floe : floes) {
                highestFloe = std::max(highestFloe, floe->zOrder());
            }
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                EXPECT_TRUE(floes.at(i)->killingArea().contains(numbers[i]->position())) << i;
                // The same spot of the floe at every size: the offset scales as the floe does.
                const engine::Vec2 corner = floes[i]->getPos();
                const engine::Vec2 offset{(numbers[i]->position().x - corner.x) / smin,
                                          (numbers[i]->position().y - corner.y) / smin};
                const auto [known, first] = designOffsets.try_emplace({level, i}, offset);
                EXPECT_NEAR(offset.x, known->second.x, 1e-2) << i;
                EXPECT_NEAR(offset.y, known->second.y, 1e-2) << i;
                EXPECT_EQ(numbers[i]->parent(), floes.at(i)->parent());
                EXPECT_GT(numbers[i]->zOrder(), highestFloe) << i;
            }
        }
    }
}

TEST_F(IceNumbers, ReadOnAFloeAtRestAndOnALiftedOne) {
    startIce();
    startLevel(1);
    game.seconds(2);
    const auto numbers = numberLabels();
    {
        const ScreenPixels shot(game);
        ASSERT_TRUE(shot.isRead());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(i);
            expectReadable(lookOf(shot, *numbers[i]));
        }
    }
    // The first floe lifted, golden, with its number on it.
    tapFloe(0);
    game.seconds(1);
    const ScreenPixels lifted(game);
    ASSERT_TRUE(lifted.isRead());
    ASSERT_TRUE(numbers[0]->isVisible());
    expectReadable(lookOf(lifted, *numbers[0]));
}

} // namespace
