#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

// The geometry strings of property-list atlases, read strictly: "{x,y}" points, "{w,h}" sizes
// and "{{x,y},{w,h}}" rectangles, with optional spaces between the parts. Anything else (a
// missing brace, trailing text, a negative size, a number that is not finite or lies beyond
// 2^24 in size) gives nothing.
[[nodiscard]] std::optional<Vec2> parseAtlasPoint(std::string_view text);
[[nodiscard]] std::optional<Size> parseAtlasSize(std::string_view text);
[[nodiscard]] std::optional<Rect> parseAtlasRect(std::string_view text);

} // namespace engine
