#pragma once

namespace platformer {

// The lead duck's step length in design units; 0 until setUpStep runs with the game layer's set-up.
extern float STEP;
// How many recorded steps the followers' trail spans: 100 / STEP once set up.
extern float maxSteps;

// Give STEP and maxSteps their values; the game layer calls it when it is set up.
void setUpStep();

} // namespace platformer
