#include "platform/render/TexturedQuad.h"

#include "platform/render/Renderer.h"

namespace engine {

namespace {

// Whether each texture coordinate follows one screen axis: u along x, v along y. SDL's
// software renderer copies an upright quad as a block from its corner coordinates, which is
// only right for such a mapping (not for a turned picture or a turned atlas cell).
bool mapsAlongScreenAxes(const Vertex (&corners)[4]) {
    for (int i = 0; i < 4; ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % 4];
        if (a.position.y == b.position.y && a.texCoord.y != b.texCoord.y) {
            return false;
        }
        if (a.position.x == b.position.x && a.texCoord.x != b.texCoord.x) {
            return false;
        }
    }
    return true;
}

} // namespace

void drawTexturedQuad(Renderer& renderer, Texture* texture, const TexturedQuad& quad,
                      Color4 color) {
    const Transform& toWindow = renderer.modelView();
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {toWindow.apply(quad.corners[i]), quad.texCoords[i], color};
    }
    // Split along the diagonal through the corner that ends up top-left on screen: software
    // renderers draw an upright rectangle split that way as one block copy. A mapping that
    // such a copy would get wrong is split along the other diagonal and drawn as triangles.
    int topLeft = 0;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = corners[i].position;
        const Vec2 best = corners[topLeft].position;
        if (p.x < best.x || (p.x == best.x && p.y > best.y)) {
            topLeft = i;
        }
    }
    const int a = mapsAlongScreenAxes(corners) ? topLeft % 2 : (topLeft + 1) % 2;
    const Vertex triangles[6] = {corners[a], corners[a + 1], corners[a + 2],
                                 corners[a], corners[a + 2], corners[(a + 3) % 4]};
    renderer.drawTriangles(texture, triangles, 6);
}

} // namespace engine
