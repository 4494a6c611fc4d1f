/*
 * Undoes affine transforms and finds the upright box around a transformed rectangle.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to zero has no inverse: no window point lies in its space, and NaN
        // coordinates fail every containment test.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const float inv = 1.0f / determinant;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // The new offset is the old one sent through the inverted matrix and negated. Scale 2 with tx
    // 10 takes 2 to 14; ia 0.5 with offset -5 takes 14 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Transform::applyToRect(const Rect& rect) const {
    // Rotation or mirroring can make any corner the extreme. A quarter turn takes a 4 by 2 box at
    // the origin to x -2..0, y 0..4.
    const Vec2 corners[] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                            apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

} // namespace engine
