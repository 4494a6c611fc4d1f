#include "games/platformer/PlatRoadSearch.h"

#include "LiteralRoadSearch.h"
#include "games/platformer/PlatNetworkTables.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace platformer {
namespace {

PlatRoadSearch searchIn(int world, float scale = 1) {
    return PlatRoadSearch(world, scale, scale);
}

TEST(PlatRoadSearchTest, findsEveryRoadInSearchOrderAndChoosesTheShortest) {
    struct Case {
        int world;
        int from, to;
        std::size_t roadCount;
        PlatRoad chosen;
    };
    const Case cases[] = {
        {1, 0, 27, 16, {0, 3, 6, 10, 13, 16, 19, 23, 26, 27}},
        {1, 5, 9, 5, {5, 6, 7, 8, 9}},
        // The two floors face each other across a gap: the road goes down and round.
        {3, 13, 14, 14, {13, 12, 19, 24, 25, 20, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "world " << c.world << " from " << c.from << " to " << c.to);
        PlatRoadSearch search = searchIn(c.world);
        search.findRoadsBetween(c.from, c.to);
        EXPECT_EQ(search.roads.size(), c.roadCount);
        const int chosen = search.countShortestRoad(search.roads);
        ASSERT_NE(chosen, -1);
        EXPECT_EQ(search.roads[chosen], c.chosen);
    }
}

TEST(PlatRoadSearchTest, theShortestRoadNarrowlyBeatsTheOneFoundJustBefore) {
    PlatRoadSearch search = searchIn(1);
    search.findRoadsBetween(0, 27);
    const int chosen = search.countShortestRoad(search.roads);
    ASSERT_GE(chosen, 1);
    EXPECT_NEAR(search.roadLength(search.roads[chosen]), 1862.6, 0.05);
    EXPECT_EQ(search.roads[chosen - 1], (PlatRoad{0, 3, 6, 10, 13, 16, 19, 20, 24, 27}));
    EXPECT_NEAR(search.roadLength(search.roads[chosen - 1]), 1863.7, 0.05);
}

TEST(PlatRoadSearchTest, linesAppendedByTheFirstContinuationHideLaterCandidates) {
    // World 1 from 8 to 10: at 8, 4, 1, 3, 6 the first continuation (floor 7) grows the shared
    // road until it holds 10, so the step from 6 straight down pipe 10 is never tried.
    PlatRoadSearch search = searchIn(1);
    search.findRoadsBetween(8, 10);
    const std::vector<PlatRoad> expected{
        {8, 7, 10},
        {8, 11, 14, 10},
        {8, 11, 17, 21, 20, 19, 16, 13, 10},
        {8, 11, 17, 21, 24, 26, 23, 19, 16, 13, 10},
        {8, 4, 1, 3, 6, 7, 11, 14, 10},
        {8, 4, 1, 3, 6, 7, 11, 17, 21, 20, 19, 16, 13, 10},
        {8, 4, 1, 3, 6, 7, 11, 17, 21, 24, 26, 23, 19, 16, 13, 10},
    };
    EXPECT_EQ(search.roads, expected);
}

TEST(PlatRoadSearchTest, everyRoadOfEveryPairIsAWalkableChainOfDistinctLines) {
    const std::size_t mostRoads[] = {16, 34, 25};
    for (const int world : {1, 2, 3}) {
        SCOPED_TRACE(world);
        PlatRoadSearch search = searchIn(world);
        std::size_t most = 0;
        for (int from = 0; from < LINES_PER_WORLD; ++from) {
            for (int to = 0; to < LINES_PER_WORLD; ++to) {
                if (from == to || !search.isPresent(from) || !search.isPresent(to)) {
                    continue;
                }
                search.findRoadsBetween(from, to);
                most = std::max(most, search.roads.size());
                for (const PlatRoad& road : search.roads) {
                    ASSERT_EQ(road.front(), from);
                    ASSERT_EQ(road.back(), to);
                    for (std::size_t i = 1; i < road.size(); ++i) {
                        ASSERT_TRUE(search.haveCommontPoint(road[i - 1], road[i]));
                        ASSERT_NE(search.getCommonPoint(road[i - 1], road[i]), NO_POINT);
                        ASSERT_EQ(std::find(road.begin(), road.begin() + i, road[i]),
                                  road.begin() + i);
                    }
                }
            }
        }
        EXPECT_EQ(most, mostRoads[world - 1]);
    }
}

TEST(PlatRoadSearchTest, findNextLinesListsEachTouchingEndAndSkipsLinesMeetingThePrevious) {
    const PlatRoadSearch search = searchIn(1);
    // Line 3 (a pipe) starts where floors 0 and 1 meet and ends where 5 and 6 meet.
    EXPECT_EQ(search.findNextLines(3, -1), (std::vector<int>{0, 1, 5, 6}));
    // Coming down from 0, floor 1 meets 0 and is left out, like 0 itself.
    EXPECT_EQ(search.findNextLines(3, 0), (std::vector<int>{5, 6}));
    // Line 10 begins where 6 ends and 7 begins; 14 and 13 meet at its foot.
    EXPECT_EQ(search.findNextLines(10, -1), (std::vector<int>{6, 7, 13, 14}));
    EXPECT_TRUE(search.findNextLines(-1, -1).empty());
    EXPECT_TRUE(search.findNextLines(28, -1).empty());
}

TEST(PlatRoadSearchTest, findsTheRoadsOfThePlainSharedListSearchInItsOrder) {
    PlatRoadSearch search;
    for (const PlatSetting& setting : SETTINGS_IN_TURN) {
        SCOPED_TRACE(testing::Message() << setting);
        changeTo(search, setting);
        LiteralRoadSearch literal(setting);
        // Every pair on the design screen; on other screens, to keep the run short, the roads
        // from every fifth line.
        const int fromStep = setting.sx == 1 && setting.sy == 1 ? 1 : 5;
        for (int from = 0; from < LINES_PER_WORLD; from += fromStep) {
            for (int to = 0; to < LINES_PER_WORLD; ++to) {
                if (!search.isPresent(from) || !search.isPresent(to)) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
                search.findRoadsBetween(from, to);
                literal.findRoadsBetween(from, to);
                // The plain search's roads as they read after it, when nothing can grow them.
                ASSERT_EQ(search.roads, literal.foundRoads());
                ASSERT_EQ(search.countShortestRoad(search.roads), literal.countShortestRoad());
            }
        }
    }
}

TEST(PlatRoadSearchTest, findNextLinesAgreesWithMeasuringAfresh) {
    PlatRoadSearch search;
    for (const PlatSetting& setting : SETTINGS_IN_TURN) {
        SCOPED_TRACE(testing::Message() << setting);
        changeTo(search, setting);
        const LiteralRoadSearch literal(setting);
        for (int line = 0; line < LINES_PER_WORLD; ++line) {
            for (int previous = -1; search.isPresent(line) && previous < LINES_PER_WORLD;
                 ++previous) {
                ASSERT_EQ(search.findNextLines(line, previous),
                          literal.findNextLines(line, previous))
                    << "line " << line << " after " << previous;
            }
        }
    }
}

TEST(PlatRoadSearchTest, aLineWhoseEndsBothTouchAnotherIsListedTwice) {
    // At this scale floor 9 is under 10 points long, so both its ends touch the end of line 8.
    const PlatRoadSearch search = searchIn(1, 0.1f);
    const std::vector<int> next = search.findNextLines(9, -1);
    EXPECT_EQ(std::count(next.begin(), next.end(), 8), 2);
}

TEST(PlatRoadSearchTest, countShortestRoadPrefersTheEarlierOfEqualRoadsAndRefusesLongOnes) {
    const PlatRoadSearch search = searchIn(1);
    // The stand line is not counted: both roads measure line 1 alone.
    const std::vector<PlatRoad> equal{{0, 1}, {2, 1}};
    EXPECT_EQ(search.countShortestRoad(equal), 0);
    EXPECT_EQ(search.countShortestRoad({}), -1);
    // All but the first line count: twelve lengths of the longest floor (line 1, 778 layer
    // points) stay under 10000, thirteen pass it.
    EXPECT_EQ(search.countShortestRoad({PlatRoad(13, 1)}), 0);
    EXPECT_EQ(search.countShortestRoad({PlatRoad(14, 1)}), -1);
}

} // namespace
} // namespace platformer
