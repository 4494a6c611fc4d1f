/*
 * Turns a touch into a road of network lines and moves the lead duck along it, one small step at a
 * time. makeTouch chooses the road and resets the timers, then walkRoad, called every frame,
 * either asks chooseWaypoint for the next point or takes a step. The velocity is set once per
 * waypoint by headFor. The listener moves the followers and looks for friends and coins after each
 * step, so those checks see the new positions.
 */
#include "games/platformer/PlatNavigator.h"

#include "games/platformer/PlatStep.h"
#include "games/platformer/PlatWalkListener.h"
#include "games/platformer/PlatWalker.h"

#include <cassert>
#include <cmath>

namespace platformer {

namespace {

// At 60 frames per second a frame lasts about 0.017 s, so each frame gives one step. Only faster
// frames are gathered up.
constexpr double STEP_INTERVAL = 0.01;
constexpr float FOOTSTEP_INTERVAL = 2;
constexpr float ARRIVAL_DISTANCE = 3;
constexpr int STANDING = -1;

} // namespace

bool PlatNavigator::makeTouch(float x, float y, std::span<PlatWalker* const> ducks) {
    assert(!ducks.empty() && "makeTouch needs the ducks, the lead duck first");
    if (firstTouch) {
        firstTouch = false;
        for (PlatWalker* duck : ducks) {
            duck->stopActionsAndShow();
        }
    }
    PlatWalker& lead = *ducks.front();
    lead.setIterateLimit(-1);
    // Comes before the search, so that each early return below leaves the walk ended.
    stop();
    standLine = getStandLine(lead.getX(), lead.getY());
    targetLine = getTargetLine(x, y);
    // Without a target line there is nothing to walk to, even when the duck stands on no line
    // either: the two -1 must not pass for "the duck's own line". A search for no line would
    // leave no roads either.
    if (targetLine == -1) {
        roads.clear();
        return false;
    }
    if (standLine == targetLine) {
        road = {targetLine};
        roadPos = 0;
    } else {
        findRoadsBetween(standLine, targetLine);
        const int shortest = countShortestRoad(roads);
        if (shortest == -1) {
            return false;
        }
        road = roads[shortest];
        road.insert(road.begin(), standLine);
        roadPos = 1;
    }
    stepTimer = 0;
    soundTimer = 0;
    moving = true;
    return true;
}

void PlatNavigator::walkRoad(float dt, std::span<PlatWalker* const> ducks,
                             PlatWalkListener& listener) {
    if (!moving) {
        return;
    }
    assert(!ducks.empty() && "walkRoad needs the ducks, the lead duck first");
    stepTimer += dt;
    soundTimer += dt;
    bool footstepDue = false;
    if (soundTimer > FOOTSTEP_INTERVAL) {
        soundTimer = 0;
        footstepDue = true;
    }
    if (!(static_cast<double>(stepTimer) > STEP_INTERVAL)) {
        return;
    }
    stepTimer = 0;
    if (!headingToWaypoint) {
        chooseWaypoint(ducks, listener);
        return;
    }
    PlatWalker& lead = *ducks.front();
    // During a tube ride the step is left out, but the listener below still runs.
    if (!lead.getPiping()) {
        lead.iterate();
    }
    if (footstepDue) {
        lead.refreshSound();
    }
    listener.moveFollowers(footstepDue);
    listener.updateDepths();
    listener.checkMission();
    listener.checkCoins();
    if (std::fabs(lead.getX() - waypoint.x) < ARRIVAL_DISTANCE &&
        std::fabs(lead.getY() - waypoint.y) < ARRIVAL_DISTANCE) {
        headingToWaypoint = false;
    }
}

void PlatNavigator::stop() {
    moving = false;
    headingToWaypoint = false;
}

// For the road 4, 4, 7, 9, roadPos 1 heads for the junction of 4 and 7, 2 for that of 7 and 9, 3
// for the target point, and 4 ends the walk.
void PlatNavigator::chooseWaypoint(std::span<PlatWalker* const> ducks, PlatWalkListener& listener) {
    const int lines = static_cast<int>(road.size());
    if (roadPos < lines - 1) {
        const int line = road[roadPos];
        headFor(getCommonPoint(line, road[roadPos + 1]), line, *ducks.front());
    } else if (roadPos == lines - 1) {
        headFor(targetPoint, targetLine, *ducks.front());
    } else {
        moving = false;
        for (PlatWalker* duck : ducks) {
            duck->setFase(STANDING);
        }
        // Runs after the ducks are set to standing, because checkMission gives up while a duck is
        // in a pipe or left slope phase. A friend at the end of such a line is found here.
        listener.checkMission();
    }
}

// Scales the direction to a fixed length. With sx 1 and a STEP of 2, going from (100, 100) to
// (130, 140) is a distance of 50 and gives a velocity of (1.2, 1.6).
void PlatNavigator::headFor(PlatPoint point, int line, PlatWalker& lead) {
    waypoint = point;
    ++roadPos;
    headingToWaypoint = true;
    lead.setFase(walkingPhase(line));
    const PlatPoint at{lead.getX(), lead.getY()};
    const float d = distanceBetween(at, waypoint);
    // A duck already on its waypoint stays put instead of taking a 0 / 0 velocity.
    if (d == 0) {
        lead.setD(0, 0);
        return;
    }
    // The horizontal scale applies to both components, so steps are as long on pipes as on floors.
    lead.setD((waypoint.x - at.x) * STEP / d * sx(), (waypoint.y - at.y) * STEP / d * sx());
}

// These numbers are handed to the lead duck as its phase. A line in none of the pipe or slope
// lists counts as floor, phase 0.
int PlatNavigator::walkingPhase(int line) const {
    switch (kindOf(line)) {
    case PlatLineKind::Pipe:
        return 1;
    case PlatLineKind::SlopeFallingLeft:
        return 2;
    case PlatLineKind::SlopeFallingRight:
        return 3;
    case PlatLineKind::Floor:
        break;
    }
    return 0;
}

} // namespace platformer
