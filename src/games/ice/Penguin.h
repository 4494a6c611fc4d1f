#pragma once

#include "platform/scene/Sprite.h"

namespace engine {
class Animate;
} // namespace engine

// A penguin on the shore that idles, cheers after a correct tap and droops after a wrong one.
// Its frames are "penguin<n>_<frame>.png" with n = penguinIndex + 1, 24 frames a second. A new
// cheer or droop cuts off whatever runs and starts from its first frame; both end in idling.
class Penguin : public engine::Sprite {
  public:
    // A penguin showing the atlas frame `frameName`, or null when set-up fails.
    [[nodiscard]] static Penguin* create(const char* frameName);

    // The penguin's number (0 or 1) and its frame ranges: idling shows frames 1 to
    // idleEnd - idleStart + 1, drooping sadStart + 1 to sadEnd, cheering happyStart + 1 to
    // happyEnd.
    void intialize(int penguinIndex, int idleStart, int idleEnd, int sadStart, int sadEnd,
                   int happyStart, int happyEnd);

    // Idles forever, beside whatever already runs.
    void goIdle();
    void goSad();
    void goHappy();
    void endSadAnim();
    void endHappyAnim();

  private:
    Penguin() = default;
    // Stops everything and plays frames first to last once, then calls `end`.
    void playOnce(int first, int last, void (Penguin::*end)());
    // The penguin's frames first to last at 24 a second.
    [[nodiscard]] engine::Animate* frames(int first, int last) const;

    int penguinIndex = 0;
    int idleStart = 0;
    int idleEnd = 0;
    int sadStart = 0;
    int sadEnd = 0;
    int happyStart = 0;
    int happyEnd = 0;
};
