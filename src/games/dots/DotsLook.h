#pragma once

#include "platform/base/Geometry.h"

// How a dot and its bottom letter show where they stand in the drawing: joined, awaited or
// still pending.
namespace dots {

inline constexpr const char* PENDING_DOT_FRAME = "dot1.png";
inline constexpr const char* AWAITED_DOT_FRAME = "dot2.png";
// A joined dot also goes fully transparent, so it no longer takes touches.
inline constexpr const char* JOINED_DOT_FRAME = "dot3.png";

inline constexpr engine::Color3 PENDING_LETTER_COLOR{9, 52, 110};
inline constexpr engine::Color3 AWAITED_LETTER_COLOR{255, 255, 255};
inline constexpr engine::Color3 JOINED_LETTER_COLOR{121, 207, 226};

} // namespace dots
