#pragma once

// The twelve ice floe levels. Points are in picture space: origin at the top-left corner, y
// growing downwards, laid out for a 1280 by 800 window at (x * 0.588, y * 0.505). The game places
// its floes and fish from these tables and the asset generator draws the intro picture from them,
// so the artwork always matches the play.
namespace ice {

constexpr int LEVEL_COUNT = 12;
constexpr int FLOES_PER_LEVEL = 21;
constexpr int FEEDBACK_STEPS = 4;
constexpr int FISH_JUMP_PLACES = 5;

// Floe types 1 to 3 carry a number and can be tapped; 4 and 5 are plain floes.
constexpr int LAST_NUMBERED_TYPE = 3;
// The type of the entry that ends a level's list.
constexpr int END_OF_LIST = -1;

// One floe of a level, all whole numbers stored as floats: its look (1 to 5), the picture-space
// point of its top-left corner, and +1 or -1 (drawn mirrored).
struct FloeEntry {
    float type;
    float x;
    float y;
    float direction;
};

struct JumpPoint {
    float x;
    float y;
};

// Ends a level shorter than FLOES_PER_LEVEL and fills the places after it.
inline constexpr FloeEntry END_OF_LEVEL{END_OF_LIST, -1, -1, -1};

// Level after level: entry k of level L (L counted from 1) is (L - 1) * FLOES_PER_LEVEL + k. In
// every level the numbered floes come first, in the order they are to be tapped.
// clang-format off
inline constexpr FloeEntry flakes[LEVEL_COUNT * FLOES_PER_LEVEL] = {
    // level 1: 14 floes, 10 numbered
    {1, -36, 538, 1}, {2, -118, 836, 1}, {3, 404, 808, 1}, {3, 414, 508, -1},
    {2, 776, 664, 1}, {1, 766, 930, 1}, {3, 1148, 666, -1}, {1, 870, 390, 1},
    {2, 1358, 411, 1}, {1, 1492, 740, 1}, {4, 164, 706, 1}, {5, 584, 412, 1},
    {4, 1078, 534, 1}, {5, 1574, 585, -1}, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 2: 15 floes, 11 numbered
    {1, 4, 564, 1}, {2, 380, 433, 1}, {3, 792, 420, 1}, {3, 474, 628, -1},
    {2, 276, 842, 1}, {1, 702, 914, 1}, {3, 864, 658, -1}, {1, 1130, 428, 1},
    {2, 1504, 380, 1}, {1, 1524, 619, 1}, {1, 1214, 740, -1}, {4, -130, 907, -1},
    {5, 186, 696, 1}, {5, 1310, 569, 1}, {4, 1458, 905, 1}, END_OF_LEVEL,
    END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 3: 16 floes, 12 numbered
    {1, 328, 444, 1}, {2, 12, 544, 1}, {3, -84, 812, 1}, {3, 334, 844, -1},
    {2, 516, 664, 1}, {1, 760, 415, 1}, {3, 870, 624, -1}, {1, 1132, 430, 1},
    {2, 1504, 379, 1}, {1, 1508, 626, 1}, {1, 1176, 742, -1}, {3, 834, 872, -1},
    {4, 188, 700, 1}, {5, 608, 1001, -1}, {5, 1308, 565, 1}, {4, 1460, 904, 1},
    END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 4: 17 floes, 13 numbered
    {1, 310, 462, 1}, {2, 624, 324, 1}, {3, 1064, 379, 1}, {3, 1396, 452, -1},
    {2, 1524, 712, 1}, {1, 1130, 694, 1}, {3, 726, 512, -1}, {1, 314, 698, 1},
    {2, -84, 640, 1}, {1, 16, 906, 1}, {1, 400, 930, -1}, {3, 650, 749, -1},
    {1, 862, 962, 1}, {4, -296, 877, 1}, {4, 884, 749, 1}, {5, 1264, 273, 1},
    {5, 1548, 977, -1}, END_OF_LEVEL, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 5: 18 floes, 14 numbered
    {1, 190, 474, 1}, {2, 552, 384, 1}, {3, 444, 612, 1}, {3, 50, 672, -1},
    {2, -72, 912, 1}, {1, 302, 890, 1}, {3, 698, 744, -1}, {1, 798, 978, 1},
    {2, 1052, 704, 1}, {1, 822, 514, 1}, {1, 1072, 291, -1}, {3, 1230, 484, -1},
    {1, 1558, 418, 1}, {1, 1420, 734, -1}, {5, -208, 636, 1}, {4, 520, 1001, 1},
    {4, 778, 361, 1}, {5, 1516, 985, -1}, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 6: 19 floes, 15 numbered
    {1, -106, 594, 1}, {2, 14, 840, 1}, {3, 206, 548, 1}, {3, 390, 848, -1},
    {2, 524, 652, 1}, {1, 434, 388, 1}, {3, 738, 436, -1}, {1, 822, 694, 1},
    {2, 836, 948, 1}, {1, 1142, 718, 1}, {1, 1020, 490, -1}, {3, 1182, 275, -1},
    {1, 1542, 360, 1}, {1, 1328, 522, -1}, {1, 1460, 746, -1}, {4, 212, 789, 1},
    {5, 880, 333, -1}, {4, 1546, 629, 1}, {5, 1512, 1013, 1}, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 7: 20 floes, 16 numbered
    {1, 282, 454, 1}, {2, 560, 292, 1}, {3, 616, 516, 1}, {3, 922, 272, -1},
    {2, 964, 532, 1}, {1, 1282, 310, 1}, {3, 1342, 512, -1}, {1, 1526, 770, 1},
    {2, 1112, 732, 1}, {1, 762, 741, 1}, {1, 352, 706, -1}, {3, -18, 580, -1},
    {1, -180, 864, 1}, {1, 124, 862, -1}, {1, 508, 958, 1}, {2, 826, 960, -1},
    {4, -272, 701, 1}, {4, 540, 805, 1}, {5, 1596, 473, -1}, {5, 1512, 1021, 1},
    END_OF_LEVEL,
    // level 8: 20 floes, 17 numbered
    {1, 222, 478, 1}, {2, -120, 528, 1}, {3, 196, 672, 1}, {3, -186, 725, -1},
    {2, 84, 892, 1}, {1, 458, 884, 1}, {3, 770, 900, -1}, {1, 658, 682, 1},
    {2, 532, 443, 1}, {1, 782, 279, 1}, {1, 872, 522, -1}, {3, 1118, 268, -1},
    {1, 1454, 314, 1}, {1, 1500, 550, -1}, {1, 1192, 534, -1}, {2, 1490, 800, -1},
    {3, 1112, 721, 1}, {4, -220, 981, 1}, {5, 444, 672, -1}, {4, 836, 777, 1},
    END_OF_LEVEL,
    // level 9: 18 floes, 18 numbered
    {1, 230, 470, 1}, {2, 496, 320, 1}, {3, 836, 372, 1}, {3, 1126, 492, -1},
    {2, 1128, 275, 1}, {1, 1450, 306, 1}, {3, 1470, 520, -1}, {1, 1522, 774, 1},
    {2, 1200, 752, 1}, {1, 902, 668, 1}, {1, 600, 554, -1}, {3, 282, 660, -1},
    {1, -62, 632, 1}, {1, -190, 864, -1}, {1, 116, 858, -1}, {2, 430, 964, -1},
    {3, 604, 753, 1}, {2, 826, 968, -1}, END_OF_LEVEL, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 10: 19 floes, 19 numbered
    {1, 250, 458, 1}, {2, 532, 296, 1}, {3, 884, 212, 1}, {3, 1250, 312, -1},
    {2, 788, 448, 1}, {1, 494, 542, 1}, {3, 162, 652, -1}, {1, -46, 502, 1},
    {2, -156, 700, 1}, {1, -94, 910, 1}, {1, 225, 896, -1}, {3, 530, 936, -1},
    {1, 526, 753, 1}, {1, 836, 962, -1}, {1, 832, 692, -1}, {2, 1114, 536, -1},
    {3, 1512, 528, 1}, {2, 1522, 836, -1}, {3, 1160, 724, 1}, END_OF_LEVEL,
    END_OF_LEVEL,
    // level 11: 20 floes, 20 numbered
    {1, 294, 478, 1}, {2, 528, 255, 1}, {3, 608, 428, 1}, {3, 438, 644, -1},
    {2, 140, 720, 1}, {1, 10, 530, 1}, {3, -192, 708, -1}, {1, -54, 922, 1},
    {2, 268, 884, 1}, {1, 558, 950, 1}, {1, 720, 765, -1}, {3, 854, 560, -1},
    {1, 1178, 490, 1}, {1, 916, 334, -1}, {1, 1192, 242, -1}, {2, 1510, 316, -1},
    {3, 1520, 524, 1}, {2, 1442, 777, -1}, {3, 1100, 732, 1}, {1, 882, 958, 1},
    END_OF_LEVEL,
    // level 12: 21 floes, 21 numbered
    {1, 185, 505, 1}, {2, -132, 503, 1}, {3, -153, 698, 1}, {3, 0, 891, -1},
    {2, 214, 742, 1}, {1, 388, 923, 1}, {3, 502, 656, -1}, {1, 716, 824, 1},
    {2, 798, 566, 1}, {1, 516, 460, 1}, {1, 315, 289, -1}, {3, 634, 218, -1},
    {1, 900, 356, 1}, {1, 1160, 277, -1}, {1, 1456, 289, -1}, {2, 1482, 522, -1},
    {3, 1546, 814, 1}, {2, 1302, 700, -1}, {3, 1150, 485, 1}, {1, 1004, 740, 1},
    {2, 858, 1001, 1},
};
// clang-format on

// Per level, the numbers of correct taps at which the feedback word and the reward advance; the
// last one is the level's count of numbered floes and passes the level.
inline constexpr int feedbackThresholds[LEVEL_COUNT][FEEDBACK_STEPS] = {
    {3, 6, 8, 10},  {3, 6, 9, 11},   {3, 6, 9, 12},   {3, 6, 10, 13},
    {3, 7, 10, 14}, {4, 8, 12, 15},  {4, 8, 12, 16},  {4, 8, 13, 17},
    {4, 8, 13, 18}, {5, 10, 15, 19}, {5, 10, 15, 20}, {5, 10, 15, 21},
};

// Where the fish jump out of the water, FISH_JUMP_PLACES per level, level after level: place r
// of level L is entry (L - 1) * FISH_JUMP_PLACES + r. Each is a fish's top-left corner.
// clang-format off
inline constexpr JumpPoint fishJumpPoints[LEVEL_COUNT * FISH_JUMP_PLACES] = {
    {505, 276}, {419, 604}, {1250, 352}, {750, 780}, {25, 719},    // level 1
    {830, 46}, {462, 344}, {1014, 368}, {316, 586}, {730, 726},     // level 2
    {800, 89}, {104, 380}, {980, 349}, {380, 585}, {1216, 555},     // level 3
    {622, 89}, {316, 273}, {806, 331}, {236, 563}, {1124, 563},     // level 4
    {654, 158}, {183, 270}, {795, 292}, {82, 518}, {775, 612},      // level 5
    {548, 102}, {676, 340}, {166, 514}, {490, 616}, {942, 644},     // level 6
    {244, 218}, {1396, 117}, {0, 517}, {764, 607}, {1448, 663},     // level 7
    {732, 104}, {344, 354}, {834, 354}, {290, 520}, {1076, 555},    // level 8
    {540, 56}, {235, 238}, {696, 304}, {626, 606}, {1422, 431},     // level 9
    {522, 98}, {1292, 136}, {86, 344}, {668, 613}, {1466, 714},     // level 10
    {551, 89}, {1068, 155}, {446, 365}, {962, 403}, {708, 567},     // level 11
    {1034, 190}, {22, 400}, {1024, 188}, {12, 667}, {1432, 422},    // level 12
};
// clang-format on

// Entry k of level `level` (1 to LEVEL_COUNT, k from 0 to FLOES_PER_LEVEL - 1).
[[nodiscard]] constexpr const FloeEntry& floeEntry(int level, int k) {
    return flakes[(level - 1) * FLOES_PER_LEVEL + k];
}

} // namespace ice
