#pragma once

#include "platform/render/Renderer.h"

#include <cstddef>
#include <optional>

namespace engine {

// The bounds, in window coordinates, of an upright rectangle that two triangles cover exactly.
struct UprightRectangle {
    float left;
    float bottom;
    float right;
    float top;
};

// The rectangle six vertices (two triangles) cover exactly, if they make an upright one.
[[nodiscard]] std::optional<UprightRectangle> uprightRectangleOf(const Vertex* vertices,
                                                                 std::size_t count);

// An upright rectangle and the texture point each of its corners shows, where every vertex at a
// corner is the same (texture point and colour).
struct TexturedRectangle {
    UprightRectangle bounds;
    Vec2 topLeft;
    Vec2 topRight;
    Vec2 bottomLeft;
    Vec2 bottomRight;
    // The vertex at each corner.
    Vertex corners[4]; // top-left, top-right, bottom-left, bottom-right
    // u changes along the rectangle's width only and v along its height only: the picture is
    // upright on screen, mirrored where u falls to the right or v downwards.
    [[nodiscard]] bool followsAxes() const;
};
[[nodiscard]] std::optional<TexturedRectangle> texturedRectangleOf(const Vertex* vertices,
                                                                   std::size_t count);

// The texel edge `coordinate` (0..1 over a side of `side` texels) falls on, if it falls on one.
[[nodiscard]] std::optional<int> texelEdgeOf(float coordinate, int side);

} // namespace engine
