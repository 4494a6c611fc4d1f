/*
 * Fills the layer's content rectangle with one colour. Colour and opacity are read at each draw,
 * so a change to either shows in the next frame without further work.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/scene/SolidFill.h"

namespace engine {

ColorLayer* ColorLayer::create(Color3 color, std::uint8_t opacity) {
    auto* layer = new ColorLayer();
    return finishCreate(layer, layer->initWithColor(color, opacity));
}

bool ColorLayer::initWithColor(Color3 color, std::uint8_t opacity) {
    if (!Layer::init()) {
        return false;
    }
    color_ = color;
    setOpacity(opacity);
    return true;
}

void ColorLayer::draw(Renderer& renderer) {
    fillRect(renderer, contentSize(), {color_.r, color_.g, color_.b, opacity()});
}

} // namespace engine
