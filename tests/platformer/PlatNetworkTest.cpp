/*
 * Checks the geometry that PlatNetwork answers from: the closest point on a line, the line a touch
 * selects, where two lines meet, and the kind of each line. Most tests walk a table of cases and
 * build a new network for the world and scale they need. One test instead moves a single network
 * through a list of settings and compares its answers with LiteralRoadSearch, so that anything
 * left over from the previous setting shows. getTargetLine also writes targetPoint, which the
 * tests read back after the call.
 */
#include "games/platformer/PlatNetwork.h"

#include "LiteralRoadSearch.h"

#include <gtest/gtest.h>

namespace platformer {
namespace {

PlatNetwork networkOf(int world, float sx = 1, float sy = 1) {
    return PlatNetwork(world, sx, sy);
}

// The foot is the point at right angles on the endless line, and it counts only inside the
// segment's box, edges included. From (0, 10) to the slope (0, 0)-(10, 10) it is (5, 5); from (20,
// 12) it would be (16, 16), outside the box, so the answer is NO_POINT. One floor is given right
// to left because the ends may come in either order.
TEST(PlatNetworkTest, countClosestPointKeepsTheFootInsideTheSegmentsBox) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2, px, py;
        PlatPoint expected;
    };
    const Case cases[] = {
        {"above a floor", 100, 50, 300, 50, 180, 90, {180, 50}},
        {"level with a floor beyond its end", 100, 50, 300, 50, 301, 50, NO_POINT},
        {"over a floor's end, the box edge", 300, 50, 100, 50, 300, 20, {300, 50}},
        {"beside a pipe", 40, 10, 40, 90, 75, 60, {40, 60}},
        {"below a pipe", 40, 10, 40, 90, 40, 9, NO_POINT},
        {"beside a slope", 0, 0, 10, 10, 0, 10, {5, 5}},
        {"past a slope's end", 0, 0, 10, 10, 20, 12, NO_POINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlatPoint foot = PlatNetwork::countClosestPoint(c.x1, c.y1, c.x2, c.y2, c.px, c.py);
        // A miss is compared by its coordinates as well, so NO_POINT needs no branch of its own.
        EXPECT_FLOAT_EQ(foot.x, c.expected.x);
        EXPECT_FLOAT_EQ(foot.y, c.expected.y);
    }
}

TEST(PlatNetworkTest, aTouchSelectsTheNearestLineWhoseSpanCoversIt) {
    // Map points are placed the same way in every world.
    const PlatNetwork map = networkOf(1);
    struct Case {
        const char* name;
        int world;
        // In layer points: the cases taken from the map go through toLayer, the others are written
        // in layer points directly.
        PlatPoint touch;
        int expected;
    };
    const Case cases[] = {
        // Beyond the right end of the top floors: the pipe whose height reaches the floor wins.
        {"level with a floor beyond its ends", 1, map.toLayer(1100, 260), 4},
        {"right of a pipe", 1, map.toLayer(220, 317), 3},
        {"left of a pipe", 1, map.toLayer(208, 317), 3},
        {"far left of all floors", 1, {5, 469}, 3},
        {"far right of all floors", 1, {1275, 469}, 4},
        {"beside a slope", 3, map.toLayer(470, 310), 6},
        {"the ducks' start", 1, {150, 526}, 0},
        {"the ducks' start in world 3", 3, {150, 526}, 0},
        // A slope's foot slides along its steep line, so its span reaches across the screen.
        {"the top right corner in world 3", 3, {1280, 800}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatNetwork network = networkOf(c.world);
        EXPECT_EQ(network.getStandLine(c.touch.x, c.touch.y), c.expected);
        // Both queries must choose the same line; this one also stores the foot, so the network
        // can't be const.
        EXPECT_EQ(network.getTargetLine(c.touch.x, c.touch.y), c.expected);
    }
}

TEST(PlatNetworkTest, equalDistancesGoToTheLowerLineNumber) {
    PlatNetwork network = networkOf(1);
    // Gives a point midway in height between the starts of two floors. The upper floor comes
    // first, as the subtractions below rely on y growing upwards.
    const auto halfway = [&](int upper, int lower) {
        return PlatPoint{network.toLayer(100, 0).x,
                         (network.lineStart(upper).y + network.lineStart(lower).y) / 2};
    };
    // Floors 0 and 5 lie exactly as far from their halfway point; of floors 5 and 13 the lower
    // one is nearer to theirs by a rounding step.
    const PlatPoint tie = halfway(0, 5);
    // Compared exactly, without a tolerance: if the two distances differed at all, the next check
    // would no longer test a tie.
    ASSERT_EQ(network.lineStart(0).y - tie.y, tie.y - network.lineStart(5).y);
    EXPECT_EQ(network.getTargetLine(tie.x, tie.y), 0);
    const PlatPoint nearlyTie = halfway(5, 13);
    // Floor 13 is nearer by rounding alone. A search that treated almost equal distances as equal
    // would answer 5, the lower number.
    ASSERT_GT(network.lineStart(5).y - nearlyTie.y, nearlyTie.y - network.lineStart(13).y);
    EXPECT_EQ(network.getTargetLine(nearlyTie.x, nearlyTie.y), 13);
}

TEST(PlatNetworkTest, getTargetLineStoresTheFootOnTheChosenLine) {
    // Unequal scales change the slope's angle, so a right angle on the map isn't one in the layer.
    // The touch is therefore built from the scaled ends.
    PlatNetwork network = networkOf(3, 1.5f, 1.25f);
    const PlatPoint start = network.lineStart(6);
    const PlatPoint end = network.lineEnd(6);
    const PlatPoint middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
    // A touch a little way off the slope, at right angles to it.
    const float length = network.lineLength(6);
    // Turning (dx, dy) into (-dy, dx) gives the right angle, and dividing by the length makes the
    // offset 8 points. A line running (3, 4), of length 5, would give (-6.4, 4.8).
    const PlatPoint touch{middle.x - 8 * (end.y - start.y) / length,
                          middle.y + 8 * (end.x - start.x) / length};

    // Must hold before the foot is checked, since targetPoint would otherwise belong to another
    // line.
    ASSERT_EQ(network.getTargetLine(touch.x, touch.y), 6);
    EXPECT_NEAR(network.targetPoint.x, middle.x, 0.01);
    EXPECT_NEAR(network.targetPoint.y, middle.y, 0.01);
}

TEST(PlatNetworkTest, aTouchOutsideEveryLinesSpanSelectsNothing) {
    for (const int world : {1, 2}) {
        SCOPED_TRACE(world);
        PlatNetwork network = networkOf(world);
        // An arbitrary mark: a search that finds nothing must leave the earlier target point as it
        // was.
        network.targetPoint = {12, 34};
        // The top right corner: right of every floor and above every pipe.
        EXPECT_EQ(network.getStandLine(1280, 800), -1);
        EXPECT_EQ(network.getTargetLine(1280, 800), -1);
        // The extra parentheses keep the preprocessor from splitting the macro's argument at the
        // comma inside the braces.
        EXPECT_EQ(network.targetPoint, (PlatPoint{12, 34}));
    }
}

TEST(PlatNetworkTest, everyQueryAgreesWithMeasuringAfresh) {
    // Kept for all settings on purpose; a new network for each would hide results that setWorld or
    // setScale failed to renew.
    PlatNetwork network;
    for (const PlatSetting& setting : SETTINGS_IN_TURN) {
        SCOPED_TRACE(testing::Message() << setting);
        changeTo(network, setting);
        const LiteralRoadSearch literal(setting);
        // Absent lines and numbers out of range included.
        for (int a = -1; a <= LINES_PER_WORLD; ++a) {
            for (int b = -1; b <= LINES_PER_WORLD; ++b) {
                ASSERT_EQ(network.haveCommontPoint(a, b), literal.haveCommontPoint(a, b))
                    << a << " and " << b;
                ASSERT_EQ(network.getCommonPoint(a, b), literal.getCommonPoint(a, b))
                    << a << " and " << b;
            }
        }
        // Touches all over the screen and a little beyond it.
        network.targetPoint = NO_POINT;
        // Both feet start equal and carry over from touch to touch. After a touch that selects
        // nothing they still agree only if neither search has overwritten its own.
        PlatPoint literalFoot = NO_POINT;
        for (float x = -20; x < 1300; x += 15) {
            for (float y = -20; y < 820; y += 15) {
                // The grid is scaled with the setting, so each one gets the same 88 by 56 touches
                // relative to its screen.
                const PlatPoint touch{x * setting.sx, y * setting.sy};
                SCOPED_TRACE(testing::Message() << "touch " << touch.x << ", " << touch.y);
                const int line = literal.nearestLine(touch.x, touch.y, literalFoot);
                ASSERT_EQ(network.getStandLine(touch.x, touch.y), line);
                ASSERT_EQ(network.getTargetLine(touch.x, touch.y), line);
                ASSERT_EQ(network.targetPoint, literalFoot);
            }
        }
    }
}

// The gap between two ends grows with the scale while the limit of ten points doesn't. Ends one
// map unit apart therefore still meet at scale 6.5 but no longer at 7.
TEST(PlatNetworkTest, linesMeetWhenTheirEndsAreCloserThanTenPoints) {
    struct Case {
        const char* name;
        int world;
        float scale;
        int a, b;
        bool meet;
    };
    const Case cases[] = {
        {"a floor and the pipe at its end", 1, 1, 0, 3, true},
        {"ends one map unit apart", 1, 1, 8, 9, true},
        {"ends one map unit apart, reversed", 1, 1, 9, 8, true},
        {"ends one map unit apart, large scale", 1, 6.5f, 8, 9, true},
        {"ends one map unit apart beyond any screen", 1, 7, 8, 9, false},
        {"far apart", 1, 1, 0, 27, false},
        {"an absent line", 1, 1, 27, 28, false},
        {"a slope and its floor", 3, 1, 17, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlatNetwork network = networkOf(c.world, c.scale, c.scale);
        EXPECT_EQ(network.haveCommontPoint(c.a, c.b), c.meet);
        // getCommonPoint must return NO_POINT exactly when haveCommontPoint says no, so callers
        // can rely on either one.
        EXPECT_EQ(network.getCommonPoint(c.a, c.b) != NO_POINT, c.meet);
    }
}

TEST(PlatNetworkTest, getCommonPointGivesAnEndOfItsFirstLineFivePointsLeft) {
    // With this scale the shift of five points becomes 10 layer points to the left; the height
    // isn't shifted.
    const float sx = 2;
    const PlatNetwork network = networkOf(1, sx, 1.5f);
    // Line 8 ends one map unit left of and below the start of line 9.
    const PlatPoint from8 = network.getCommonPoint(8, 9);
    const PlatPoint from9 = network.getCommonPoint(9, 8);
    EXPECT_NEAR(from8.x, network.lineEnd(8).x - 5 * sx, 1e-3);
    EXPECT_FLOAT_EQ(from8.y, network.lineEnd(8).y);
    EXPECT_NEAR(from9.x, network.lineStart(9).x - 5 * sx, 1e-3);
    EXPECT_FLOAT_EQ(from9.y, network.lineStart(9).y);
    EXPECT_NE(from8, from9);
}

// A line number means nothing without its world: 17 is a pipe in world 1 and a slope in world 3.
TEST(PlatNetworkTest, lineKindsFollowTheWorldsLists) {
    struct Case {
        int world;
        int line;
        PlatLineKind kind;
    };
    const Case cases[] = {
        {1, 17, PlatLineKind::Pipe},
        {3, 17, PlatLineKind::SlopeFallingLeft},
        {3, 6, PlatLineKind::SlopeFallingRight},
        {3, 27, PlatLineKind::SlopeFallingRight},
        {2, 9, PlatLineKind::Pipe},
        {2, 8, PlatLineKind::Floor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " line " << c.line);
        EXPECT_EQ(networkOf(c.world).kindOf(c.line), c.kind);
    }
    // The touch queries return -1 for no line, so that number must not turn up in any of the
    // lists.
    for (const int world : {1, 2, 3}) {
        const PlatNetwork network = networkOf(world);
        EXPECT_FALSE(network.inPi(-1));
        EXPECT_FALSE(network.inSk(-1));
        EXPECT_FALSE(network.inSk2(-1));
    }
}

// Numbers start at 0, so a last line of 27 means 28 lines. Only the last number and those just
// outside the range are checked here.
TEST(PlatNetworkTest, eachWorldHasItsOwnLines) {
    struct Case {
        int world;
        int lastLine;
    };
    for (const Case c : {Case{1, 27}, Case{2, 28}, Case{3, 40}}) {
        SCOPED_TRACE(c.world);
        const PlatNetwork network = networkOf(c.world);
        EXPECT_TRUE(network.isPresent(c.lastLine));
        EXPECT_FALSE(network.isPresent(c.lastLine + 1));
        EXPECT_FALSE(network.isPresent(-1));
    }
}

} // namespace
} // namespace platformer
