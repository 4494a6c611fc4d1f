/*
 * Makes the translucent black layer that a screen adds behind its contents.
 */
#include "screens/ScreenDimming.h"

#include "platform/scene/ColorLayer.h"

engine::ColorLayer* createScreenDimming() {
    return engine::ColorLayer::create({0, 0, 0}, 200);
}
