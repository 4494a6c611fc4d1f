#pragma once

// The Mars game's fixed tables: what each of the twelve levels is made of and where the
// martians of each world come up. Plain constants, read by the game, the asset generator (the
// holes of the landscapes, the worlds on the level buttons) and the tests.

#include <array>
#include <cstddef>
#include <span>

namespace mars {

inline constexpr int LEVEL_COUNT = 12;
inline constexpr int WORLD_COUNT = 3;
// The most slots a wave of the table has.
inline constexpr int MAX_SLOTS = 7;

// A wave: its slots in time order; the number in a slot is how many cycles start and end
// together at that slot's times.
struct Wave {
    int slotCount = 0;
    std::array<int, MAX_SLOTS> slots{};

    [[nodiscard]] constexpr int cycleCount() const {
        int count = 0;
        for (int i = 0; i < slotCount; ++i) {
            count += slots[static_cast<std::size_t>(i)];
        }
        return count;
    }
};

// One row of the level table. Times are in seconds.
struct LevelRow {
    int world;
    // Good martians to tap to pass the level.
    int target;
    // Every pinkEvery-th appearance shows a pink martian.
    int pinkEvery;
    // Over how long a wave's martians come up, and then go down.
    float rise;
    float fall;
    Wave wave1;
    Wave wave2;
    int cyclesPerPeriod;
    // 2 * rise + 2 * fall.
    float period;
};

// clang-format off
inline constexpr std::array<LevelRow, LEVEL_COUNT> LEVELS{{
    //  world target pink  rise  fall  wave 1 slots                     wave 2 slots                     cycles period
    {1, 20, 6, 4.0F, 3.0F, {3, {1, 1, 1}},                {3, {1, 1, 1}},                6, 14},
    {2, 21, 6, 4.0F, 3.0F, {4, {1, 1, 1, 1}},             {4, {1, 1, 1, 1}},             8, 14},
    {3, 22, 5, 4.0F, 3.0F, {5, {1, 1, 1, 1, 1}},          {5, {1, 1, 1, 1, 1}},          10, 14},
    {2, 23, 5, 4.0F, 3.0F, {3, {2, 2, 1}},                {3, {2, 2, 1}},                10, 14},
    {1, 24, 3, 3.5F, 3.0F, {3, {2, 2, 2}},                {3, {2, 2, 2}},                12, 13},
    {3, 25, 3, 3.5F, 3.0F, {6, {1, 1, 1, 1, 1, 1}},       {3, {2, 3, 2}},                13, 13},
    {3, 26, 3, 3.5F, 3.0F, {7, {1, 1, 1, 1, 1, 1, 1}},    {7, {1, 1, 1, 1, 1, 1, 1}},    14, 13},
    {2, 27, 3, 3.5F, 3.0F, {7, {1, 1, 1, 1, 1, 1, 1}},    {3, {3, 2, 2}},                14, 13},
    {1, 28, 3, 3.0F, 3.0F, {3, {2, 2, 2}},                {3, {3, 1, 3}},                13, 12},
    {2, 29, 3, 3.0F, 3.0F, {5, {2, 2, 1, 1, 1}},          {7, {1, 1, 1, 1, 1, 1, 1}},    14, 12},
    {3, 30, 3, 3.0F, 3.0F, {4, {2, 2, 2, 2}},             {3, {4, 2, 4}},                18, 12},
    {1, 31, 3, 3.0F, 3.0F, {5, {2, 2, 1, 1, 2}},          {6, {1, 1, 1, 2, 2, 2}},       17, 12},
}};
// clang-format on

// The row of level 1..LEVEL_COUNT.
[[nodiscard]] constexpr const LevelRow& levelRow(int level) {
    return LEVELS.at(static_cast<std::size_t>(level - 1));
}

// The table's own sums hold, so that a mistyped slot cannot slip in.
constexpr bool tableIsConsistent() {
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        const LevelRow& row = levelRow(level);
        if (row.target != level + 19 || row.world < 1 || row.world > WORLD_COUNT ||
            row.wave1.slotCount < 3 || row.wave2.slotCount < 3 ||
            row.wave1.cycleCount() + row.wave2.cycleCount() != row.cyclesPerPeriod ||
            2 * row.rise + 2 * row.fall != row.period) {
            return false;
        }
    }
    return true;
}
static_assert(tableIsConsistent());

// A martian position as the landscape tables give it: half of (x, y) is a point of a
// 768-high picture space with y downwards, placed at ((x / 2) * 1.25 * sx, (768 - y / 2) * sy)
// as the top-left corner of the position's two martians.
struct TablePoint {
    int x;
    int y;
};

inline constexpr std::array<TablePoint, 19> WORLD1_POSITIONS{{
    {139, 1194}, {1293, 1230}, {1804, 1103}, {1510, 976}, {1142, 1006}, {1074, 1008}, {606, 884},
    {28, 1030},  {324, 654},   {570, 806},   {1332, 638}, {1606, 824},  {1848, 596},  {1136, 396},
    {776, 582},  {424, 306},   {272, 434},   {210, 214},  {52, 28},
}};
inline constexpr std::array<TablePoint, 20> WORLD2_POSITIONS{{
    {386, 1192}, {1432, 1188}, {1022, 1094}, {608, 1066}, {254, 1028}, {-22, 1068}, {36, 821},
    {344, 758},  {572, 676},   {714, 785},   {854, 902},  {1010, 802}, {1240, 925}, {1404, 780},
    {1640, 898}, {1826, 954},  {1680, 230},  {1141, 211}, {208, 530},  {22, 660},
}};
inline constexpr std::array<TablePoint, 20> WORLD3_POSITIONS{{
    {150, 422},  {131, 644},  {190, 856},  {212, 1068}, {381, 748},   {363, 1069}, {520, 908},
    {542, 1019}, {722, 900},  {795, 558},  {971, 735},  {1055, 1077}, {1234, 872}, {1266, 1030},
    {1522, 846}, {1534, 670}, {1568, 501}, {1322, 512}, {1844, 242},  {1439, 298},
}};

// The martian positions of world 1..WORLD_COUNT.
[[nodiscard]] constexpr std::span<const TablePoint> worldPositions(int world) {
    switch (world) {
    case 1:
        return WORLD1_POSITIONS;
    case 2:
        return WORLD2_POSITIONS;
    default:
        return WORLD3_POSITIONS;
    }
}

// A martian's position in design units (the top-left corner on the 1280 by 800 screen).
struct DesignPoint {
    float x;
    float y;
};
[[nodiscard]] constexpr DesignPoint designPosition(TablePoint point) {
    return {static_cast<float>(point.x) / 2 * 1.25F, 768 - static_cast<float>(point.y) / 2};
}

} // namespace mars
