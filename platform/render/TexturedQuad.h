#pragma once

#include "platform/base/Geometry.h"

namespace engine {

class Renderer;
class Texture;

// A picture rectangle in a node's space: its corners in order around it (the picture's
// left-top, right-top, right-bottom, left-bottom) and the texture point each one shows.
struct TexturedQuad {
    Vec2 corners[4];
    Vec2 texCoords[4];
};

// Draws the quad as two textured triangles through the renderer's model-view transform.
void drawTexturedQuad(Renderer& renderer, Texture* texture, const TexturedQuad& quad, Color4 color);

} // namespace engine
