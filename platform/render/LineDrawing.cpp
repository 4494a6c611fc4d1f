/*
 * Forwards GL-style calls to the current view's renderer, looked up afresh on each call. The
 * setters only store values in its line state; drawLine() reads them together with the model-view
 * transform, so both must be set before it.
 */
#include "platform/render/LineDrawing.h"

#include "platform/base/Current.h"
#include "platform/render/View.h"

namespace engine::gl {

namespace {

Renderer& sharedRenderer() {
    return Current<View>::get().renderer();
}

} // namespace

void setDrawColor(Color4 color) {
    sharedRenderer().lineState().color = color;
}

void blendFunc(BlendFactor source, BlendFactor destination) {
    sharedRenderer().lineState().blend = {source, destination};
}

void enableBlending(bool enabled) {
    sharedRenderer().lineState().blending = enabled;
}

void lineWidth(float pixels) {
    sharedRenderer().lineState().width = pixels;
}

void drawLine(Vec2 from, Vec2 to) {
    Renderer& renderer = sharedRenderer();
    // Only the end points are transformed; the width stays in window pixels.
    const Transform& toWindow = renderer.modelView();
    renderer.drawLine(toWindow.apply(from), toWindow.apply(to), renderer.lineState());
}

void resetLineState() {
    sharedRenderer().lineState() = LineState{};
}

} // namespace engine::gl
