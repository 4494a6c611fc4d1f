/*
 * Looks up the first and last level of each group of three and compares world and coin count, then
 * checks that the numbers just outside the range give no level.
 */
#include "games/platformer/PlatLevels.h"

#include <gtest/gtest.h>

namespace platformer {
namespace {

TEST(PlatLevelsTest, threeLevelsShareEachWorld) {
    struct Case {
        int level;
        int world;
        int coinCount;
    };
    const Case cases[] = {{1, 1, 15}, {3, 1, 28}, {4, 2, 14}, {6, 2, 17}, {7, 3, 18}, {9, 3, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::optional<PlatLevel> level = platLevel(c.level);
        // Stops here on an empty optional, which must not be dereferenced below.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->world, c.world);
        EXPECT_EQ(level->coinCount, c.coinCount);
    }
    EXPECT_FALSE(platLevel(0));
    EXPECT_FALSE(platLevel(NUMBER_OF_LEVELS + 1));
}

} // namespace
} // namespace platformer
