// Which levels the stored progress unlocks, and what passing a level stores.
#include "ScreensFixture.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameLevelLayer.h"
#include "screens/ProgressKey.h"

namespace {

struct StoredProgress {
    std::optional<int> stored;
    int levelCount;
    std::vector<int> enabled;
};

// "Nothing", "Minus" and the number, or the stored number.
std::string storedValueName(std::optional<int> stored) {
    return !stored       ? "Nothing"
           : *stored < 0 ? "Minus" + std::to_string(-*stored)
                         : std::to_string(*stored);
}

void PrintTo(const StoredProgress& progress, std::ostream* out) {
    *out << storedValueName(progress.stored) << "Of" << progress.levelCount;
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
                    StoredProgress{12, 12, levelsUpTo(12)}, StoredProgress{9, 9, levelsUpTo(9)},
                    // A number no pass can store is no progress: only the first level opens.
                    StoredProgress{13, 12, {1}}, StoredProgress{40, 9, {1}},
                    StoredProgress{0, 12, {1}}, StoredProgress{-1, 12, {1}},
                    StoredProgress{-5, 12, {1}}),
    testing::PrintToStringParamName());

struct ReachedLevel {
    std::optional<int> stored;
    int level;
    // What updateLevel stores, if anything.
    std::optional<int> storedNow;
    std::vector<int> enabled;
};

void PrintTo(const ReachedLevel& reached, std::ostream* out) {
    *out << storedValueName(reached.stored) << "StoredReaching" << reached.level;
}

class Reaching : public ScreensFixture, public testing::WithParamInterface<ReachedLevel> {};

TEST_P(Reaching, UnlocksAtMostOneLevelBeyondTheStoredProgress) {
    const auto& [stored, level, storedNow, enabled] = GetParam();
    startGame(12, stored);
    game->levelsScreen->updateLevel(level, 12);
    std::vector<std::string> expectedStores;
    if (storedNow) {
        expectedStores.push_back("setInt Test_level " + std::to_string(*storedNow));
    }
    EXPECT_EQ(hostCallsStartingWith("setInt"), expectedStores);
    EXPECT_EQ(enabledLevels(), enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Reaching,
    testing::Values(ReachedLevel{3, 5, 4, levelsUpTo(4)}, ReachedLevel{3, 4, 4, levelsUpTo(4)},
                    ReachedLevel{3, 3, std::nullopt, levelsUpTo(3)},
                    // Read back without a stored value, the progress counts as 0 here.
                    ReachedLevel{std::nullopt, 2, 1, {1}},
                    // A negative number is no progress: the first level is raised over it.
                    ReachedLevel{-1, 5, 1, {1}},
                    // Never a level the game does not have.
                    ReachedLevel{12, 13, std::nullopt, levelsUpTo(12)}),
    testing::PrintToStringParamName());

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

// A stored number outside the game's levels unlocks nothing and says so once; the first pass
// writes over it as over no progress, so a damaged store does not hold the child at level 1.
TEST_F(ScreensFixture, AStoredNumberOutsideTheLevelsUnlocksNothingAndTheFirstPassWritesOverIt) {
    struct Case {
        int stored;
        int storedAfterPassingThree;
        std::vector<int> enabledAfter;
    };
    for (const Case& c :
         {Case{-5, 4, levelsUpTo(4)}, Case{0, 4, levelsUpTo(4)}, Case{50, 4, levelsUpTo(4)}}) {
        SCOPED_TRACE(c.stored);
        startGame(12, c.stored);
        EXPECT_EQ(enabledLevels(), std::vector<int>{1});
        EXPECT_EQ(harness.countLogLines("Test_level: stored " + std::to_string(c.stored) +
                                        " lies outside 1 to 12"),
                  1u);
        // Level 3 played as a level chosen earlier would be.
        openLevelSelection();
        game->onLevelSelect(3);
        game->levelPassed();
        EXPECT_EQ(harness.storedInt("Test_level"), c.storedAfterPassingThree);
        harness.tapNode(*endBackButton());
        EXPECT_EQ(enabledLevels(), c.enabledAfter);
    }
}

// The end screen's own rule holds after the last level too: passing shows next, also when
// the level before was failed and left the failed layout.
TEST_F(ScreensFixture, PassingTheLastLevelAfterAFailedOneStoresNothingAndShowsNext) {
    startGame(12, 12);
    playLevel(12);
    game->levelFailed();
    harness.tapNode(*endAgainButton());
    game->levelPassed();
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    EXPECT_TRUE(isShown(*game->endScreen));
    EXPECT_TRUE(isShown(*endNextButton()));
    EXPECT_EQ(endBackButton()->position(), (engine::Vec2{415, 397}));
    EXPECT_EQ(endAgainButton()->position(), (engine::Vec2{640, 397}));
}

// A game with a delayed end screen stores the progress when the level is won; the back key
// during the delay then leaves the next level open, and the end screen stores nothing again.
TEST_F(ScreensFixture, ProgressStoredAtTheWinSurvivesTheBackKeyAndIsNotStoredTwice) {
    startGame(12);
    playLevel(1);
    game->levelWon();
    EXPECT_EQ(hostCallsStartingWith("setInt"), (std::vector<std::string>{"setInt Test_level 2"}));
    harness.back();
    EXPECT_TRUE(isShown(*game->levelsScreen));
    EXPECT_EQ(enabledLevels(), levelsUpTo(2));

    harness.tapNode(*levelButton(1));
    game->levelWon();
    game->levelPassed();
    EXPECT_TRUE(hostCallsStartingWith("setInt").empty());
    EXPECT_EQ(harness.storedInt("Test_level"), 2);

    // Each level played is stored once: winning level 2 stores again, and the corner back
    // button keeps it as the back key does.
    harness.tapNode(*endNextButton());
    game->levelWon();
    EXPECT_EQ(hostCallsStartingWith("setInt"), (std::vector<std::string>{"setInt Test_level 3"}));
    harness.tapNode(*cornerBackButton());
    EXPECT_TRUE(isShown(*game->levelsScreen));
    EXPECT_EQ(enabledLevels(), levelsUpTo(3));
}

// The layout the end screen was given at set-up is the one passing the last level shows.
TEST_F(ScreensFixture, PassingTheLastLevelFirstShowsThePassedLayout) {
    startGame(12, 12);
    playLevel(12);
    game->levelPassed();
    EXPECT_TRUE(isShown(*endNextButton()));
    EXPECT_EQ(endBackButton()->position(), (engine::Vec2{415, 397}));
    EXPECT_EQ(endNextButton()->position(), (engine::Vec2{865, 397}));
}

struct KeyCase {
    const char* name;
    std::string gameName;
    std::string key;
};

void PrintTo(const KeyCase& key, std::ostream* out) {
    *out << key.name;
}

class ProgressKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(ProgressKeys, AreTheGameNameWithLevelCutToTheBuffer) {
    const auto& [name, gameName, key] = GetParam();
    NameBuffer buffer;
    makeProgressKey(gameName.c_str(), buffer);
    EXPECT_EQ(std::string(buffer), key);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgressKeys,
    testing::Values(KeyCase{"Dots", "Dots", "Dots_level"},
                    // 122 + 6 characters leave no room for the terminating zero.
                    KeyCase{"OneTooLong", std::string(122, 'g'), std::string(122, 'g') + "_leve"},
                    KeyCase{"FarTooLong", std::string(300, 'g'), std::string(127, 'g')}),
    testing::PrintToStringParamName());

} // namespace
