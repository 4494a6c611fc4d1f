#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

// A ring that fills clockwise from the top as a hold goes on: an arc `thickness` points wide
// along the inside of the node's content square, drawn in one colour at the node's opacity.
// Empty at progress 0, closed at 1.
class HoldRing : public engine::Node {
  public:
    [[nodiscard]] static HoldRing* create(float diameter, float thickness, engine::Color3 colour);

    // 0 to 1; values outside are held to the range.
    void setProgress(float progress);
    [[nodiscard]] float progress() const { return progress_; }

    void draw(engine::Renderer& renderer) override;

  private:
    HoldRing() = default;
    bool initWithSize(float diameter, float thickness, engine::Color3 colour);

    float thickness_ = 0;
    engine::Color3 colour_;
    float progress_ = 0;
};
