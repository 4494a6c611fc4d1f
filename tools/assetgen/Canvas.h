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
    // From now on paint lands only inside the path (anti-aliased at its edge), until clearClip().
    void clipTo(const Path& path);
    void clearClip();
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
    // Calls visit(row, coverage) for every row the path touches, coverage one value per column.
    template <typename Visit> void rasterize(const Path& path, Visit visit) const;

    int w;
    int h;
    std::vector<float> pixels;
    // Per-pixel coverage of the clip path; empty when nothing is clipped.
    std::vector<float> clip;
};

// The colour made darker (factor below 1) or lighter (above 1), alpha kept.
[[nodiscard]] Color shade(Color color, double factor);
[[nodiscard]] Color withAlpha(Color color, int alpha);

} // namespace assetgen
