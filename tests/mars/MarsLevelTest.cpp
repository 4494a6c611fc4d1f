// Levels and appearances: the cycles built from the level table, the period clock, the pink
// choice and the random choice of free martians.
#include "games/mars/GameMars.h"
#include "games/mars/GameMarsCycle.h"
#include "games/mars/GameMarsItem.h"
#include "games/mars/MarsTables.h"
#include "mars/MarsTestSupport.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <map>
#include <set>

namespace {

using MarsLevel = MarsTest;

// The length of one harness frame, in seconds. Cycles are only seen to change on a frame, so the
// timing checks allow about this much lateness.
constexpr double kStep = GameHarness::kFrameStep;

// The expected start and end of one cycle, in seconds on the period clock.
struct CycleTimes {
    float start;
    float end;
};

// Checks the table first, then watches the flags frame by frame through two periods and compares
// the recorded clock values with the same times.
TEST_F(MarsLevel, levelOneShowsAndHidesJustAfterEachCycleTimeAndRepeatsAfterFourteenSeconds) {
    startMars(640, 400);
    startLevel(1);
    const std::vector<CycleTimes> expected{{0, 4},  {2, 5.5F},  {4, 7},
                                           {7, 11}, {9, 12.5F}, {11, 14}};
    const auto* cycles = marsLayer().getCycles();
    ASSERT_EQ(cycles->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(cycles->at(i)->getStartTime(), expected[i].start) << i;
        EXPECT_FLOAT_EQ(cycles->at(i)->getEndTime(), expected[i].end) << i;
        EXPECT_EQ(cycles->at(i)->getId(), static_cast<int>(i));
    }

    // The period clock when each cycle first counts as showed and as ended, in two periods,
    // and the play time of each start.
    std::map<std::size_t, std::vector<float>> showedAt, endedAt, startedAtPlay;
    // The flags as they were in the previous frame. Comparing with them records only the change
    // from false to true, once for each appearance, however long the flag stays set.
    std::vector<bool> wasShowed(expected.size()), wasEnded(expected.size());
    // The second period starts just after 14 s, so its fifth cycle ends near 26.5 s and is still
    // caught. The third would start just after 28 s, which keeps the count at two.
    while (marsLayer().getPlayTime() < 27.5F) {
        game.frames(1);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const GameMarsCycle* cycle = cycles->at(i);
            if (cycle->isShowed() && !wasShowed[i]) {
                showedAt[i].push_back(marsLayer().getPeriodClock());
                startedAtPlay[i].push_back(marsLayer().getPlayTime());
                EXPECT_TRUE(cycle->getItem() && cycle->getItem()->getShowed()) << i;
            }
            if (cycle->isEnded() && !wasEnded[i]) {
                endedAt[i].push_back(marsLayer().getPeriodClock());
            }
            // Stored after both comparisons, and also when a flag is cleared, so that the next
            // period's change is noticed again.
            wasShowed[i] = cycle->isShowed();
            wasEnded[i] = cycle->isEnded();
        }
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(showedAt[i].size(), 2u);
        for (const float clock : showedAt[i]) {
            // A cycle starts in the first frame whose clock is past its time, not equal to it. The
            // one set for 2 s is therefore seen above 2 and at most one step later, with 1e-4 for
            // float rounding.
            EXPECT_GT(clock, expected[i].start);
            EXPECT_LE(clock, expected[i].start + kStep + 1e-4);
        }
        // The last cycle of a period ends in the frame the clock wraps, which clears its flags
        // again at once; its martian sinks all the same.
        if (i + 1 < expected.size()) {
            ASSERT_EQ(endedAt[i].size(), 2u);
            for (const float clock : endedAt[i]) {
                EXPECT_GT(clock, expected[i].end);
                EXPECT_LE(clock, expected[i].end + kStep + 1e-4);
            }
        }
    }
    // The clock passes 14 s, restarts at 0 and the first cycle starts again a frame later: the
    // same pattern every 14 s and a frame.
    EXPECT_NEAR(startedAtPlay[0][1], 14 + 2 * kStep, kStep / 2);
    // The extra step repeats in each period, because the clock restarts at 0 and does not carry
    // over what it ran past 14 s.
    EXPECT_NEAR(startedAtPlay[5][1] - startedAtPlay[5][0], 14 + kStep, kStep / 2);
}

