#pragma once

#include "Image.h"
#include "Manifest.h"

#include <string_view>

namespace assetgen {

class TextRenderer;

// Draws one picture or frame at its manifest size. The name seeds the drawing's varied details.
[[nodiscard]] Image paint(const Drawing& drawing, std::string_view name, TextRenderer& text);

} // namespace assetgen
