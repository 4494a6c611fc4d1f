#pragma once

#include "games/platformer/PlatRoadSearch.h"

#include <span>

namespace platformer {

class PlatWalker;
class PlatWalkListener;

// Steers the lead duck along the network: a touch picks a target line and point and the shortest
// road to it; the walk then sends the duck from junction to junction until it stands on the
// target point. `ducks` are the game's three ducks, the lead duck first; they are borrowed for
// the call only.
//
// Idle while `moving` is false. Walking alternates between a frame that chooses the next waypoint
// (and the phase and velocity that lead there) and steps towards it until the duck is within 3
// layer points of it on both axes. Reaching the position after the last waypoint stands all ducks.
// Steps are STEP long, so setUpStep must have run.
class PlatNavigator : public PlatRoadSearch {
  public:
    using PlatRoadSearch::PlatRoadSearch;

    // The line under the lead duck when the last touch was made, or -1.
    int standLine = -1;
    // The road being walked. A searched road is held with its stand line twice at the front and
    // walked from roadPos 1, so that the first waypoint is the junction after the stand line.
    PlatRoad road;
    // The position in road of the line whose junction with the next line is walked to next; at
    // the last line it stands for the target point, one past it for the end of the walk.
    int roadPos = 0;
    // The point the lead duck is walking towards.
    PlatPoint waypoint{};
    bool moving = false;
    // A waypoint is set and not yet reached.
    bool headingToWaypoint = false;
    // Seconds since the last walking step and since the footstep sound was last refreshed.
    float stepTimer = 0;
    float soundTimer = 0;
    // Until the first touch is handled, the ducks blink at the start.
    bool firstTouch = true;

    // Start walking the lead duck to the touch at (x, y) in layer coordinates. False when the
    // touch is outside every line's span or no road reaches the chosen line: the duck then stops
    // where it is. A touch on the duck's own line walks straight to the touch's foot.
    bool makeTouch(float x, float y, std::span<PlatWalker* const> ducks);
    // One frame of walking, dt seconds long: at most one step per 0.01 s of accumulated time
    // (more time is discarded), with the game loop's per-step work done through `listener`.
    // Nothing happens while not moving; standing the followers then is the game loop's own work.
    void walkRoad(float dt, std::span<PlatWalker* const> ducks, PlatWalkListener& listener);
    // End the walk where the duck is (a tube ride finished, the ducks were killed, a reset).
    void stop();

  private:
    void chooseWaypoint(std::span<PlatWalker* const> ducks, PlatWalkListener& listener);
    void headFor(PlatPoint point, int line, PlatWalker& lead);
    [[nodiscard]] int walkingPhase(int line) const;
};

} // namespace platformer
