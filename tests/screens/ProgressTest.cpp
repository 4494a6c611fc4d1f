// Which levels the stored progress unlocks, and what passing a level stores.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"

namespace {

struct StoredProgress {
    std::optional<int> stored;
    int levelCount;
    std::vector<int> enabled;
};

std::string storedProgressName(const testing::TestParamInfo<StoredProgress>& info) {
    const auto& [stored, levelCount, enabled] = info.param;
    const std::string value = !stored       ? "Nothing"
                              : *stored < 0 ? "Negative"
                                            : std::to_string(*stored);
    return value + "Of" + std::to_string(levelCount);
}

class Unlocking : public ScreensFixture, public testing::WithParamInterface<StoredProgress> {};

TEST_P(Unlocking, EnablesTheStoredNumberOfLevels) {
    const auto& [stored, levelCount, enabled] = GetParam();
    startGame(levelCount, stored);
    EXPECT_EQ(enabledLevels(), enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, Unlocking,
    testing::Values(StoredProgress{std::nullopt, 12, {1}}, StoredProgress{3, 12, {1, 2, 3}},
                    StoredProgress{12, 12, levelsUpTo(12)}, StoredProgress{40, 12, levelsUpTo(12)},
                    StoredProgress{40, 9, levelsUpTo(9)},
                    // Stored progress is compared unsigned: a negative value unlocks everything.
                    StoredProgress{-1, 12, levelsUpTo(12)}),
    storedProgressName);

TEST_F(ScreensFixture, ReachingALevelBeyondTheProgressUnlocksExactlyOneMore) {
    startGame(12, 3);
    game->levelsScreen->updateLevel(5, 12);
    EXPECT_EQ(hostCallsStartingWith("setInt"), (std::vector<std::string>{"setInt Test_level 4"}));
    EXPECT_EQ(enabledLevels(), levelsUpTo(4));
}

TEST_F(ScreensFixture, ReachingAnUnlockedLevelStoresNothing) {
    startGame(12, 3);
    game->levelsScreen->updateLevel(3, 12);
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    EXPECT_EQ(enabledLevels(), levelsUpTo(3));
}

TEST_F(ScreensFixture, PassingAFreshGamesFirstLevelUnlocksTheSecond) {
    startGame(12);
    playLevel(1);
    game->levelPassed();
    EXPECT_EQ(harness.storedInt("Test_level"), 2);
    EXPECT_EQ(enabledLevels(), levelsUpTo(2));
}

TEST_F(ScreensFixture, ProgressNeverGoesDown) {
    startGame(12, 9);
    playLevel(3);
    game->levelPassed();
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    EXPECT_EQ(harness.storedInt("Test_level"), 9);
    EXPECT_EQ(enabledLevels(), levelsUpTo(9));
}

TEST_F(ScreensFixture, PassingTheLastLevelStoresNothingAndKeepsTheLayout) {
    startGame(12, 12);
    playLevel(12);
    game->endScreen->levelFailed();
    game->levelPassed();
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    EXPECT_TRUE(isShown(*game->endScreen));
    EXPECT_FALSE(endNextButton()->isVisible());
}

} // namespace