TEST_F(MarsLevel, levelFourShowsTwoMartiansAtOnceAtZeroAndAtTwoSeconds) {
    startMars(640, 400);
    startLevel(4);
    game.frames(1);
    EXPECT_EQ(visibleMartians().size(), 2u);
    // The single frame before has already moved the clock past 0, so two more seconds bring it
    // past 2 and the next pair has started. The counts include martians that are still up.
    game.seconds(2);
    EXPECT_EQ(visibleMartians().size(), 4u);
    game.seconds(2);
    EXPECT_EQ(visibleMartians().size(), 5u);
}

TEST_F(MarsLevel, withAPinkPeriodOfThreeEveryThirdAppearanceIsPinkAcrossPeriods) {
    startMars(640, 400);
    startLevel(5);
    // Level 5 has 12 appearances in a 13-second period: three periods hold 36.
    std::vector<bool> goodInOrder;
    // Cycles whose current appearance is already recorded. A cycle leaves the set when its flag is
    // cleared at the period's end, so it can be counted again in the next one.
    std::set<const GameMarsCycle*> counted;
    const auto* cycles = marsLayer().getCycles();
    // Three periods last a little over 39 s, so stopping at 38.5 s keeps the fourth period's first
    // appearance out of the 36.
    while (marsLayer().getPlayTime() < 38.5F) {
        game.frames(1);
        // Cycles that start in the same frame are recorded in list order, on which the pink count
        // below depends.
        for (const GameMarsCycle* cycle : *cycles) {
            if (cycle->isShowed() && !counted.contains(cycle)) {
                counted.insert(cycle);
                ASSERT_NE(cycle->getItem(), nullptr);
                goodInOrder.push_back(cycle->getItem()->getGood());
            }
            if (!cycle->isShowed()) {
                counted.erase(cycle);
            }
        }
    }
    ASSERT_EQ(goodInOrder.size(), 36u);
    for (std::size_t i = 0; i < goodInOrder.size(); ++i) {
        // Index 2 is the third appearance, and (2 + 1) % 3 is 0, so it must be pink. The count
        // runs on over the period's end and does not start anew.
        EXPECT_EQ(goodInOrder[i], (i + 1) % 3 != 0) << "appearance " << i + 1;
    }
}

