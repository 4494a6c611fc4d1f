#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Renderer.h"

namespace engine::gl {

// The GL-style line facade of the running engine's renderer. The state persists until changed
// (or reset by resetLineState / Director::restoreDefaultDrawState). Lines are given in the
// space of the node whose draw() is running.
void setDrawColor(Color4 color);
void blendFunc(BlendFactor source, BlendFactor destination);
void enableBlending(bool enabled);
void lineWidth(float pixels);
void drawLine(Vec2 from, Vec2 to);
// Re-initialises the primitive-drawing state: white, source-alpha blending on, width 1.
void resetLineState();

} // namespace engine::gl
