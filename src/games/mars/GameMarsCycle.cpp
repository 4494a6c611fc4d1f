/*
 * Sets up one timed appearance; initialising it again discards its flags and its martian
 * reference.
 */
#include "games/mars/GameMarsCycle.h"

GameMarsCycle* GameMarsCycle::create() {
    return engine::finishCreate(new GameMarsCycle(), true);
}

void GameMarsCycle::initWithStartTime(float start, float end, int cycleId) {
    startTime = start;
    endTime = end;
    id = cycleId;
    showed = false;
    ended = false;
    item = nullptr;
}
