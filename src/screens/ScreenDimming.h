#pragma once

namespace engine {
class ColorLayer;
}

// The black veil at opacity 200 (of 255) under every shared screen, so that the game behind
// stays visible but dimmed.
[[nodiscard]] engine::ColorLayer* createScreenDimming();
