#pragma once

#include "platform/scene/Layer.h"

namespace engine {

// A layer filled with one colour over the whole window, at the node's opacity.
class ColorLayer : public Layer {
  public:
    [[nodiscard]] static ColorLayer* create(Color3 color, std::uint8_t opacity);
    bool initWithColor(Color3 color, std::uint8_t opacity);

    void setColor(Color3 color) { color_ = color; }
    [[nodiscard]] Color3 color() const { return color_; }
    void draw(Renderer& renderer) override;

  private:
    Color3 color_;
};

} // namespace engine