TEST_F(MarsLevel, cyclesStartingTogetherNeverShowBothMartiansOfAPositionOrOneTwice) {
    for (const std::uint32_t seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        startMars(640, 400, seed);
        // Level 11 starts four cycles in one frame and holds up to ten martians.
        startLevel(11);
        while (marsLayer().getPlayTime() < 36) {
            game.frames(1);
            // The good and the pink martian of a position have the same id, so a second insert of
            // an id means both are up at once.
            std::set<int> positions;
            for (const GameMarsItem* martian : *marsLayer().getItems()) {
                if (martian->getShowed()) {
                    EXPECT_TRUE(positions.insert(martian->getId()).second)
                        << "both martians of position " << martian->getId();
                }
            }
            // A cycle holds its martian from its start to its end. One without a martian is passed
            // over, since several such cycles would not be a clash.
            std::set<const GameMarsItem*> held;
            for (const GameMarsCycle* cycle : *marsLayer().getCycles()) {
                if (cycle->isShowed() && !cycle->isEnded() && cycle->getItem()) {
                    EXPECT_TRUE(held.insert(cycle->getItem()).second) << "one martian twice";
                }
            }
            // Leaves the test after the first bad frame, before the same clash is reported again
            // for every frame that follows.
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(MarsLevel, anEarlierCycleHidesItsMartianShownAgainAfterATap) {
    startMars(640, 400);
    startLevel(1);
    game.frames(1);
    // A cycle gets its martian when it starts, so one frame has to run before this is read.
    GameMarsItem* first = marsLayer().getCycles()->at(0)->getItem();
    ASSERT_NE(first, nullptr);
    tapMartian(*first);
    EXPECT_FALSE(first->getShowed());
    // A later cycle brings the same martian up again before the first cycle's end at 4 s.
    game.seconds(1);
    // Stands in for a later cycle choosing the same martian, without depending on the random
    // choice.
    first->show(marsLayer().getPlayTime());
    // Together with the second before, this passes the first cycle's end at 4 s by little enough
    // that the martian is still sinking.
    game.seconds(3.1);
    EXPECT_TRUE(first->getToHide()) << "the first cycle still refers to it and sinks it";
    game.seconds(0.5);
    EXPECT_FALSE(first->getShowed());
}

TEST_F(MarsLevel, aNewWorldReplacesTheMartiansAndLandscapeAsAWhole) {
    startMars(640, 400);
    startLevel(2);
    // Lets martians come up and the clock move on, so that the change of world has something to
    // clear away.
    game.seconds(3);
    startLevel(3);
    const auto* items = marsLayer().getItems();
    // World 3 has 20 good martians followed by 20 pink ones, which is why index 20 divides them
    // below.
    ASSERT_EQ(items->size(), 40u);
    for (std::size_t i = 0; i < items->size(); ++i) {
        EXPECT_EQ(items->at(i)->getGood(), i < 20) << i;
        EXPECT_TRUE(std::string(items->at(i)->getBase()).starts_with("lev3_")) << i;
    }
    // Counting in the scene as well as in the list shows that no martian of the old world is still
    // attached.
    EXPECT_EQ(findAll<GameMarsItem>(game.runningScene()).size(), 40u);
    EXPECT_EQ(marsLayer().getPeriodClock(), 0);
    EXPECT_TRUE(game.findByFrame("w2_04_rock.png").empty());
    EXPECT_EQ(game.findByFrame("w3_07_rocks.png").size(), 1u);
}

TEST_F(MarsLevel, pinkMartiansFollowTheGoodOnesInTheWalkOrder) {
    // For each level, the position ids of the pink martians in the order they are listed. Level 1
    // has 19 positions and level 2 has 20.
    const std::map<int, std::vector<int>> pinkOrder{
        {1, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 3, 7, 11, 15, 1, 9, 17, 13, 5}},
        {2, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 1, 5, 9, 13, 17, 3, 11, 19, 15, 7}}};
    startMars(640, 400);
    for (const auto& [level, order] : pinkOrder) {
        SCOPED_TRACE(level);
        startLevel(level);
        const auto* items = marsLayer().getItems();
        const std::size_t goods = order.size();
        ASSERT_EQ(items->size(), 2 * goods);
        for (std::size_t i = 0; i < goods; ++i) {
            EXPECT_TRUE(items->at(i)->getGood());
            EXPECT_EQ(items->at(i)->getId(), static_cast<int>(i));
            EXPECT_FALSE(items->at(goods + i)->getGood());
            // The pink half starts at index `goods`. In level 1, for example, i = 10 looks at item
            // 29, whose id must be 3.
            EXPECT_EQ(items->at(goods + i)->getId(), order[i]) << i;
        }
        // No martian is up at this point, so the hidden counts equal the full list: 19, 19 and 38
        // in level 1.
        EXPECT_EQ(marsLayer().hidedGood(), static_cast<int>(goods));
        EXPECT_EQ(marsLayer().hidedBad(), static_cast<int>(goods));
        EXPECT_EQ(marsLayer().hidedCount(), static_cast<int>(2 * goods));
    }
}

} // namespace
