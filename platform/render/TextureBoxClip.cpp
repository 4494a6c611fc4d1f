#include "platform/render/TextureBoxClip.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// A polygon held in place, not on the heap: a picture with margins has each of its triangles
// clipped in every frame. Clipping keeps at most two vertices per edge (one in exact
// arithmetic, but rounding may bend a nearly straight run of vertices across the clipping
// line), so each step doubles the capacity.
template <std::size_t Capacity> class Polygon {
  public:
    void push_back(const Vertex& vertex) { vertices_[size_++] = vertex; }
    [[nodiscard]] std::size_t size() const { return size_; }
    const Vertex& operator[](std::size_t i) const { return vertices_[i]; }

  private:
    std::array<Vertex, Capacity> vertices_;
    std::size_t size_ = 0;
};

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
template <std::size_t Capacity, class Distance>
Polygon<2 * Capacity> keepInside(const Polygon<Capacity>& polygon, Distance distance) {
    Polygon<2 * Capacity> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float d0 = distance(from.texCoord);
        const float d1 = distance(to.texCoord);
        if (d0 >= 0) {
            kept.push_back(from);
        }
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
    Polygon<3> triangle;
    triangle.push_back(a);
    triangle.push_back(b);
    triangle.push_back(c);
    const auto clippedLeft = keepInside(triangle, [&box](Vec2 uv) { return uv.x - box.left; });
    const auto clippedRight = keepInside(clippedLeft, [&box](Vec2 uv) { return box.right - uv.x; });
    const auto clippedTop = keepInside(clippedRight, [&box](Vec2 uv) { return uv.y - box.top; });
    const auto polygon = keepInside(clippedTop, [&box](Vec2 uv) { return box.bottom - uv.y; });
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        out.insert(out.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
}

} // namespace engine
