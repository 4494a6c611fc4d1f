/*
 * Divides the window size by the design size to get one scale per axis, then orders the two into
 * smaller and larger.
 */
#include "app/ScaleFactors.h"

#include "app/Settings.h"
#include "platform/core/Engine.h"
#include "platform/director/Director.h"

ScaleFactors ScaleFactors::forWindow(engine::Size window) {
    ScaleFactors factors;
    factors.winSize = window;
    factors.scaleX = window.width / static_cast<float>(Settings::VIRTUAL_SCREEN_WIDTH);
    factors.scaleY = window.height / static_cast<float>(Settings::VIRTUAL_SCREEN_HEIGHT);
    // A 1280 by 720 window gives 1 and 0.9, so scaleMin is 0.9.
    factors.scaleMin = factors.scaleX > factors.scaleY ? factors.scaleY : factors.scaleX;
    factors.scaleMax = factors.scaleX < factors.scaleY ? factors.scaleY : factors.scaleX;
    return factors;
}

void ScaleFactors::measureRunningWindow() {
    *this = forWindow(engine::Engine::current().director().winSize());
}
