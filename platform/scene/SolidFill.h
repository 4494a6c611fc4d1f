#pragma once

#include "platform/base/Geometry.h"

namespace engine {

class Renderer;

// Fills the rectangle (0, 0)-(size) of the current model-view space with one colour, as two
// untextured triangles.
void fillRect(Renderer& renderer, Size size, Color4 color);

} // namespace engine
