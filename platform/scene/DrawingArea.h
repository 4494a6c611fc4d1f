#pragma once

#include "platform/base/Geometry.h"

#include <limits>

namespace engine {

// The shapes of window a scene is laid out for, as width over height. The default takes every
// shape.
struct AspectRange {
    float narrowest = 0;
    float widest = std::numeric_limits<float>::infinity();
};

// Where the scenes are drawn in a frame: the whole frame when its shape lies within the allowed
// range, otherwise the largest centred area of the nearest allowed shape, in whole pixels, with
// bars on the two sides it leaves (top and bottom of a frame too narrow, left and right of one
// too wide). The scenes see the area as their window: their coordinates start at its
// bottom-left corner.
class DrawingArea {
  public:
    DrawingArea() = default;
    [[nodiscard]] static DrawingArea fit(Size frame, AspectRange allowed);

    // The area in frame coordinates (origin bottom-left of the frame).
    [[nodiscard]] const Rect& box() const { return box_; }
    // Whether bars lie around the area.
    [[nodiscard]] bool hasBars() const { return box_.size != frame_; }
    // The two bars, in frame coordinates; empty rectangles without bars.
    [[nodiscard]] Rect lowerOrLeftBar() const;
    [[nodiscard]] Rect upperOrRightBar() const;

    // From the platform's top-left frame pixels to scene coordinates.
    [[nodiscard]] Vec2 fromPlatform(Vec2 platformPoint) const;
    // From scene coordinates to the platform's top-left frame pixels.
    [[nodiscard]] Vec2 toPlatform(Vec2 scenePoint) const;
    // Whether a point in scene coordinates lies on the area (edges included).
    [[nodiscard]] bool contains(Vec2 scenePoint) const;
    // The nearest point of the area.
    [[nodiscard]] Vec2 clamp(Vec2 scenePoint) const;

  private:
    Size frame_;
    Rect box_;
};

} // namespace engine
