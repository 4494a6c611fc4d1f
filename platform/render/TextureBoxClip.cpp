/*
 * Cuts a textured triangle down to a box of texture coordinates. The triangle passes through four
 * clips, one for each side of the box, and each takes the polygon the last one left. What remains
 * is convex and goes out as a fan of triangles.
 */
#include "platform/render/TextureBoxClip.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// At most three vertices plus one per clipping edge.
using Polygon = std::vector<Vertex>;

// Works in float because the difference can be negative: from 200 to 100 at t 0.25 gives 175.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

Vertex between(const Vertex& from, const Vertex& to, float t) {
    return {from.position + (to.position - from.position) * t,
            from.texCoord + (to.texCoord - from.texCoord) * t,
            {mix(from.color.r, to.color.r, t), mix(from.color.g, to.color.g, t),
             mix(from.color.b, to.color.b, t), mix(from.color.a, to.color.a, t)}};
}

// Keeps the part of `polygon` where `distance` (linear in the texture coordinates) is >= 0.
template <class Distance> Polygon keepInside(const Polygon& polygon, Distance distance) {
    Polygon kept;
    // The modulo closes the outline from the last vertex to the first; an empty polygon never
    // enters the loop, so nothing is divided by zero.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float d0 = distance(from.texCoord);
        const float d1 = distance(to.texCoord);
        if (d0 >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the side only when one end is inside, so d0 - d1 cannot be zero here.
        // With left 0.25 and an edge from u 0 to u 1, d0 is -0.25 and d1 is 0.75, so the cut lies
        // at t 0.25.
        if ((d0 >= 0) != (d1 >= 0)) {
            kept.push_back(between(from, to, d0 / (d0 - d1)));
        }
    }
    return kept;
}

} // namespace

void appendClippedToTexBox(const Vertex& a, const Vertex& b, const Vertex& c, const TexBox& box,
                           std::vector<Vertex>& out) {
    const auto inside = [&box](const Vertex& v) {
        return v.texCoord.x >= box.left && v.texCoord.x <= box.right && v.texCoord.y >= box.top &&
               v.texCoord.y <= box.bottom;
    };
    if (inside(a) && inside(b) && inside(c)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    Polygon polygon{a, b, c};
    polygon = keepInside(polygon, [&box](Vec2 uv) { return uv.x - box.left; });
    polygon = keepInside(polygon, [&box](Vec2 uv) { return box.right - uv.x; });
    polygon = keepInside(polygon, [&box](Vec2 uv) { return uv.y - box.top; });
    polygon = keepInside(polygon, [&box](Vec2 uv) { return box.bottom - uv.y; });
    // Five vertices give three triangles; fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

} // namespace engine
