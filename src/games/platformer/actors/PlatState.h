#pragma once

#include "platform/base/Object.h"

namespace platformer {

// One recorded state of the lead duck, replayed later on a follower.
class PlatState : public engine::Object {
  public:
    // A zeroed record, autoreleased.
    [[nodiscard]] static PlatState* create();

    // `mirrored`: the duck faces left.
    void initWithXAndYAndScale(float x, float y, bool mirrored, int phase);
    [[nodiscard]] float getX() const { return posX; }
    [[nodiscard]] float getY() const { return posY; }
    // Whether the duck was mirrored (the recorded facing).
    [[nodiscard]] bool getScale() const { return mirrored; }
    [[nodiscard]] int getFase() const { return phase; }

  private:
    PlatState() = default;

    float posX = 0;
    float posY = 0;
    int phase = 0;
    bool mirrored = false;
};

} // namespace platformer
