#pragma once

#include "platform/scene/Sprite.h"

// A fish that jumps out of the water at one of its level's five places. A jump plays all its
// frames once at 24 a second (142 frames: about 5.9 s) and leaves the fish on the last frame. A
// new jump does not stop one still running: it starts over the old one's end.
class Fish : public engine::Sprite {
  public:
    enum Kind { Orange = 0, Blue = 1 };

    // A fish showing the atlas frame `frameName`, or null when set-up fails.
    [[nodiscard]] static Fish* create(const char* frameName);

    // The fish's kind (Orange or Blue: frames "fish_orange_%d.png" or "fish_blue_%d.png"), the
    // frames of a jump, the level (1 to 12, the row of jump places) and the window's scale
    // factors. Hides the fish until its first jump.
    void intialize(int fishKind, int frameCount, int level, float sx, float sy);
    // Jumps at a random one of the level's places.
    void goJump();

  private:
    Fish() = default;

    int fishKind = Orange;
    int frameCount = 0;
    int levelIndex = 0;
    float scaleX = 1;
    float scaleY = 1;
};
