/*
 * Fits a box of an allowed shape into a frame, and converts points between the platform's y-down
 * pixels and the box's own y-up coordinates. The bars, conversions and point tests all read the
 * frame and box that fit() stores.
 */
#include "platform/scene/DrawingArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Whole pixels, so that the bars and the area meet on a pixel edge.
[[nodiscard]] float wholePixels(double value) {
    return static_cast<float>(std::round(value));
}

} // namespace

DrawingArea DrawingArea::fit(Size frame, AspectRange allowed) {
    DrawingArea area;
    area.frame_ = frame;
    area.box_ = {{0, 0}, frame};
    // An empty frame keeps the whole frame as its box, which also avoids a division by zero
    // height.
    if (frame.width <= 0 || frame.height <= 0) {
        return area;
    }
    const double width = frame.width;
    const double height = frame.height;
    const double aspect = width / height;
    if (aspect < allowed.narrowest) {
        const float areaHeight = wholePixels(width / allowed.narrowest);
        // Rounding down keeps the origin whole. A 1000 x 2501 frame with narrowest 0.5 gets an
        // area 2000 high at y = 250, so the lower bar is 250 high and the upper one 251.
        area.box_ = {{0, std::floor((frame.height - areaHeight) / 2)}, {frame.width, areaHeight}};
    } else if (aspect > allowed.widest) {
        const float areaWidth = wholePixels(height * allowed.widest);
        area.box_ = {{std::floor((frame.width - areaWidth) / 2), 0}, {areaWidth, frame.height}};
    }
    return area;
}

Rect DrawingArea::lowerOrLeftBar() const {
    if (box_.size.width < frame_.width) {
        return {{0, 0}, {box_.minX(), frame_.height}};
    }
    return {{0, 0}, {frame_.width, box_.minY()}};
}

Rect DrawingArea::upperOrRightBar() const {
    if (box_.size.width < frame_.width) {
        return {{box_.maxX(), 0}, {frame_.width - box_.maxX(), frame_.height}};
    }
    return {{0, box_.maxY()}, {frame_.width, frame_.height - box_.maxY()}};
}

Vec2 DrawingArea::fromPlatform(Vec2 platformPoint) const {
    // Flips y, then shifts by the box. In that frame, platform y 2251 becomes 2501 - 2251 - 250 =
    // 0, the area's bottom edge.
    return {platformPoint.x - box_.origin.x, frame_.height - platformPoint.y - box_.origin.y};
}

Vec2 DrawingArea::toPlatform(Vec2 scenePoint) const {
    return {scenePoint.x + box_.origin.x, frame_.height - (scenePoint.y + box_.origin.y)};
}

bool DrawingArea::contains(Vec2 scenePoint) const {
    return Rect{{0, 0}, box_.size}.contains(scenePoint);
}

Vec2 DrawingArea::clamp(Vec2 scenePoint) const {
    return {std::clamp(scenePoint.x, 0.0f, box_.size.width),
            std::clamp(scenePoint.y, 0.0f, box_.size.height)};
}

} // namespace engine
