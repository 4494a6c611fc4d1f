/*
 * Builds the three fixed scenery tables and hands them out by world number. Each builder starts
 * from a zeroed struct and fills in what its world needs, so whatever it leaves out reads as 0.
 * The landscape table places the first picture of each animated strip, and the prefix and frame
 * numbers below it name the rest, so the two have to be changed together. All tables are built on
 * the first lookup and are read-only from then on.
 */
#include "games/mars/MarsWorlds.h"

#include <array>

namespace mars {

namespace {

using R = SceneryRole;
using S = SceneryScale;

WorldScenery makeWorld1() {
    // The empty braces matter: the numbers and prefixes in WorldScenery have no defaults of their
    // own, so without them a skipped field would hold garbage.
    WorldScenery world{};
    world.atlases = {"mars/mars1.plist", "mars/mars2.plist",     "mars/mars3.plist",
                     "mars/mars4.plist", "mars/martians1.plist", "mars/martians2.plist"};
    // The two trailing flags are easy to mix up. The first planet passes false and true, so its x
    // is 422 design units times sx, while its y is the window height minus 4 points. The cave
    // picture passes only the first flag, so its x is 1 window point at every window size.
    world.landscape = {
        {"mars/26_planets.png", R::Planet1, S::Min, 422, 4, -1, false, true},
        {"mars/26_planets2.png", R::Planet2, S::Min, 192, 762, -1},
        {"25_stars0001.png", R::Stars, S::Min, 0, 773, -1},
        {"24_plant.png", R::None, S::Min, 910, 426, -1},
        {"22_FG_left_volcanoes2.png", R::None, S::Wide, 211, 465.5F, -1},
        {"20_BG_left_volcanoe_cave.png", R::None, S::Wide, 1, 243, -1, true},
        {"18_FG_left_volcanoes.png", R::None, S::Wide, -3.5F, 722, -1, true},
        {"16_FG_stone.png", R::None, S::Wide, -3.5F, 154, -1},
        {"14_FG_left_volcanoes3.png", R::None, S::Wide, 1057, 577, -1},
        {"13_FG_right_volcanoes2.png", R::None, S::Wide, 1093.75F, 344.5F, -1},
        {"11_Overlay_FG_right_volcanoes2.png", R::None, S::Wide, 1049, 318, -1},
        {"09_FG_right_volcanoes.png", R::None, S::Wide, 759, 313.5F, -1},
        {"08_vulcan.png", R::None, S::Wide, 1037.5F, 123.5F, -1},
        {"06_overlay vulcan.png", R::None, S::Wide, 1003.75F, 84, -1},
        {"04_ship0001.png", R::Ship, S::Ship, 165, 622.5F, -1},
        {"02_plant.png", R::None, S::Plain, 683, 291, -1},
        {"01_hopper0001.png", R::Hero, S::Min, 148, 318, 2},
    };
    // With frame 1 this gives "01_hopper0001.png", the Hero picture in the table above; the ship
    // and stars prefixes pair with their entries in the same way.
    world.heroPrefix = "01_hopper";
    world.heroIdleLast = 111;
    // The jump follows straight after the last idle frame in the same strip: 112 to 121 makes ten
    // pictures.
    world.heroJumpFirst = 112;
    world.heroJumpLast = 121;
    world.shipPrefix = "04_ship";
    world.shipLastFrame = 135;
    world.starsPrefix = "25_stars";
    world.starsLast = 128;
    // Planet 1 moves 15 points in a time of 4 and planet 2 moves 10 in a time of 6, so the first
    // is visibly the quicker one.
    world.planet1Rise = 15;
    world.planet1Time = 4;
    world.planet2Rise = 10;
    world.planet2Time = 6;
    world.helmetTarget = {446, 767};
    return world;
}

WorldScenery makeWorld2() {
    // No planet travel is set in this world, so the four values stay 0, which stands for no
    // floating; the table has no Planet1 or Planet2 entry either.
    WorldScenery world{};
    world.atlases = {"mars/mars_w2_1.plist", "mars/mars_w2_2.plist", "mars/martians3.plist",
                     "mars/martians4.plist"};
    world.landscape = {
        {"w2_22_craters_BG.png", R::None, S::Wide, -3.5F, 461, -1, true},
        {"w2_21_planet.png", R::None, S::Min, 654, 775, -1},
        {"w2_20_stars0001.png", R::Stars, S::Min, 0, 773, -1},
        {"w2_19_crater_tree_bg_hole.png", R::None, S::Wide, 984, 488, -1},
        {"w2_17_crater_tree2_bg.png", R::None, S::Wide, 830, 622, -1},
        {"w2_15_crater_tree_bg.png", R::None, S::Wide, 851, 618, -1},
        {"w2_13_craters_bg.png", R::None, S::Wide, 232, 302, -1},
        {"w2_11_craters_bg.png", R::None, S::Wide, 0, 320, -1},
        {"w2_09_craters_bg.png", R::None, S::Wide, 0, 236, -1},
        {"w2_07_craters_bg.png", R::None, S::Wide, 0, 287, -1},
        {"w2_05_crater fg.png", R::None, S::Wide, 0, 117, -1},
        {"w2_04_rock.png", R::None, S::Wide, -22.5F, 552, -1},
        {"w2_03_ship0001.png", R::Ship, S::Plain, -40, 770, -1},
        {"w2_02_hopper0001.png", R::Hero, S::Min, 262, 675, 2},
        {"w2_01_smoke0001.png", R::None, S::Min, -12, 351, -1},
    };
    world.heroPrefix = "w2_02_hopper";
    world.heroIdleLast = 70;
    world.heroJumpFirst = 71;
    world.heroJumpLast = 79;
    world.shipPrefix = "w2_03_ship";
    world.shipLastFrame = 139;
    world.starsPrefix = "w2_20_stars";
    world.starsLast = 128;
    // The negative x puts the goal beyond the left edge of the window.
    world.helmetTarget = {-241, 1045};
    return world;
}

WorldScenery makeWorld3() {
    WorldScenery world{};
    world.atlases = {"mars/mars_w3_1.plist", "mars/mars_w3_2.plist", "mars/mars_w3_3.plist",
                     "mars/martians5.plist", "mars/martians6.plist"};
    // The roles run against the picture numbers here: planet01 fills Planet2 and planet02 fills
    // Planet1. The rise and time values go by role, so planet1Rise moves the planet02 picture.
    // Planet2 is also the one backdrop piece at depth 0 instead of -1.
    world.landscape = {
        {"w3_08_stars0001.png", R::Stars, S::Min, 0, 800, -1},
        {"mars/w3_10_planet01.png", R::Planet2, S::Min, 273, 710, 0},
        {"mars/w3_11_planet02.png", R::Planet1, S::Min, 747, 754, -1},
        {"w3_07_rocks.png", R::None, S::Wide, 0, 618, -1},
        {"w3_04_rocks_left.png", R::None, S::Wide, -24, 433, -1},
        {"03a_new_plant.png", R::None, S::Wide, 437, 291, -1},
        {"w3_03_rocks_right.png", R::None, S::Wide, 1073, 612, -1},
        {"02a_new_plant.png", R::None, S::Wide, 826, 239, -1},
        {"w3_02_ship0001.png", R::Ship, S::Plain, 50, 736, -1},
        {"w3_01_hopper0001.png", R::Hero, S::Min, 839, 356, 2},
    };
    world.heroPrefix = "w3_01_hopper";
    world.heroIdleLast = 70;
    world.heroJumpFirst = 71;
    world.heroJumpLast = 79;
    world.shipPrefix = "w3_02_ship";
    world.shipLastFrame = 142;
    world.starsPrefix = "w3_08_stars";
    world.starsLast = 128;
    // Both planets travel the same 20 points, but the different times, 3.5 and 3, keep them from
    // moving in step.
    world.planet1Rise = 20;
    world.planet1Time = 3.5F;
    world.planet2Rise = 20;
    world.planet2Time = 3;
    world.helmetTarget = {133, 863};
    return world;
}

} // namespace

// Worlds count from 1, so world 1 reads index 0 and world 3 index 2. World 4 makes at() throw
// std::out_of_range, and so does world 0, because -1 turns into a huge unsigned index. The
// returned reference stays valid until the program ends.
const WorldScenery& worldScenery(int world) {
    static const std::array<WorldScenery, 3> worlds{makeWorld1(), makeWorld2(), makeWorld3()};
    return worlds.at(static_cast<std::size_t>(world - 1));
}

} // namespace mars
