// The dot-to-dot game's scenery: the backdrop, bobbing fish with a pace of their own, the mouse
// that plays its animation at the top of each bob, and the two sharks that cross the screen
// again and again.
#include "dots/DotsTestSupport.h"
#include "harness/NodeQueries.h"
#include "platform/base/Random.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = GameHarness::kFrameStep;

// The game's scene, also while the cross-fade from the loading screen brings it in.
engine::Node* incomingOrRunningScene(const GameHarness& game) {
    auto* fade = dynamic_cast<engine::CrossFade*>(game.runningScene());
    return fade != nullptr ? fade->incoming() : game.runningScene();
}

// The first `count` values the game's random source gives after being seeded with `seed`.
std::vector<std::uint32_t> seededDraws(std::uint32_t seed, int count) {
    engine::Random draws(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(draws.next());
    }
    return values;
}

// 0, 1 or 2 from a value multiplied by 100 in 32 bits, wrapping, before the remainder.
float hundredfoldMod3(std::uint32_t r) {
    return static_cast<float>(static_cast<std::uint32_t>(100u * r) % 3);
}

// The scenery draws its random values actor after actor, in the order they are added: two for
// each floating fish, two for the right-bound shark (start and target height), one for the
// left-bound shark (target height) and two for the mouse. These are the indices of the draws.
constexpr int kRightSharkStartDraw = 6;
constexpr int kRightSharkTargetDraw = 7;
constexpr int kLeftSharkTargetDraw = 20;
constexpr int kMouseRiseDraw = 21;
constexpr int kMouseSinkDraw = 22;

