#pragma once

#include "platform/render/Renderer.h"

#include <cstddef>
#include <vector>

namespace engine {

// A box of texture coordinates (0..1, origin top-left).
struct TexBox {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// Appends the part of the triangle `a`, `b`, `c` whose texture coordinates lie within `box` to
// `out`, as triangles (none when it lies wholly outside). Positions, texture coordinates and
// colours follow the triangle's own linear mapping, so the part drawn shows exactly the pixels
// the whole triangle would have shown there. Used to skip the transparent margins of a
// picture: blended, they would leave every pixel as it was at the cost of drawing it.
void appendClippedToTexBox(const Vertex& a, const Vertex& b, const Vertex& c, const TexBox& box,
                           std::vector<Vertex>& out);

} // namespace engine
