#pragma once

#include "platform/base/Geometry.h"

#include <span>
#include <string>
#include <vector>

// The three worlds of the Mars game: their atlases, landscape pictures and scenery strips.
namespace mars {

// Which scenery field of the game a landscape picture fills.
enum class SceneryRole { None, Planet1, Planet2, Stars, Ship, Hero };

// How a landscape picture is scaled: uniformly by the smaller window factor; "wide" (1.25 sx
// by sy); "plain" (sx by sy); or as the world-1 ship (1.25 sx by 1.04 sy).
enum class SceneryScale { Min, Wide, Plain, Ship };

// One picture of a landscape. Its anchor is (0, 1): the position is its top-left corner. x
// is design units times sx, or window points where `xInPoints`; y is design units times sy,
// or the window height minus `y` window points where `yBelowTop`. A name in the "mars/"
// folder is a picture file, any other a sprite frame.
struct LandscapePiece {
    const char* picture;
    SceneryRole role;
    SceneryScale scale;
    float x;
    float y;
    int z;
    bool xInPoints = false;
    bool yBelowTop = false;
};

// What a world's scenery animations and winning sequence use.
struct WorldScenery {
    // Atlases, in loading order.
    std::vector<std::string> atlases;
    std::vector<LandscapePiece> landscape;
    // Strip prefixes (frame n is prefix + n in four digits + ".png").
    const char* heroPrefix;
    int heroIdleLast;
    int heroJumpFirst;
    int heroJumpLast;
    const char* shipPrefix;
    int shipLastFrame;
    const char* starsPrefix;
    int starsLast;
    // The floating planets' travel (window points) and time per way; 0 where none float.
    float planet1Rise;
    float planet1Time;
    float planet2Rise;
    float planet2Time;
    // Where the flying helmet heads, in design units.
    engine::Vec2 helmetTarget;
};

// The world 1..3.
[[nodiscard]] const WorldScenery& worldScenery(int world);

// The atlas of the counters, the touch ring and the helmet, loaded for the life of the scene.
inline constexpr const char* COMMON_ATLAS = "mars/mars_gfx.plist";
// The backdrop behind every world and behind the intro and level selection.
inline constexpr const char* BACKDROP_PICTURE = "mars/27_BG.jpg";

} // namespace mars
