/*
 * Serves the monsters, coins and friends of a level from constant tables, and tells how each
 * monster family animates. Every level has its own monster and coin arrays, gathered in level
 * order by two arrays of spans, while the friends share one two-dimensional table. The three table
 * accessors turn the 1-based level into an index through one asserting helper and return views of
 * static storage, so callers own nothing and the views stay valid for the whole run. The animation
 * lookup does not use that helper; it only compares the level with the last one.
 */
#include "games/platformer/PlatPlacements.h"

#include "games/platformer/PlatLevels.h"

#include <array>
#include <cassert>

namespace platformer {

namespace {

using F = PlatMonsterFamily;
// Fills both end coordinates of a monster without a patrol. In the tables below the Violet and
// Blue entries have a real far end, and the entries of the other families use this value.
constexpr float STAYS = -1;

// clang-format off
constexpr PlatMonsterPlacement LEVEL1_MONSTERS[] = {
    {F::Violet, 516, 440, 803, 440, 1, 1},
    {F::OrangeDino, 615, 150, STAYS, STAYS, -1, 6},
};
constexpr PlatMonsterPlacement LEVEL2_MONSTERS[] = {
    {F::Violet, 510.64f, 673.92f, 791.44f, 673.92f, 1, 1},
    {F::Violet, 403.52f, 443.04f, 685.36f, 443.04f, 1, 1.5f},
    {F::OrangeDino, 435.76f, 495.04f, STAYS, STAYS, -1, 5},
    {F::OrangeDino, 374.40f, 151.84f, STAYS, STAYS, 1, 5.5f},
};
// The Blue entry from (400, 398) to (702, 277) is the one patrol in these tables whose ends differ
// in b; the others change only a.
constexpr PlatMonsterPlacement LEVEL3_MONSTERS[] = {
    {F::Violet, 572, 214, 912, 214, 1, 1},
    {F::OrangeDino, 350, 492, STAYS, STAYS, -1, 5.5f},
    {F::OrangeDino, 728, 492, STAYS, STAYS, 1, 5},
    {F::Blue, 400, 398, 702, 277, 1, 1.5f},
    {F::Blue, 120, 285, 600, 285, 1, 2},
};
constexpr PlatMonsterPlacement LEVEL4_MONSTERS[] = {
    {F::Blue, 325, 629, 562, 629, 1, 1},
    {F::Blue, 343, 397, 627, 397, 1, 1.5f},
    {F::Blue, 700, 283, 928, 283, 1, 2},
    {F::OrangeDino, 272, 494, STAYS, STAYS, -1, 5},
    {F::OrangeDino, 121, 152, STAYS, STAYS, 1, 5.5f},
};
constexpr PlatMonsterPlacement LEVEL5_MONSTERS[] = {
    {F::Violet, 387, 674, 630, 674, 1, 1},
    {F::Violet, 180, 556, 430, 556, 1, 1.5f},
    {F::OrangeDino, 420, 268, STAYS, STAYS, -1, 5},
    {F::OrangeDino, 800, 149, STAYS, STAYS, 1, 5},
    {F::Blue, 440, 399, 760, 399, 1, 2.5f},
};
constexpr PlatMonsterPlacement LEVEL6_MONSTERS[] = {
    {F::Violet, 330, 557, 640, 557, 1, 1.5f},
    {F::Violet, 370, 443, 670, 443, 1, 1},
    {F::OrangeDino, 610, 268, STAYS, STAYS, 1, 5},
    {F::Bird, 940, 713, STAYS, STAYS, 1, 6},
    {F::Bird, 941, 251, STAYS, STAYS, -1, 5.5f},
};
constexpr PlatMonsterPlacement LEVEL7_MONSTERS[] = {
    {F::Violet, 265, 674, 560, 674, 1, 1.5f},
    {F::Violet, 375, 557, 600, 557, 1, 1},
    {F::OrangeDino, 305, 380, STAYS, STAYS, -1, 5},
    {F::OrangeDino, 30, 151, STAYS, STAYS, 1, 6},
    {F::Bird, 400, 370, STAYS, STAYS, -1, 5.5f},
    {F::SittingDino, 876, 524, STAYS, STAYS, 1, 6.5f},
};
constexpr PlatMonsterPlacement LEVEL8_MONSTERS[] = {
    {F::Violet, 135, 442, 455, 442, 1, 1},
    {F::SittingDino, 876, 525, STAYS, STAYS, 1, 5},
    {F::Bird, 940, 713, STAYS, STAYS, 1, 5.5f},
    {F::OrangeDino, 30, 151, STAYS, STAYS, 1, 6.5f},
    {F::Crocodile, 396, 626, STAYS, STAYS, 1, 7},
    {F::Crocodile, 710, 163, STAYS, STAYS, 1, 7.5f},
};
// The last level also alters how families run: platMonsterKind gives the Violet here 4 cycles and
// starts the Blue at frame 19, so changes to those runs belong there and not in this table.
constexpr PlatMonsterPlacement LEVEL9_MONSTERS[] = {
    {F::Crocodile, 405, 625, STAYS, STAYS, 1, 7.5f},
    {F::SittingDino, 876, 525, STAYS, STAYS, 1, 5.5f},
    {F::Violet, 105, 214, 455, 214, 1, 1},
    {F::Bird, 958, 368, STAYS, STAYS, -1, 6},
    {F::OrangeDino, 885, 613, STAYS, STAYS, -1, 6.5f},
    {F::Blue, 145, 400, 470, 400, 1, 3},
};

// Five rows of three coins, each row at one y with steps of 44 and then 43 units, as in 345, 389,
// 432. The array's length is what platCoins reports, here 15.
constexpr PlatMapPoint LEVEL1_COINS[] = {
    {345, 211}, {389, 211}, {432, 211}, {795, 211}, {839, 211}, {882, 211}, {621, 320}, {665, 320},
    {708, 320}, {127, 431}, {171, 431}, {214, 431}, {700, 650}, {744, 650}, {787, 650},
};
constexpr PlatMapPoint LEVEL2_COINS[] = {
    {345, 211}, {389, 211}, {432, 211}, {30, 322}, {74, 322}, {627, 322}, {671, 322}, {714, 322},
    {226, 429}, {269, 429}, {686, 429}, {730, 429}, {773, 429}, {318, 531}, {362, 531}, {405, 531},
    {733, 531}, {776, 531}, {59, 654}, {103, 654}, {146, 654}, {749, 654}, {793, 654}, {836, 654},
};
constexpr PlatMapPoint LEVEL3_COINS[] = {
    {371, 211}, {415, 211}, {458, 211}, {708, 211}, {752, 211}, {795, 211}, {26, 322}, {71, 322},
    {114, 322}, {533, 322}, {577, 322}, {620, 322}, {146, 429}, {190, 429}, {233, 429}, {106, 531},
    {150, 531}, {193, 531}, {610, 531}, {654, 531}, {697, 531}, {570, 654}, {614, 654}, {657, 654},
    {698, 654}, {742, 654}, {785, 654}, {829, 654},
};
constexpr PlatMapPoint LEVEL4_COINS[] = {
    {800, 203}, {844, 203}, {887, 203}, {526, 317}, {570, 317}, {613, 317}, {930, 317},
    {974, 317}, {516, 535}, {560, 535}, {361, 646}, {405, 646}, {448, 646}, {492, 646},
};
constexpr PlatMapPoint LEVEL5_COINS[] = {
    {272, 200}, {316, 200}, {779, 200}, {823, 200}, {866, 200}, {557, 313}, {601, 313},
    {777, 313}, {821, 313}, {117, 430}, {161, 430}, {814, 540}, {858, 540}, {901, 540},
    {377, 648}, {421, 648}, {464, 648}, {513, 648}, {901, 648},
};
constexpr PlatMapPoint LEVEL6_COINS[] = {
    {365, 206}, {409, 206}, {452, 206}, {833, 206}, {877, 206}, {946, 320}, {188, 424}, {232, 424},
    {275, 424}, {103, 646}, {373, 646}, {417, 646}, {460, 646}, {503, 646}, {547, 646}, {811, 646},
    {855, 646},
};
constexpr PlatMapPoint LEVEL7_COINS[] = {
    {810, 205}, {854, 205}, {897, 205}, {84, 321}, {128, 321}, {261, 321}, {584, 434}, {761, 434},
    {804, 434}, {431, 544}, {475, 544}, {916, 544}, {960, 544}, {268, 649}, {312, 649}, {468, 649},
    {512, 649}, {555, 649},
};
constexpr PlatMapPoint LEVEL8_COINS[] = {
    {809, 214}, {853, 214}, {896, 214}, {255, 319}, {299, 319}, {342, 319}, {529, 319},
    {573, 319}, {616, 319}, {665, 319}, {970, 319}, {117, 423}, {161, 423}, {232, 529},
    {276, 529}, {876, 529}, {920, 529}, {492, 654}, {536, 654}, {579, 654},
};
// Spacing is uneven, 36, 30 and 34 units in the first row, so these places cannot be rebuilt from
// a first coin and a fixed step.
constexpr PlatMapPoint LEVEL9_COINS[] = {
    {258, 210}, {294, 210}, {324, 210}, {358, 210}, {100, 321}, {136, 321}, {643, 321},
    {963, 321}, {601, 432}, {637, 432}, {868, 432}, {757, 538}, {262, 656}, {298, 656},
    {329, 656}, {597, 656}, {867, 656}, {903, 656}, {934, 656},
};

// Row 0 is level 1. A row or entry left out would still compile and be filled with zeros, putting
// a friend at (0, 0), whereas one too many is a compile error.
constexpr PlatFriendPlace FRIENDS[NUMBER_OF_LEVELS][FRIENDS_PER_LEVEL] = {
    {{374, 290, 1}, {547, 500, 1}, {309, 613, 1}, {905, 498, 1}},
    {{102, 400, 1}, {570, 598, 1}, {907, 392, 1}, {804, 168, 1}},
    {{910, 400, 1}, {346, 613, 1}, {240, 169, 1}, {664, 391, 1}},
    {{147, 508, 1}, {90, 282, 1}, {169, 392, 1}, {791, 612, 1}},
    {{154, 507, 1}, {217, 392, 1}, {601, 499, 1}, {905, 168, 1}},
    {{765, 400, 1}, {457, 500, 1}, {81, 169, 1}, {86, 391, 1}},
    {{120, 400, 1}, {231, 500, 1}, {830, 613, 1}, {905, 281, 1}},
    {{587, 400, 1}, {293, 613, 1}, {284, 169, 1}, {381, 498, 1}},
    {{533, 290, 1}, {410, 500, 1}, {803, 169, 1}, {222, 498, 1}},
};
// clang-format on

constexpr std::array<std::span<const PlatMonsterPlacement>, NUMBER_OF_LEVELS> MONSTERS = {
    LEVEL1_MONSTERS, LEVEL2_MONSTERS, LEVEL3_MONSTERS, LEVEL4_MONSTERS, LEVEL5_MONSTERS,
    LEVEL6_MONSTERS, LEVEL7_MONSTERS, LEVEL8_MONSTERS, LEVEL9_MONSTERS,
};
// As in MONSTERS, the position is the level minus 1 and each span takes its length from its array.
// A forgotten last entry would compile as an empty span, leaving that level without coins.
constexpr std::array<std::span<const PlatMapPoint>, NUMBER_OF_LEVELS> COINS = {
    LEVEL1_COINS, LEVEL2_COINS, LEVEL3_COINS, LEVEL4_COINS, LEVEL5_COINS,
    LEVEL6_COINS, LEVEL7_COINS, LEVEL8_COINS, LEVEL9_COINS,
};

// Maps level 1 to index 0 and level 9 to index 8. The assert is gone when NDEBUG is defined, so
// callers must keep to the range themselves.
int levelIndex(int level) {
    assert(level >= 1 && level <= NUMBER_OF_LEVELS && "levels are 1 to NUMBER_OF_LEVELS");
    return level - 1;
}

} // namespace

PlatMonsterKind platMonsterKind(PlatMonsterFamily family, int level) {
    const bool lastLevel = level == NUMBER_OF_LEVELS;
    switch (family) {
    case F::Violet:
        // Start frames are 1 to 4, move frames 5 to 12 and end frames 13 to 27.
        return {"new_violet", 0, 1, 4, 12, 27, lastLevel ? 4 : 2};
    case F::Blue:
        // The run ends at frame 34 either way: 25 frames when it starts at 10, 16 when it starts
        // at 19.
        return {"new_blue", 0, lastLevel ? 19 : 10, 34, -1, -1, 2};
    case F::OrangeDino:
        return {"27_orange_dino_anim", 1, 1, 83, -1, -1, -1};
    case F::Bird:
        return {"26_bird_anim", 4, 1, 68, -1, -1, -1};
    case F::Crocodile:
        return {"28_crokodile_anim", 0, 1, 30, -1, -1, -1};
    case F::SittingDino:
        return {"24_sitting_dino_anim", 2, 1, 56, -1, -1, -1};
    }
    // Reached only by a value that is none of the enumerators. Having no default case lets
    // compilers warn when a new family is not handled above.
    return {"new_violet", 0, 1, 4, 12, 27, 2};
}

std::span<const PlatMonsterPlacement> platMonsters(int level) {
    return MONSTERS[levelIndex(level)];
}

std::span<const PlatMapPoint> platCoins(int level) {
    return COINS[levelIndex(level)];
}

// The count is part of the return type, so a change of FRIENDS_PER_LEVEL reaches callers at
// compile time.
std::span<const PlatFriendPlace, FRIENDS_PER_LEVEL> platFriends(int level) {
    return std::span<const PlatFriendPlace, FRIENDS_PER_LEVEL>(FRIENDS[levelIndex(level)]);
}

} // namespace platformer
