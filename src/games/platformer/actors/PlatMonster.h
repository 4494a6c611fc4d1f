#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace engine {
class Animation;
}

namespace platformer {

// A monster of the platformer: stands or patrols along a floor and plays a run of its animation
// every few seconds. Anchored at its top-left corner. Its node tag tells its kind: 1 is harmless
// while it stands still (the orange dino), every other tag is always dangerous.
//
// Idle (counting idleTime) and running alternate: after idleDuration seconds a run plays the
// animation `cycles` times (once when cycles is -1). A patrolling monster (pathEnd.x not -1)
// moves only while moving is enabled: throughout a single-part run, during the move part of a
// three-part run. Each run goes the other way by the same amount as the one before.
class PlatMonster : public engine::Sprite {
  public:
    // A monster showing the named frame; null when the frame is not in the frame cache.
    [[nodiscard]] static PlatMonster* create(const char* frameName);

    // Frame names are `family` followed by the frame number in four digits. A single-part
    // run has moveLastFrame and endLastFrame -1. `unused` is not read. The danger area follows
    // the scale the monster is drawn at (set before), not the window's factors.
    void initialize(const char* family, int direction, engine::Vec2 start, engine::Vec2 pathEnd,
                    float unused, int cycles, int firstFrame, int startLastFrame, int moveLastFrame,
                    int endLastFrame, float idleDuration);

    // Called by the game every frame that it runs.
    void tick(float dt);
    void startAnim();
    void animate();
    void endAnim();
    void enableMove() { moveEnabled = true; }
    void disableMove() { moveEnabled = false; }

    // Where the monster is dangerous, relative to its top-left corner, in layer points:
    // origin (rx, ry) and size (rw, rh). For the fixed-area monsters (constKilling) rx..rw is
    // the dangerous stretch to the right of the corner and ry..-rh the one below it; for the
    // others it is measured from the frame shown now, which widens maxOffsetX and maxOffsetY.
    [[nodiscard]] engine::Rect killingArea();
    // The violet, blue and sitting monsters have areas of their own; the others take theirs
    // from their frames.
    [[nodiscard]] bool constKilling() const;
    // Whether it is dangerous now: always, except the still-standing harmless kind.
    [[nodiscard]] bool isDangerous() const { return tag() != 1 || runActive; }

    [[nodiscard]] bool getAnimating() const { return runActive; }
    [[nodiscard]] const char* getBasename() const { return family.c_str(); }
    [[nodiscard]] float getSecondBetweenAnims() const { return idleDuration; }
    [[nodiscard]] float getVelocity() const { return velocity; }
    [[nodiscard]] bool isMoveEnabled() const { return moveEnabled; }

  private:
    PlatMonster() = default;

    [[nodiscard]] bool isSinglePart() const { return moveLastFrame == -1; }
    [[nodiscard]] std::string frameOf(int frame) const;
    [[nodiscard]] engine::Animation* framesFromTo(int from, int to) const;

    bool runActive = false;
    int firstFrame = 1;
    int startLastFrame = 1;
    int moveLastFrame = -1;
    int endLastFrame = -1;
    int direction = 1;
    int cycles = -1;
    std::string family;
    engine::Vec2 pathStart;
    engine::Vec2 pathEnd{-1, -1};
    // The ends chosen for the current run.
    engine::Vec2 runFrom;
    engine::Vec2 runTo;
    float maxOffsetX = 0;
    float maxOffsetY = 0;
    float velocity = 0;
    // 1000 until the first run, then the velocity of the last run.
    float directionMarker = 1000;
    engine::Rect killRect;
    float idleTime = 0;
    float idleDuration = 0;
    int cycleCount = 0;
    float moveTimer = 0;
    bool moveEnabled = false;
};

} // namespace platformer
