#pragma once

#include "platform/base/Geometry.h"

// The window size and the factors that map the 1280 by 800 design screen onto it: per axis and
// the smaller and larger of the two, in single precision. Every screen and game layer keeps them
// (as winSize, scaleX, scaleY, scaleMin, scaleMax), measured when it is set up.
struct ScaleFactors {
    engine::Size winSize;
    float scaleX = 1;
    float scaleY = 1;
    float scaleMin = 1;
    float scaleMax = 1;

    [[nodiscard]] static ScaleFactors forWindow(engine::Size window);
    // Takes the running engine's window size and its factors.
    void measureRunningWindow();
};
