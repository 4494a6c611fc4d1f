/*
 * Divides the window size by the virtual screen size, axis by axis, and sorts the two factors into
 * the smaller and the larger.
 */
#include "screens/ScaleFactors.h"

#include "host/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"

ScaleFactors ScaleFactors::forWindow(engine::Size window) {
    ScaleFactors factors;
    factors.winSize = window;
    factors.scaleX = window.width / static_cast<float>(Settings::VIRTUAL_SCREEN_WIDTH);
    factors.scaleY = window.height / static_cast<float>(Settings::VIRTUAL_SCREEN_HEIGHT);
    // A 1280 by 960 window gives 1 and 1.2, so scaleMin is 1 and scaleMax 1.2.
    factors.scaleMin = factors.scaleX > factors.scaleY ? factors.scaleY : factors.scaleX;
    factors.scaleMax = factors.scaleX < factors.scaleY ? factors.scaleY : factors.scaleX;
    return factors;
}

void ScaleFactors::measureRunningWindow() {
    *this = forWindow(engine::Engine::current().director().winSize());
}