// Starts the game and runs frames until the scenery exists, as the game layer enters the
// stage at the start of the cross-fade; no frame has moved the actors yet then.
class DotsScenery : public DotsTest {
  protected:
    void startWithScenery(std::uint32_t seed = 1, int width = 1280, int height = 800) {
        game.start(kDotsGame, width, height, seed);
        ASSERT_TRUE(runUntil([this] { return actor("fish2.png") != nullptr; }, 2));
    }
    [[nodiscard]] engine::Sprite* actor(const char* frame) const {
        auto found = findByFrame(incomingOrRunningScene(game), frame);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(DotsScenery, enteringTheStageLogsTheWindowAndLaysOutBackdropAndActors) {
    // sx = 1.5 and sy = 1.25, so smin = 1.25.
    startWithScenery(1, 1920, 1000);

    std::vector<std::string> windowLines;
    bool entered = false;
    for (const std::string& line : game.logLines()) {
        entered = entered || line == "GameDots::onEnter";
        if (entered && (line.starts_with("width: ") || line.starts_with("scale"))) {
            windowLines.push_back(line);
        }
    }
    EXPECT_EQ(windowLines, (std::vector<std::string>{"width: 1920.000000", "width: 1000.000000",
                                                     "scaleX: 1.500000", "scaleY: 1.250000"}));

    engine::Node* layer = actor("fish2.png")->parent();
    std::vector<std::string> backdrop;
    std::vector<std::string> actors;
    for (engine::Node* child : layer->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && child->zOrder() == -10) {
            backdrop.push_back(sprite->fileName());
            EXPECT_EQ(sprite->scaleX(), 1.5f) << sprite->fileName();
            EXPECT_EQ(sprite->scaleY(), 1.25f) << sprite->fileName();
            EXPECT_EQ(sprite->anchorPoint(), (engine::Vec2{0, 0})) << sprite->fileName();
            EXPECT_EQ(sprite->position(), (engine::Vec2{0, 0})) << sprite->fileName();
        } else if (sprite != nullptr && child->zOrder() == -3) {
            actors.push_back(sprite->frameName());
            EXPECT_EQ(sprite->scale(), 1.25f) << sprite->frameName();
            EXPECT_EQ(sprite->anchorPoint(), (engine::Vec2{0, 1})) << sprite->frameName();
        }
    }
    // The plants over the background, the actors in the order they were added.
    EXPECT_EQ(backdrop,
              (std::vector<std::string>{"dot2dot/dots_background.jpg", "dot2dot/plants.png"}));
    EXPECT_EQ(actors,
              (std::vector<std::string>{"fish2.png", "fish1.png", "fish3.png", "fish10.png",
                                        "fish4.png", "fish5.png", "fish7.png", "fish8.png",
                                        "fish9.png", "fish6.png", "fish11.png", "mouses_1_1.png"}));

    // Design positions scaled per axis; the sharks have already been sent to their starts.
    struct Place {
        const char* frame;
        engine::Vec2 position;
    };
    const Place places[] = {
        {"fish2.png", {180, 912.5f}},  {"fish1.png", {375, 862.5f}},
        {"fish3.png", {225, 762.5f}},  {"fish4.png", {52.5f, 537.5f}},
        {"fish5.png", {120, 225}},     {"fish7.png", {675, 231.25f}},
        {"fish8.png", {1005, 232.5f}}, {"fish9.png", {1590, 231.25f}},
        {"fish6.png", {1725, 472.5f}}, {"mouses_1_1.png", {180, 662.5f}},
        {"fish11.png", {2025, 725}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(actor(place.frame)->position(), place.position) << place.frame;
    }
    const std::uint32_t startDraw = seededDraws(1, kRightSharkStartDraw + 1).back();
    EXPECT_EQ(actor("fish10.png")->position(),
              (engine::Vec2{-300, (450 + hundredfoldMod3(startDraw)) * 1.25f}));
}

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

TEST_F(DotsScenery, everyFloatingFishKeepsTheRiseAndSinkTimesItDrewForLife) {
    // Each fish with the index of its first draw: rise 5 + r mod 3 s, then sink 8 + r mod 3 s
    // with the next value, taken on the unsigned values.
    struct Fish {
        const char* frame;
        int riseDraw;
    };
    const Fish fishes[] = {{"fish2.png", 0},  {"fish1.png", 2},  {"fish3.png", 4},
                           {"fish4.png", 8},  {"fish5.png", 10}, {"fish7.png", 12},
                           {"fish8.png", 14}, {"fish9.png", 16}, {"fish6.png", 18}};
    // Seed 5 gives values with the top bit set, whose remainders differ when taken signed.
    const std::uint32_t seed = 5;
    const std::vector<std::uint32_t> draws = seededDraws(seed, 20);
    startWithScenery(seed);

    // When each fish turns at the top and at the bottom of its bob.
    struct Turns {
        engine::Sprite* sprite;
        float lastY;
        int direction = 0;
        std::vector<double> tops;
        std::vector<double> bottoms;
    };
    std::vector<Turns> turns;
    for (const Fish& fish : fishes) {
        engine::Sprite* sprite = actor(fish.frame);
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
        SCOPED_TRACE(fishes[i].frame);
        const Turns& fish = turns[i];
        ASSERT_GE(fish.tops.size(), 2u);
        ASSERT_GE(fish.bottoms.size(), 2u);
        const double riseTime = 5 + draws[fishes[i].riseDraw] % 3;
        const double sinkTime = 8 + draws[fishes[i].riseDraw + 1] % 3;
        // The first rise starts at the fish's start; then sink, rise, sink.
        EXPECT_NEAR(fish.tops[0], riseTime, 2 * kFrame);
        EXPECT_NEAR(fish.bottoms[0] - fish.tops[0], sinkTime, 2 * kFrame);
        EXPECT_NEAR(fish.tops[1] - fish.bottoms[0], riseTime, 2 * kFrame);
        EXPECT_NEAR(fish.bottoms[1] - fish.tops[1], sinkTime, 2 * kFrame);
    }
}

TEST_F(DotsScenery, mouseRisesThenPlaysItsFramesAtTheTopThenSinks) {
    const std::uint32_t seed = 5;
    const std::vector<std::uint32_t> draws = seededDraws(seed, kMouseSinkDraw + 1);
    const double riseTime = 5 + draws[kMouseRiseDraw] % 3;
    const double sinkTime = 8 + draws[kMouseSinkDraw] % 3;
    const double playTime = 51.0 / 24;
    startWithScenery(seed);
    engine::Sprite* mouse = actor("mouses_1_1.png");
    const float start = mouse->position().y;

    struct Moment {
        const char* what;
        double at;
        // The height the mouse is at; NAN while it moves.
        float y;
        const char* frame;
    };
    const Moment moments[] = {
        {"rising, first frame", riseTime - 0.3, NAN, "mouses_1_1.png"},
        {"at the top, frame 13 of 51", riseTime + 0.52, start + 23, "mouses_1_13.png"},
        {"at the top, frame 49 of 51", riseTime + playTime - 0.105, start + 23, "mouses_1_49.png"},
        {"sinking, last frame kept", riseTime + playTime + 0.5, NAN, "mouses_1_51.png"},
        {"at the bottom", riseTime + playTime + sinkTime + 0.02, start - 23, "mouses_1_51.png"},
    };
    long framesRun = 0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        const long frameOfMoment = std::lround(moment.at / kFrame);
        game.frames(static_cast<int>(frameOfMoment - framesRun));
        framesRun = frameOfMoment;
        if (std::isnan(moment.y)) {
            EXPECT_GT(mouse->position().y, start - 23);
            EXPECT_LT(mouse->position().y, start + 23);
        } else {
            EXPECT_NEAR(mouse->position().y, moment.y, 0.05);
        }
        EXPECT_EQ(mouse->frameName(), moment.frame);
        EXPECT_EQ(mouse->position().x, 120);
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
    // For seeds 2, 3 and 7 the product taken without wrapping gives other heights. A target
    // height is a height in window pixels plus a design offset scaled by sy once, so on a
    // taller window the sharks keep to the same band of the picture (scaled twice, they left
    // a 2560 x 1600 window at the top).
    struct Case {
        std::uint32_t seed;
        int width;
        int height;
    };
    const Case cases[] = {
        {2, 1280, 800}, {3, 1280, 800}, {7, 1280, 800}, {3, 1280, 960}, {3, 2560, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.width << "x" << c.height);
        const float sy = static_cast<float>(c.height) / 800;
        const std::vector<std::uint32_t> draws = seededDraws(c.seed, kLeftSharkTargetDraw + 1);
        const float rightStartY = (450 + hundredfoldMod3(draws[kRightSharkStartDraw])) * sy;
        const float rightTargetY =
            rightStartY + (-50 + hundredfoldMod3(draws[kRightSharkTargetDraw])) * sy;
        const float leftTargetY =
            rightStartY + (-50 + hundredfoldMod3(draws[kLeftSharkTargetDraw])) * sy;

        startWithScenery(c.seed, c.width, c.height);
        engine::Sprite* toTheRight = actor("fish10.png");
        engine::Sprite* toTheLeft = actor("fish11.png");
        EXPECT_EQ(toTheRight->position().y, rightStartY);
        EXPECT_EQ(toTheLeft->position().y, 580 * sy);
        // Both move linearly for 25 s, so one second of travel shows where they aim.
        game.frames(1);
        const float rightBefore = toTheRight->position().y;
        const float leftBefore = toTheLeft->position().y;
        game.seconds(1);
        EXPECT_NEAR(rightStartY + 25 * (toTheRight->position().y - rightBefore), rightTargetY, 0.2);
        EXPECT_NEAR(580 * sy + 25 * (toTheLeft->position().y - leftBefore), leftTargetY, 0.2);
    }
}

} // namespace
