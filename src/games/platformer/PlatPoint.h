#pragma once

#include <cmath>

namespace platformer {

// A point of the platformer: in layer coordinates (origin bottom-left, y up, in window points)
// unless a name says map. (-1, -1) is the queries' answer for "no point".
struct PlatPoint {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(PlatPoint, PlatPoint) = default;
};

inline constexpr PlatPoint NO_POINT{-1, -1};

// Straight distance in single precision, the precision every measure of the network uses.
[[nodiscard]] inline float distanceBetween(PlatPoint a, PlatPoint b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace platformer
