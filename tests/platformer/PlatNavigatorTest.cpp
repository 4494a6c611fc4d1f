/*
 * Drives the navigator with fake ducks and a recording listener, without a scene. A touch chooses
 * the road; then each frame calls walkRoad, which picks a waypoint in one pass and steps the lead
 * duck towards it in the following ones. The tests read the outcome from the navigator's public
 * state, the displacements and phases the ducks were given, and the order of the listener's calls.
 * Each test gets a new fixture, but the tables of cases reuse one navigator and therefore reset
 * the lead duck themselves.
 */
#include "games/platformer/PlatNavigator.h"

#include "FakeDuck.h"
#include "games/platformer/PlatStep.h"
#include "games/platformer/PlatWalkListener.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace platformer {
namespace {

// All four callbacks write into one list, so a test can check their order as well as their number.
class RecordingListener : public PlatWalkListener {
  public:
    void moveFollowers(bool footstepDue) override {
        calls.emplace_back(footstepDue ? "moveFollowers(due)" : "moveFollowers");
    }
    void updateDepths() override { calls.emplace_back("updateDepths"); }
    void checkMission() override { calls.emplace_back("checkMission"); }
    void checkCoins() override { calls.emplace_back("checkCoins"); }

    std::vector<std::string> calls;
};

class PlatNavigatorTest : public testing::Test {
  protected:
    // Where a level puts the lead duck: on the top floor at the left.
    static constexpr PlatPoint START{246.2f, 526};
    static constexpr float FRAME = 1.0f / 60;

    void SetUp() override { setUpStep(); }

    // Tests that skip this call use the navigator's initial world and scale.
    void useWorld(int world, float sx, float sy) {
        navigator.setWorld(world);
        navigator.setScale(sx, sy);
    }

    bool touch(PlatPoint at) { return navigator.makeTouch(at.x, at.y, ducks); }

    void frames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) {
            navigator.walkRoad(dt, ducks, listener);
        }
    }

    // Frames until the walk ends, with every waypoint the lead duck was sent to.
    std::vector<PlatPoint> walkToTheEnd() {
        std::vector<PlatPoint> waypoints;
        // The frame limit, nearly 170 s of play, keeps a walk that never arrives from hanging the
        // test.
        for (int frame = 0; frame < 10000 && navigator.moving; ++frame) {
            // Read before the frame, so a waypoint is recorded once, in the frame that chooses it,
            // and not again while the duck walks there.
            const bool choosing = !navigator.headingToWaypoint;
            frames(1);
            if (choosing && navigator.headingToWaypoint) {
                waypoints.push_back(navigator.waypoint);
            }
        }
        return waypoints;
    }

    // A point a fraction t of the way along a line.
    PlatPoint along(int line, float t) const {
        const PlatPoint a = navigator.lineStart(line);
        const PlatPoint b = navigator.lineEnd(line);
        return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }

    FakeDuck lead{START.x, START.y};
    FakeDuck green{200, 526};
    FakeDuck red{150, 526};
    // Points at the members above, with the lead duck first.
    std::array<PlatWalker*, 3> ducks{&lead, &green, &red};
    RecordingListener listener;
    PlatNavigator navigator;
};

TEST_F(PlatNavigatorTest, theFirstTouchWakesEveryDuckOnceAndLiftsTheStepLimit) {
    ASSERT_TRUE(touch(along(0, 0.1f)));
    ASSERT_TRUE(touch(along(0, 0.9f)));
    EXPECT_EQ(lead.wakeUps, 1);
    EXPECT_EQ(green.wakeUps, 1);
    EXPECT_EQ(red.wakeUps, 1);
    // Replaces the fake duck's initial limit of 50 steps.
    EXPECT_EQ(lead.stepLimit, -1);
    EXPECT_FALSE(navigator.firstTouch);
}

