/*
 * Sets the step length, then derives 100 / 2.6, about 38.46.
 */
#include "games/platformer/PlatStep.h"

namespace platformer {

float STEP = 0;
float maxSteps = 0;

void setUpStep() {
    STEP = 2.6f;
    maxSteps = 100 / STEP;
}

} // namespace platformer
