// The dot-to-dot game's scenery: bobbing fish with a pace of their own and the two sharks that
// cross the screen again and again.
#include "dots/DotsTestSupport.h"
#include "harness/NodeQueries.h"
#include "platform/core/Random.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrame = GameHarness::kFrameStep;

// The game's scene, also while the cross-fade from the loading screen brings it in.
engine::Node* incomingOrRunningScene(const GameHarness& game) {
    auto* fade = dynamic_cast<engine::CrossFade*>(game.runningScene());
    return fade != nullptr ? fade->incoming() : game.runningScene();
}

// Starts the game and runs frames until the scenery exists, as the game layer enters the
// stage at the start of the cross-fade; no frame has moved the actors yet then.
class DotsScenery : public DotsTest {
  protected:
    void startWithScenery(std::uint32_t seed = 1) {
        game.start(kDotsGame, 1280, 800, seed);
        ASSERT_TRUE(runUntil([this] { return actor("fish2.png") != nullptr; }, 2));
    }
    [[nodiscard]] engine::Sprite* actor(const char* frame) const {
        auto found = findByFrame(incomingOrRunningScene(game), frame);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(DotsScenery, firstFishFloatsTwentyThreePixelsAboveAndBelowItsStart) {
    startWithScenery();
    engine::Sprite* fish = actor("fish2.png");
    EXPECT_EQ(fish->position(), (engine::Vec2{120, 730}));
    EXPECT_EQ(fish->anchorPoint(), (engine::Vec2{0, 1}));

    float lowest = fish->position().y;
    float highest = lowest;
    for (int frame = 0; frame < static_cast<int>(20 / kFrame); ++frame) {
        game.frames(1);
        EXPECT_FLOAT_EQ(fish->position().x, 120);
        lowest = std::min(lowest, fish->position().y);
        highest = std::max(highest, fish->position().y);
    }
    EXPECT_NEAR(highest, 753, 0.01);
    EXPECT_NEAR(lowest, 707, 0.01);
}

TEST_F(DotsScenery, everyFloatingFishKeepsItsRiseAndSinkTimesForLife) {
    const char* const fishes[] = {"fish2.png", "fish1.png", "fish3.png", "fish4.png", "fish5.png",
                                  "fish7.png", "fish8.png", "fish9.png", "fish6.png"};
    startWithScenery();

    // When each fish turns at the top and at the bottom of its bob.
    struct Turns {
        engine::Sprite* sprite;
        float lastY;
        int direction = 0;
        std::vector<double> tops;
        std::vector<double> bottoms;
    };
    std::vector<Turns> turns;
    for (const char* name : fishes) {
        engine::Sprite* sprite = actor(name);
        turns.push_back({sprite, sprite->position().y, 0, {}, {}});
    }
    // Two whole bobs of the slowest fish (7 s up and 10 s down) and a bit.
    const int frames = static_cast<int>(36 / kFrame);
    for (int frame = 1; frame <= frames; ++frame) {
        game.frames(1);
        for (Turns& fish : turns) {
            const float y = fish.sprite->position().y;
            const int direction = y > fish.lastY ? 1 : y < fish.lastY ? -1 : fish.direction;
            if (fish.direction == 1 && direction == -1) {
                fish.tops.push_back(frame * kFrame);
            } else if (fish.direction == -1 && direction == 1) {
                fish.bottoms.push_back(frame * kFrame);
            }
            fish.direction = direction;
            fish.lastY = y;
        }
    }

    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(fishes[i]);
        const Turns& fish = turns[i];
        ASSERT_GE(fish.tops.size(), 2u);
        ASSERT_GE(fish.bottoms.size(), 2u);
        // tops[0] < bottoms[0] < tops[1] < bottoms[1]: sink, rise, sink.
        const double sink1 = fish.bottoms[0] - fish.tops[0];
        const double rise = fish.tops[1] - fish.bottoms[0];
        const double sink2 = fish.bottoms[1] - fish.tops[1];
        EXPECT_NEAR(sink1, sink2, 2 * kFrame);
        EXPECT_NEAR(std::round(rise), rise, 2 * kFrame);
        EXPECT_NEAR(std::round(sink1), sink1, 2 * kFrame);
        EXPECT_GE(std::round(rise), 5);
        EXPECT_LE(std::round(rise), 7);
        EXPECT_GE(std::round(sink1), 8);
        EXPECT_LE(std::round(sink1), 10);
        // The first rise started from the middle at the fish's start and took as long.
        EXPECT_NEAR(fish.tops[0], rise, 2 * kFrame);
    }
}

TEST_F(DotsScenery, sharksCrossInTwentyFiveSecondsAndStartAgain) {
    startWithScenery();
    engine::Sprite* toTheRight = actor("fish10.png");
    engine::Sprite* toTheLeft = actor("fish11.png");
    const engine::Vec2 rightStart = toTheRight->position();
    EXPECT_FLOAT_EQ(rightStart.x, -200);
    EXPECT_GE(rightStart.y, 450);
    EXPECT_LE(rightStart.y, 452);
    EXPECT_EQ(toTheLeft->position(), (engine::Vec2{1350, 580}));

    game.seconds(25 - 2 * kFrame);
    EXPECT_GT(toTheRight->position().x, 1395);
    EXPECT_LT(toTheLeft->position().x, -195);
    game.seconds(4 * kFrame);
    // Back at their starts: the left-bound shark keeps the height it reached, 50 pixels
    // below its partner's start (plus 0 to 2).
    EXPECT_NEAR(toTheRight->position().x, -200, 5);
    EXPECT_GE(toTheRight->position().y, 449.8f);
    EXPECT_LE(toTheRight->position().y, 452);
    EXPECT_NEAR(toTheLeft->position().x, 1350, 5);
    EXPECT_GE(toTheLeft->position().y, rightStart.y - 50.05f);
    EXPECT_LE(toTheLeft->position().y, rightStart.y - 47.95f);

    // And cross again at the same pace.
    game.seconds(1);
    EXPECT_NEAR(toTheRight->position().x, -200 + 1600.0 / 25, 5);
    EXPECT_NEAR(toTheLeft->position().x, 1350 - 1550.0 / 25, 5);
}

TEST_F(DotsScenery, sharkHeightsFollowTheSeededDrawsInTableOrder) {
    // The value drawn for a shark's height is multiplied by 100 in 32 bits, wrapping, before
    // its remainder by 3 is taken; for these seeds the unwrapped product gives other heights.
    for (std::uint32_t seed : {2u, 3u, 7u}) {
        SCOPED_TRACE(seed);
        engine::Random draws(seed);
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 21; ++i) {
            values.push_back(draws.next());
        }
        const auto hundredfoldMod3 = [](std::uint32_t r) {
            return static_cast<float>(static_cast<std::uint32_t>(100u * r) % 3);
        };
        // Three fish draw two values each before the right-bound shark draws its start and
        // its target; seven more fish follow before the left-bound shark draws its target.
        const float rightStartY = 450 + hundredfoldMod3(values[6]);
        const float rightTargetY = rightStartY - 50 + hundredfoldMod3(values[7]);
        const float leftTargetY = rightStartY - 50 + hundredfoldMod3(values[20]);

        startWithScenery(seed);
        engine::Sprite* toTheRight = actor("fish10.png");
        engine::Sprite* toTheLeft = actor("fish11.png");
        EXPECT_EQ(toTheRight->position().y, rightStartY);
        EXPECT_EQ(toTheLeft->position().y, 580);
        // Both move linearly for 25 s, so one second of travel shows where they aim.
        game.frames(1);
        const float rightBefore = toTheRight->position().y;
        const float leftBefore = toTheLeft->position().y;
        game.seconds(1);
        EXPECT_NEAR(rightStartY + 25 * (toTheRight->position().y - rightBefore), rightTargetY, 0.2);
        EXPECT_NEAR(580 + 25 * (toTheLeft->position().y - leftBefore), leftTargetY, 0.2);
    }
}

} // namespace