TEST_F(PlatNavigatorTest, walksTheChosenRoadJunctionByJunctionAndStandsAtTheEnd) {
    const PlatPoint target = along(27, 0.5f);
    ASSERT_TRUE(touch(target));
    const PlatRoad chosen{0, 3, 6, 10, 13, 16, 19, 23, 26, 27};
    PlatRoad walked = chosen;
    // The navigator's road holds the stand line twice at the front, and roadPos 1 skips the extra
    // entry. `chosen` is kept without it, for pairing the lines below.
    walked.insert(walked.begin(), 0);
    EXPECT_EQ(navigator.road, walked);
    EXPECT_EQ(navigator.roadPos, 1);

    const std::vector<PlatPoint> waypoints = walkToTheEnd();

    std::vector<PlatPoint> expected;
    for (std::size_t i = 1; i < chosen.size(); ++i) {
        // Ten lines meet in nine junctions; with the touched point at the end that makes ten
        // waypoints.
        expected.push_back(navigator.getCommonPoint(chosen[i - 1], chosen[i]));
    }
    expected.push_back(navigator.targetPoint);
    EXPECT_EQ(waypoints, expected);
    // Floors walk in phase 0 and pipes in phase 1; the walk's end stands every duck.
    EXPECT_EQ(lead.phases, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 0, -1}));
    // The followers hear nothing about floors and pipes on the way, only the final -1.
    EXPECT_EQ(green.phases, (std::vector<int>{-1}));
    EXPECT_EQ(red.phases, (std::vector<int>{-1}));
    EXPECT_LT(std::fabs(lead.x - navigator.targetPoint.x), 3);
    EXPECT_LT(std::fabs(lead.y - navigator.targetPoint.y), 3);
    EXPECT_FALSE(navigator.moving);
    // The pass that ends the walk finishes with the mission check; no coin check comes after it.
    EXPECT_EQ(listener.calls.back(), "checkMission");
}

TEST_F(PlatNavigatorTest, eachStepRunsTheGameLoopsWorkInOrder) {
    ASSERT_TRUE(touch(along(0, 0.9f)));
    // The first frame only chooses the waypoint and calls nothing, so the four calls all come from
    // the second.
    frames(2);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"moveFollowers", "updateDepths",
                                                        "checkMission", "checkCoins"}));
}

TEST_F(PlatNavigatorTest, aTouchOnTheDucksOwnLineWalksStraightToTheTouch) {
    ASSERT_TRUE(touch(along(0, 0.1f)));
    EXPECT_EQ(navigator.standLine, 0);
    // With stand line and target line the same, the road is that single line, without the doubled
    // entry of a longer road.
    EXPECT_EQ(navigator.road, (PlatRoad{0}));
    EXPECT_EQ(navigator.roadPos, 0);
    EXPECT_EQ(walkToTheEnd(), (std::vector<PlatPoint>{navigator.targetPoint}));
    EXPECT_EQ(lead.phases, (std::vector<int>{0, -1}));
    // Walking left.
    EXPECT_LT(lead.dx, 0);
}

