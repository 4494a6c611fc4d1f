#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DrawingArea.h"

// The window size and the factors that map the 1280 by 800 design screen onto it: per axis and
// the smaller and larger of the two, in single precision. Every screen and game layer keeps them
// (as winSize, scaleX, scaleY, scaleMin, scaleMax), measured when it is set up.
//
// The layouts are drawn for a landscape screen; within kLayoutAspects each screen and game scales
// to the window as it is, outside it the library draws into a centred area of the nearest shape
// in the range, with bars around it, and the factors are those of that area.
struct ScaleFactors {
    // From 4:3 to 2:1, width over height.
    static constexpr engine::AspectRange kLayoutAspects{4.0f / 3.0f, 2.0f};

    engine::Size winSize;
    float scaleX = 1;
    float scaleY = 1;
    float scaleMin = 1;
    float scaleMax = 1;

    [[nodiscard]] static ScaleFactors forWindow(engine::Size window);
    // Takes the running engine's drawing area size and its factors.
    void measureRunningWindow();
};
