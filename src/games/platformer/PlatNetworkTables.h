#pragma once

// The platformer's line networks, one per world, as static data. Lines are numbered 0 to 40
// within a world; world w (1 to 3) owns records (w - 1) * LINES_PER_WORLD to
// (w - 1) * LINES_PER_WORLD + 40 of `_nodes`. The level pictures are drawn to match these lines.
namespace platformer {

inline constexpr int WORLD_COUNT = 3;
inline constexpr int LINES_PER_WORLD = 41;
inline constexpr int PIPES_PER_WORLD = 9;
inline constexpr int SLOPES_FALLING_LEFT_PER_WORLD = 1;
inline constexpr int SLOPES_FALLING_RIGHT_PER_WORLD = 3;

// One line in map units (x to the right, y downwards), from its start (x1, y1) to its end
// (x2, y2). The direction matters: a line's start is examined before its end when roads are
// extended, and a junction is reported at an end of the first line asked about. A record whose
// x1 is -1 is empty.
struct PlatLineRecord {
    float x1;
    float y1;
    float x2;
    float y2;
};

extern const PlatLineRecord _nodes[WORLD_COUNT * LINES_PER_WORLD];
// Pipe lines of each world, -1 filling the unused entries.
extern const int _pi[WORLD_COUNT * PIPES_PER_WORLD];
// The slope of each world whose left end is the lower one on screen, or -1.
extern const int _sk[WORLD_COUNT * SLOPES_FALLING_LEFT_PER_WORLD];
// The slopes of each world whose right end is the lower one on screen, -1 filling the rest.
extern const int _sk2[WORLD_COUNT * SLOPES_FALLING_RIGHT_PER_WORLD];

} // namespace platformer