TEST_F(PlatNavigatorTest, theWalkingPhaseFollowsTheKindOfTheLine) {
    struct Case {
        const char* name;
        int world;
        int line;
        int phase;
    };
    const Case cases[] = {
        {"floor", 1, 7, 0},
        {"pipe", 1, 3, 1},
        {"slope falling left", 3, 17, 2},
        {"slope falling right", 3, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useWorld(c.world, 1, 1);
        const PlatPoint from = along(c.line, 0.3f);
        lead.x = from.x;
        lead.y = from.y;
        // The same duck serves all cases, so the previous phase has to go before the comparison.
        lead.phases.clear();
        ASSERT_TRUE(touch(along(c.line, 0.7f)));
        ASSERT_EQ(navigator.standLine, c.line);
        frames(1);
        EXPECT_EQ(lead.phases, (std::vector<int>{c.phase}));
    }
    EXPECT_TRUE(green.phases.empty());
}

TEST_F(PlatNavigatorTest, theStepIsStepTimesTheHorizontalScaleInEveryDirection) {
    const float sx = 2;
    // The vertical scale differs from the horizontal one, so a step that used it would have the
    // wrong length.
    useWorld(3, sx, 1.5f);
    const PlatPoint from = along(6, 0.2f);
    lead.x = from.x;
    lead.y = from.y;
    ASSERT_TRUE(touch(along(6, 0.8f)));
    frames(1);
    const PlatPoint to = navigator.waypoint;
    EXPECT_NEAR(std::hypot(lead.dx, lead.dy), STEP * sx, 1e-4);
    // The step points at the waypoint.
    EXPECT_NEAR(lead.dx * (to.y - from.y) - lead.dy * (to.x - from.x), 0, 1e-2);
    EXPECT_GT(lead.dx * (to.x - from.x), 0);
}

TEST_F(PlatNavigatorTest, stepsAtMostOncePerHundredthOfASecond) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        int steps;
    };
    // The first frame that passes 0.01 s chooses the waypoint; the later ones step.
    const Case cases[] = {
        {"60 frames a second", 1.0f / 60, 31, 30},
        {"30 frames a second: the rest of the time is dropped", 1.0f / 30, 31, 30},
        {"just over 0.01 s", 0.011f, 31, 30},
        {"exactly 100 frames a second", 0.01f, 61, 29},
        {"144 frames a second", 1.0f / 144, 61, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lead.x = START.x;
        lead.y = START.y;
        lead.steps = 0;
        ASSERT_TRUE(touch(along(0, 0.0f)));
        frames(c.frames, c.dt);
        EXPECT_EQ(lead.steps, c.steps);
        // Shows that the duck was still on its way, so arriving did not cut the count short.
        EXPECT_TRUE(navigator.headingToWaypoint);
    }
}

TEST_F(PlatNavigatorTest, theWaypointIsReachedWithinThreePointsOnEachAxis) {
    struct Case {
        float offsetX;
        float offsetY;
        bool reached;
    };
    // Each axis is compared on its own and strictly: (2.9, 2.9) is reached although it is 4.1
    // points away, while exactly 3 on one axis is not.
    const Case cases[] = {
        {2.9f, 2.9f, true}, {-2.99f, 0, true}, {3, 0, false}, {0, -3, false}, {2.9f, 3.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offsetX << ", " << c.offsetY);
        lead.x = START.x;
        lead.y = START.y;
        ASSERT_TRUE(touch(along(0, 0.9f)));
        frames(1);
        ASSERT_TRUE(navigator.headingToWaypoint);
        lead.x = navigator.waypoint.x + c.offsetX;
        lead.y = navigator.waypoint.y + c.offsetY;
        // Without a displacement the next frame leaves the duck where it was put, so the offset is
        // tested exactly.
        lead.dx = 0;
        lead.dy = 0;
        frames(1);
        EXPECT_EQ(navigator.headingToWaypoint, !c.reached);
    }
}

TEST_F(PlatNavigatorTest, aDuckInsideATubeDoesNotStepButTheGameLoopRuns) {
    ASSERT_TRUE(touch(along(0, 0.9f)));
    frames(1);
    lead.inTube = true;
    // The first frame chose the waypoint; these three would be steps, and each still makes its
    // four listener calls.
    frames(3);
    EXPECT_EQ(lead.steps, 0);
    // Three steps' work of the game loop.
    EXPECT_EQ(listener.calls.size(), 12U);
}

TEST_F(PlatNavigatorTest, theFootstepSoundIsRefreshedEveryTwoSecondsOfWalking) {
    // A long walk along the top floor, which takes longer than four seconds.
    lead.x = along(1, 0.01f).x;
    lead.y = along(1, 0.01f).y;
    ASSERT_TRUE(touch(along(1, 1.0f)));
    // 100 frames are 1.67 s, just short of the first refresh; 30 more make 2.17 s, and the last
    // 130 bring the walk to 4.33 s.
    frames(100);
    EXPECT_EQ(lead.soundRefreshes, 0);
    frames(30);
    EXPECT_EQ(lead.soundRefreshes, 1);
    EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "moveFollowers(due)"), 1);
    frames(130);
    EXPECT_EQ(lead.soundRefreshes, 2);
    // The walk must outlast both refreshes, or the count would prove nothing.
    EXPECT_TRUE(navigator.moving);
}

