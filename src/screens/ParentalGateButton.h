#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace engine {
class Sprite;
}
class HoldRing;

// The parental gate's marked button: a round button bearing the door of leaving, in a faint
// ring that fills clockwise while a finger holds it down. It only shows the hold; the gate
// decides what counts as one. Its content size is the button picture's; the owner scales it.
class ParentalGateButton : public engine::Node {
  public:
    [[nodiscard]] static ParentalGateButton* create();

    // The hold as far as it has come (0 to 1): the ring fills that far, and the button looks
    // pressed while `isHeld`.
    void showHold(float progress, bool isHeld);
    [[nodiscard]] float shownProgress() const;
    // Whether a point in window coordinates lies on the button's picture.
    [[nodiscard]] bool contains(engine::Vec2 worldPoint) const;

  private:
    ParentalGateButton() = default;
    bool init() override;

    // Children.
    engine::Sprite* normal = nullptr;
    engine::Sprite* held = nullptr;
    HoldRing* ring = nullptr;
};
