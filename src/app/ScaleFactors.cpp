#include "app/ScaleFactors.h"

#include "app/Settings.h"

ScaleFactors ScaleFactors::forWindow(engine::Size window) {
    ScaleFactors factors;
    factors.scaleX = window.width / static_cast<float>(Settings::VIRTUAL_SCREEN_WIDTH);
    factors.scaleY = window.height / static_cast<float>(Settings::VIRTUAL_SCREEN_HEIGHT);
    factors.scaleMin = factors.scaleX > factors.scaleY ? factors.scaleY : factors.scaleX;
    factors.scaleMax = factors.scaleX < factors.scaleY ? factors.scaleY : factors.scaleX;
    return factors;
}
