// Walking a platformer level: the followers' trail, the drawing order of the ducks and the
// coins the lead duck picks up.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatState.h"
#include "platform/scene/Sprite.h"
#include "platformer_game/PlatformerTestSupport.h"

#include <algorithm>
#include <string>

namespace {

using platformer::PHASE_FLOOR;
using platformer::PHASE_PIPE;
using platformer::PHASE_SLOPE_LEFT;
using platformer::PHASE_SLOPE_RIGHT;
using PlatformerPlay = PlatformerTest;

constexpr float kStep = 2.6f;

TEST_F(PlatformerPlay, FollowersCloseUpAlongTheTopFloorDuringTheFirstNineteenSteps) {
    startPlatformer();
    startLevel(1);
    // Far along the top floor: the lead duck walks right for long enough.
    // The touch's own frame chooses the waypoint; every later frame (1/60 s > 0.01 s) takes one
    // step.
    touch(mapPoint(900, 261));
    const float leadStart = duckAt(0).x;
    for (int step = 1; step <= 19; ++step) {
        game.frames(1);
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_NEAR(duckAt(0).x, leadStart + step * kStep, 0.05f);
        // Duck 1 replays the pre-filled row from its index 20 on, duck 2 from index 1 on.
        EXPECT_NEAR(duckAt(1).x, 150 + (19 + step) * kStep, 0.05f);
        EXPECT_NEAR(duckAt(2).x, 150 + step * kStep, 0.05f);
        EXPECT_FLOAT_EQ(duckAt(1).y, 526);
        EXPECT_FLOAT_EQ(duckAt(2).y, 526);
    }
    // Step 20: the green duck now treads where the lead duck was after its first step.
    game.frames(1);
    EXPECT_NEAR(duckAt(1).x, leadStart + kStep, 0.05f);
    EXPECT_EQ(layer().trailStates().size(), 39u);
    EXPECT_EQ(duck(1).getFase(), PHASE_FLOOR);
}

TEST_F(PlatformerPlay, FollowersStandWhenTheWalkEnds) {
    startPlatformer();
    startLevel(1);
    ASSERT_TRUE(walkTo(400, 261, 5));
    game.frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(duck(i).getFase(), platformer::PHASE_STANDING) << i;
    }
}

struct DepthCase {
    const char* name;
    float y[3];
    int before[3];
    int after[3];
};

class DuckDepths : public PlatformerTest, public testing::WithParamInterface<DepthCase> {};

TEST_P(DuckDepths, LowerDucksAreDrawnInFront) {
    const DepthCase& c = GetParam();
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    for (int i = 0; i < 3; ++i) {
        g.duck(i)->setPosition(200, c.y[i]);
        g.duck(i)->parent()->reorderChild(g.duck(i), c.before[i]);
    }
    g.updateDepths();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.duck(i)->zOrder(), c.after[i]) << "duck " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuckDepths,
    testing::Values(
        // One height: the blue duck is both lowest and highest and ends at the back, the green
        // one is in the middle and the red one keeps its order.
        DepthCase{"AllLevel", {526, 526, 526}, {400, 400, 400}, {500, 501, 400}},
        DepthCase{"AllLevelAfterOtherOrders", {526, 526, 526}, {502, 500, 501}, {500, 501, 501}},
        DepthCase{"LeadLowest", {300, 526, 410}, {400, 400, 400}, {502, 500, 501}},
        DepthCase{"RedLowestGreenHighest", {410, 526, 300}, {400, 400, 400}, {501, 500, 502}},
        DepthCase{"TwoLevelBelowOne", {300, 300, 526}, {400, 400, 400}, {502, 501, 500}}),
    [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

struct CoinCase {
    const char* name;
    int phase;
    bool taken;
};

class CoinPickUp : public PlatformerTest, public testing::WithParamInterface<CoinCase> {};

TEST_P(CoinPickUp, TheLeadDuckTakesCoinsUnlessOnAPipeOrASlopeFallingLeft) {
    const CoinCase& c = GetParam();
    startPlatformer();
    startLevel(7);
    GamePlatformer& g = layer();
    engine::Sprite* coin = g.coinList()->at(0);
    g.duck(0)->setFase(c.phase);
    g.duck(0)->setPosition(coin->position().x - 25, coin->position().y - 40);
    (void)takeEffects();
    g.checkCoins();
    EXPECT_EQ(g.getCoinsTaken(), c.taken ? 1 : 0);
    EXPECT_EQ(coin->opacity(), c.taken ? 249 : 255);
    const auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(),
                         std::string("platformers/sounds/Treassure_Found.mp3")),
              c.taken ? 1 : 0);
    // A coin once taken is never taken again.
    g.checkCoins();
    EXPECT_EQ(g.getCoinsTaken(), c.taken ? 1 : 0);
    if (c.taken) {
        EXPECT_EQ(game.findByText("1").size(), 1u);
        game.seconds(0.5);
        EXPECT_EQ(coin->frameName(), "29_point_coin_anim0015.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, CoinPickUp,
                         testing::Values(CoinCase{"Floor", PHASE_FLOOR, true},
                                         CoinCase{"Pipe", PHASE_PIPE, false},
                                         CoinCase{"SlopeFallingLeft", PHASE_SLOPE_LEFT, false},
                                         CoinCase{"SlopeFallingRight", PHASE_SLOPE_RIGHT, true}),
                         [](const testing::TestParamInfo<CoinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PlatformerPlay, TheTrainRidesTheTubeDuckByDuckFromWhereEachStands) {
    startPlatformer();
    startLevel(4);
    GamePlatformer& g = layer();
    (void)takeEffects();
    // Down the pipe at map x 212 to the floor at 373, then left into the tube's upper mouth: the
    // lead duck rides, walks its 50 steps out and the walk ends; the followers ride behind.
    touch(mapPoint(60, 373));
    ASSERT_TRUE(runUntil([&] { return g.anyWillBePiping(); }, 8));
    ASSERT_TRUE(runUntil(
        [&] { return !g.anyWillBePiping() && !g.anyPiping() && !g.navigator().moving; }, 8));
    game.seconds(1.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(duckAt(i).y, 184, 3) << "duck " << i << " came out on the floor below";
        EXPECT_GT(duckAt(i).x, 240) << i;
    }
    const auto effects = takeEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(),
                         std::string("platformers/sounds/Slide_Down.mp3")),
              3)
        << "each duck rides once";
    // Touches steer again.
    EXPECT_TRUE(walkTo(300, 591, 5));
}

TEST_F(PlatformerPlay, FollowersNeverPickUpCoins) {
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    engine::Sprite* coin = g.coinList()->at(0);
    for (int i = 1; i < 3; ++i) {
        g.duck(i)->setPosition(coin->position().x - 25, coin->position().y - 40);
    }
    g.checkCoins();
    EXPECT_EQ(g.getCoinsTaken(), 0);
    EXPECT_EQ(coin->opacity(), 255);
}

TEST_F(PlatformerPlay, WalkingOverCoinsCountsThem) {
    startPlatformer();
    startLevel(1);
    // The first three coins hover over the top floor between map x 345 and 470.
    ASSERT_TRUE(walkTo(520, 261, 8));
    EXPECT_EQ(layer().getCoinsTaken(), 3);
    EXPECT_EQ(game.findByText("3").size(), 1u);
}

} // namespace
