#pragma once

#include "Canvas.h"

#include <string>

namespace assetgen::paint {

// The small scene a thumbnail card shows of what it opens, over the whole canvas: "mars",
// "dots", "ducks", "coins", "ice" (each game's own scene in small), "videos" (a film strip) or
// "more" (a grid of tiles). `color` is the card's colour, which the scene's ground or sky takes.
void drawScene(Canvas& canvas, const std::string& scene, Color color);

} // namespace assetgen::paint
