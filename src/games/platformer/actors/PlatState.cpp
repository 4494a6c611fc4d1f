/*
 * Stores one snapshot of position, facing and phase, overwritten whole by each call to
 * initWithXAndYAndScale.
 */
#include "games/platformer/actors/PlatState.h"

namespace platformer {

PlatState* PlatState::create() {
    return engine::finishCreate(new PlatState(), true);
}

void PlatState::initWithXAndYAndScale(float x, float y, bool mirrored_, int phase_) {
    posX = x;
    posY = y;
    mirrored = mirrored_;
    phase = phase_;
}

} // namespace platformer
