#pragma once

#include "games/platformer/PlatWalker.h"
#include "games/platformer/actors/PlatDelegate.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace engine {
class Action;
class Animation;
} // namespace engine

namespace platformer {

// The duck's phases: what it is doing and so which pictures it shows.
inline constexpr int PHASE_STANDING = -1;
inline constexpr int PHASE_FLOOR = 0;
inline constexpr int PHASE_PIPE = 1;
inline constexpr int PHASE_SLOPE_LEFT = 2;
inline constexpr int PHASE_SLOPE_RIGHT = 3;
inline constexpr int PHASE_TUBE_DOWN = 10;
inline constexpr int PHASE_TUBE_UP = 11;

// One of the platformer's three ducks: walks by a fixed displacement per step, shows the
// walking animation that suits its line, rides the tubes of worlds 2 and 3 (when tubes are
// allowed), stands, blinks, hops at the end of a level and falls off the screen when killed.
//
// Its colour is its node tag: 0 blue, 1 green, 2 red. Only the blue duck plays footsteps.
// Events go to `listener` (not owned), which the game layer sets when it creates the duck.
//
// A tube ride always ends with the duck walking right from the other mouth for a limited
// walk: 49 more steps move it, the 50th stands it and tells the listener cancelTarget.
class PlatDuck : public engine::Sprite, public PlatDelegate, public PlatWalker {
  public:
    // A duck showing the named frame; null when the frame is not in the frame cache.
    [[nodiscard]] static PlatDuck* create(const char* frameName);

    // Stores the start and the layer's scale factors, remembers the content size, then reset().
    void initialize(engine::Vec2 start, float sx, float sy);
    // Back to the start: no step limit, standing phase, no displacement.
    void reset();

    // Changes the phase. Asking for the phase the duck has only clears the in-tube flag: the
    // running animation and sound go on.
    void setFase(int newPhase) override;
    // Sets the displacement per step and the facing, unless a limited walk is running.
    void setD(float newDx, float newDy) override;
    // Steps left before the duck stands by itself; -1 lifts the limit.
    void setIterateLimit(int steps) override { stepsLeft = steps; }
    // One step; may end a limited walk or enter a tube.
    void iterate() override;
    // Puts the duck at `point` with the given facing, then setFase(newPhase).
    void setState(engine::Vec2 point, bool flip, int newPhase, bool unused);

    void goStatic();
    void goBlink();
    void endBlink();
    void goEndGame();
    // A killed duck: turns and rises, then falls 1000 points, then tells killingFase2.
    void goRotateAndUp();
    void endRotateAndUp();
    void endFallDown();
    void goPipeDown();
    void goPipeUp();
    void endPipeDown();
    void endPipeUp();
    // Starts the footstep clip again while walking (blue duck only).
    void refreshSound() override;
    void stopActionsAndShow() override;

    void setListener(PlatDelegate* newListener) { listener = newListener; }
    // Whether the duck can enter the tubes: the game allows them from level 4 on.
    void setIsPipe(bool allowed) { tubesAllowed = allowed; }
    void setWillPiping() { tubePending = true; }
    [[nodiscard]] bool isWillPiping() const { return tubePending; }
    [[nodiscard]] bool getPiping() const override { return inTube; }
    [[nodiscard]] bool isWalking() const { return walkRunning; }
    [[nodiscard]] int getFase() const { return phase; }
    [[nodiscard]] float getX() const override { return position().x; }
    [[nodiscard]] float getY() const override { return position().y; }
    // The sprite's horizontal scale.
    [[nodiscard]] float getScale() const { return scaleX(); }
    [[nodiscard]] engine::Size getSize() const { return storedContentSize; }
    [[nodiscard]] int getStepsLeft() const { return stepsLeft; }
    [[nodiscard]] engine::Vec2 getD() const { return {dx, dy}; }

  private:
    PlatDuck() = default;

    // The frame name of `frame` in one of the duck's picture families ("%s0%d.png" below 10).
    [[nodiscard]] std::string frameOf(const char* family, int frame) const;
    // Frames `firstFrame` to `lastFrame` of a family, `frameTime` seconds each.
    [[nodiscard]] engine::Animation* animationOf(const char* family, int firstFrame, int lastFrame,
                                                 float frameTime) const;
    [[nodiscard]] const char* walkFamily() const;
    [[nodiscard]] bool isBlue() const { return tag() == 0; }
    void startWalking(const char* family, int lastFrame);
    void startTubeRide(const char* family, int firstFrame, int lastFrame, float frameTime,
                       engine::Vec2 shift, void (PlatDuck::*whenDone)());
    void stopFootsteps();

    int phase = PHASE_STANDING;
    // Only a duck that walks into a tube itself saves its phase here. A follower starts its ride
    // from a replayed state and so comes out in the floor walk a fresh duck holds.
    int phaseBeforeTube = PHASE_FLOOR;
    int stepsLeft = -1;
    float dx = 0;
    float dy = 0;
    engine::Vec2 startPosition;
    engine::Action* walkAction = nullptr; // run by the duck; null when it is not walking
    bool inTube = false;
    bool tubesAllowed = false;
    bool tubePending = false;
    bool walkRunning = false;
    unsigned footstepSoundId = 0;
    engine::Size storedContentSize;
    bool slideDownPlayed = false;
    bool slideUpPlayed = false;
    PlatDelegate* listener = nullptr;
    float sx = 1;
    float sy = 1;
    float minScale = 1;
    float maxScale = 1;
};

} // namespace platformer
