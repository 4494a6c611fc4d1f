#pragma once

#include "Image.h"
#include "Params.h"
#include "Path.h"

#include <vector>

namespace assetgen {

// A picture being drawn: premultiplied floating-point RGBA, blended "source over". Edges are
// anti-aliased by exact horizontal coverage on four sub-rows per pixel row.
class Canvas {
  public:
    Canvas(int width, int height);

    [[nodiscard]] int width() const { return w; }
    [[nodiscard]] int height() const { return h; }

    void fill(const Path& path, Color color);
    // Covers every pixel with a colour running from top (first row) to bottom (last row).
    void fillVerticalGradient(Color top, Color bottom);
    // Makes the rectangle fully transparent (clipped to the canvas).
    void clear(const Rect& area);
    // Blends a finished picture (such as rendered text) with its top-left corner at (x, y).
    void draw(const Image& image, int x, int y, double opacity = 1.0);
    // The same with the picture's centre at `centre` (rounded to whole pixels).
    void drawCentred(const Image& image, Point centre, double opacity = 1.0);

    [[nodiscard]] Image toImage() const;

  private:
    void blend(std::size_t index, Color color, double coverage);

    int w;
    int h;
    std::vector<float> pixels;
};

// The colour made darker (factor below 1) or lighter (above 1), alpha kept.
[[nodiscard]] Color shade(Color color, double factor);
[[nodiscard]] Color withAlpha(Color color, int alpha);

} // namespace assetgen
