/*
 * Applies the model-view transform here, corner by corner, so the renderer receives positions
 * already transformed, in a single call.
 */
#include "platform/render/TexturedQuad.h"

#include "platform/render/Renderer.h"

namespace engine {

void drawTexturedQuad(Renderer& renderer, Texture* texture, const TexturedQuad& quad,
                      Color4 color) {
    const Transform& toWindow = renderer.modelView();
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {toWindow.apply(quad.corners[i]), quad.texCoords[i], color};
    }
    // Both triangles contain the diagonal from corner 0 to corner 2.
    const Vertex triangles[6] = {corners[0], corners[1], corners[2],
                                 corners[0], corners[2], corners[3]};
    renderer.drawTriangles(texture, triangles, 6);
}

} // namespace engine
