#pragma once

#include "platform/base/Geometry.h"

// The factors that map the 1280 by 800 design screen onto the real window, per axis and the
// smaller and larger of the two. Computed in single precision, as every screen does.
struct ScaleFactors {
    float scaleX = 1;
    float scaleY = 1;
    float scaleMin = 1;
    float scaleMax = 1;

    [[nodiscard]] static ScaleFactors forWindow(engine::Size window);
};
