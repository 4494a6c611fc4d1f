#pragma once

#include "platform/base/Geometry.h"

namespace engine {

class Texture;

// A copy of `source` with every pixel's colour multiplied by `tint` (alpha kept). Software
// blits draw such a copy much faster than the same picture tinted while it is drawn.
[[nodiscard]] Texture* createTintedCopy(const Texture& source, Color3 tint);

} // namespace engine
