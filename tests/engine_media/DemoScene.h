#pragma once

#include "platform/scene/Scene.h"

#include <filesystem>

namespace engine::testing {

// The whole drawing path in one picture: a colour layer, sprites (moved, turned, scaled,
// faded, mirrored), a label and lines, for a 640 x 400 window. Its pictures are written into
// `assets` (the engine's asset root) first; the view must be set on the director before the
// scene is made, as layers take the window size.
void writeDemoPictures(const std::filesystem::path& assets);
[[nodiscard]] Scene* demoScene();

} // namespace engine::testing
