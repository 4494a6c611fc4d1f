#pragma once

#include "platform/base/Geometry.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

namespace ice {

// The digits' own colour, and the dark outline around them: the outline keeps the number
// readable on a white floe and on the yellow of a lifted one alike (better than 4.5 to 1
// against the digits and against either floe).
inline constexpr engine::Color3 NUMBER_COLOR{255, 180, 0};
inline constexpr engine::Color3 NUMBER_OUTLINE_COLOR{20, 10, 0};
// How far the outline reaches around the digits, as a part of the font size.
inline constexpr float NUMBER_OUTLINE_WIDTH = 0.07f;

// A floe's number, `fontSize` pixels high. The outline is eight dark copies of the digits
// drawn under them as the label's children (negative z-order), so that it moves and hides
// with the number.
[[nodiscard]] engine::Label* createFloeNumber(const std::string& text, float fontSize);

} // namespace ice
