/*
 * Looks up a level's world and coin count in a fixed table, where index 0 holds level 1.
 */
#include "games/platformer/PlatLevels.h"

namespace platformer {

namespace {

constexpr PlatLevel levelTable[NUMBER_OF_LEVELS] = {
    {1, 15}, {1, 24}, {1, 28}, {2, 14}, {2, 19}, {2, 17}, {3, 18}, {3, 20}, {3, 19},
};

} // namespace

std::optional<PlatLevel> platLevel(int level) {
    if (level < 1 || level > NUMBER_OF_LEVELS) {
        return std::nullopt;
    }
    return levelTable[level - 1];
}

} // namespace platformer
