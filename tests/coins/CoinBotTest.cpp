// A player who solves the coin game by touch alone, from the intro to the end screen, once for
// every start arrangement.
#include "coins/CoinTestSupport.h"
#include "games/coins/CoinTables.h"

#include <set>

namespace {

using CoinBot = CoinTest;

TEST_F(CoinBot, solvesEveryStartArrangementThroughTouchesAlone) {
    std::set<int> solved;
    for (std::uint32_t seed = 1; seed <= 60 && solved.size() < 5; ++seed) {
        startCoins(1280, 800, seed);
        tapButton("buttons/gameStart_play_normal.png");
        const int row = arrangementRow();
        ASSERT_NE(row, -1);
        if (solved.count(row) != 0) {
            continue;
        }
        SCOPED_TRACE(row);
        solveByTouches();
        hurryTheFinale();
        ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 30));
        solved.insert(row);
    }
    EXPECT_EQ(solved.size(), 5u);
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

} // namespace
