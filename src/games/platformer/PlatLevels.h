#pragma once

#include <optional>

namespace platformer {

inline constexpr int NUMBER_OF_LEVELS = 9;

// What a level takes from its number: levels 1 to 3 play on world 1, 4 to 6 on world 2 and 7 to 9
// on world 3; the three levels of a world differ in their pictures, coins, friends and monsters.
struct PlatLevel {
    int world;
    int coinCount;
};

// The world and coin count of `level` (1 to NUMBER_OF_LEVELS); nothing for any other number, so
// that a level built from a bad number keeps the world it had.
[[nodiscard]] std::optional<PlatLevel> platLevel(int level);

} // namespace platformer
