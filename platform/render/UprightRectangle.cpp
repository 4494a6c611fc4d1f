/*
 * Recognises when two triangles form an axis-aligned rectangle, and which texture point sits at
 * each corner. The bounds test comes first; the textured variant builds on it by sorting the six
 * vertices into four corners. Positions are compared exactly, while texel edges are matched with a
 * small tolerance.
 */
#include "platform/render/UprightRectangle.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<UprightRectangle> uprightRectangleOf(const Vertex* vertices, std::size_t count) {
    if (count != 6) {
        return std::nullopt;
    }
    UprightRectangle bounds{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
                            vertices[0].position.y};
    for (std::size_t i = 1; i < count; ++i) {
        bounds.left = std::min(bounds.left, vertices[i].position.x);
        bounds.right = std::max(bounds.right, vertices[i].position.x);
        bounds.bottom = std::min(bounds.bottom, vertices[i].position.y);
        bounds.top = std::max(bounds.top, vertices[i].position.y);
    }
    // In double precision, where differences and products of the corners' coordinates are
    // exact: a rectangle at a fractional position must not fail on rounding.
    double coveredArea = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = vertices[i].position;
        // Exact comparison works because the bounds are copies of vertex coordinates, not computed
        // values.
        if ((p.x != bounds.left && p.x != bounds.right) ||
            (p.y != bounds.bottom && p.y != bounds.top)) {
            return std::nullopt;
        }
        // Indices 2 and 5 complete a triangle, whose other two vertices are the ones just before.
        if (i % 3 == 2) {
            const Vec2 a = vertices[i - 2].position;
            const Vec2 b = vertices[i - 1].position;
            const double abX = static_cast<double>(b.x) - a.x;
            const double abY = static_cast<double>(b.y) - a.y;
            const double apX = static_cast<double>(p.x) - a.x;
            const double apY = static_cast<double>(p.y) - a.y;
            // Half the cross product is the triangle's area; the absolute value makes the winding
            // irrelevant.
            coveredArea += std::abs(abX * apY - apX * abY) / 2;
        }
    }
    const double area = (static_cast<double>(bounds.right) - bounds.left) *
                        (static_cast<double>(bounds.top) - bounds.bottom);
    // For a 10 x 4 rectangle the halves give 20 + 20 = 40, equal to the bounds' area. Vertices all
    // on one line give an area of 0 and are refused.
    if (area <= 0 || coveredArea != area) {
        return std::nullopt;
    }
    return bounds;
}

bool TexturedRectangle::followsAxes() const {
    return topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
           topRight.x == bottomRight.x && topLeft.x != topRight.x && topLeft.y != bottomLeft.y;
}

std::optional<TexturedRectangle> texturedRectangleOf(const Vertex* vertices, std::size_t count) {
    const auto bounds = uprightRectangleOf(vertices, count);
    if (!bounds) {
        return std::nullopt;
    }
    const Vertex* at[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& vertex = vertices[i];
        // Row plus column gives 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; top is the
        // larger y.
        const int corner = (vertex.position.y == bounds->top ? 0 : 2) +
                           (vertex.position.x == bounds->left ? 0 : 1);
        // Vertices that share a corner must agree, since only one of them is kept for it.
        if (at[corner] &&
            (at[corner]->texCoord != vertex.texCoord || at[corner]->color != vertex.color)) {
            return std::nullopt;
        }
        at[corner] = &vertex;
    }
    // An unvisited corner is still null and must not be dereferenced below.
    if (!at[0] || !at[1] || !at[2] || !at[3]) {
        return std::nullopt;
    }
    return TexturedRectangle{*bounds,         at[0]->texCoord, at[1]->texCoord,
                             at[2]->texCoord, at[3]->texCoord, {*at[0], *at[1], *at[2], *at[3]}};
}

// With 64 texels, 0.25 gives edge 16, while 0.3 gives 19.2 and no edge. An edge equal to `side` is
// valid: it is the far border.
std::optional<int> texelEdgeOf(float coordinate, int side) {
    const float texels = coordinate * static_cast<float>(side);
    const long edge = std::lround(texels);
    if (std::abs(texels - static_cast<float>(edge)) > 1e-3F || edge < 0 || edge > side) {
        return std::nullopt;
    }
    return static_cast<int>(edge);
}

} // namespace engine
