/*
 * Transforms the rectangle's corners through the renderer's model-view on the CPU, so the vertices
 * passed to drawTriangles are already in window space.
 */
#include "platform/scene/SolidFill.h"

#include "platform/render/Renderer.h"

namespace engine {

void fillRect(Renderer& renderer, Size size, Color4 color) {
    const Transform& toWindow = renderer.modelView();
    const Vec2 bottomLeft = toWindow.apply({0, 0});
    const Vec2 bottomRight = toWindow.apply({size.width, 0});
    const Vec2 topRight = toWindow.apply({size.width, size.height});
    const Vec2 topLeft = toWindow.apply({0, size.height});
    // Both triangles share the bottomLeft-topRight diagonal and wind the same way; the null
    // texture leaves colour alone to fill them.
    const Vertex vertices[] = {
        {bottomLeft, {0, 1}, color}, {bottomRight, {1, 1}, color}, {topRight, {1, 0}, color},
        {bottomLeft, {0, 1}, color}, {topRight, {1, 0}, color},    {topLeft, {0, 0}, color},
    };
    renderer.drawTriangles(nullptr, vertices, 6);
}

} // namespace engine