TEST_F(PlatNavigatorTest, aNewTouchStartsTheTwoSecondsOfTheFootstepsAfresh) {
    lead.x = along(1, 0.01f).x;
    lead.y = along(1, 0.01f).y;
    ASSERT_TRUE(touch(along(1, 1.0f)));
    frames(100);
    ASSERT_TRUE(touch(along(1, 1.0f)));
    // 130 frames have passed in all, but only half a second since the second touch; the 100 after
    // these take it to 2.17 s.
    frames(30);
    EXPECT_EQ(lead.soundRefreshes, 0);
    frames(100);
    EXPECT_EQ(lead.soundRefreshes, 1);
}

TEST_F(PlatNavigatorTest, aSecondTouchReplacesTheRoadAndTurnsTheDuckAtOnce) {
    ASSERT_TRUE(touch(along(27, 0.5f)));
    frames(10);
    ASSERT_GT(lead.dx, 0);
    const int steps = lead.steps;

    ASSERT_TRUE(touch(along(0, 0.0f)));
    EXPECT_EQ(navigator.road, (PlatRoad{0}));
    // The new touch drops the old waypoint. This frame chooses the next one and turns the
    // displacement to the left without a step; the step follows in the frame after.
    frames(1);
    EXPECT_EQ(lead.steps, steps);
    EXPECT_EQ(navigator.waypoint, navigator.targetPoint);
    EXPECT_LT(lead.dx, 0);
    const float x = lead.x;
    frames(1);
    EXPECT_LT(lead.x, x);
}

TEST_F(PlatNavigatorTest, aTouchWithoutARoadStopsTheWalkWhereTheDuckIs) {
    const PlatPoint corner{1280, 800};
    struct Case {
        const char* name;
        PlatPoint duck;
        PlatPoint touch;
    };
    const Case cases[] = {
        {"touch outside every line", START, corner},
        {"duck outside every line", corner, along(0, 0.5f)},
        // The two missing lines are no common line to walk along.
        {"both outside every line", corner, corner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lead.x = START.x;
        lead.y = START.y;
        // Each case begins with a real walk, so the failed touch has something to stop.
        ASSERT_TRUE(touch(along(27, 0.5f)));
        frames(5);
        lead.x = c.duck.x;
        lead.y = c.duck.y;
        // Counted after the walk has begun, to show that stopping this way sends no further phase,
        // not even the -1 of a finished walk.
        const std::size_t phasesBefore = lead.phases.size();
        const int stepsBefore = lead.steps;

        EXPECT_FALSE(touch(c.touch));
        EXPECT_FALSE(navigator.moving);
        frames(5);
        EXPECT_EQ(lead.steps, stepsBefore);
        EXPECT_EQ(lead.phases.size(), phasesBefore);
    }
}

TEST_F(PlatNavigatorTest, aDuckAlreadyOnItsWaypointStaysPut) {
    // The touch's foot on the floor is exactly where the duck stands.
    const PlatPoint onFloor = along(0, 0.5f);
    lead.x = onFloor.x;
    lead.y = onFloor.y;
    ASSERT_TRUE(touch(onFloor));
    // The comparison is exact, so the distance to the waypoint is truly zero and not merely small.
    ASSERT_EQ(navigator.targetPoint, onFloor);
    frames(1);
    // With no distance there is no direction; dividing by it would give NaN, which fails this
    // check.
    EXPECT_EQ(lead.dx, 0);
    EXPECT_EQ(lead.dy, 0);
    frames(2);
    EXPECT_FALSE(navigator.moving);
    EXPECT_EQ(lead.x, onFloor.x);
}

} // namespace
} // namespace platformer
