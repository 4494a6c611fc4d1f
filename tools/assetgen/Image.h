#pragma once

#include "Params.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A finished picture: straight RGBA, 8 bits per channel, rows from the top. Fully transparent
// pixels are always stored as 0,0,0,0, so equal-looking pictures have equal bytes.
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    [[nodiscard]] int width() const { return w; }
    [[nodiscard]] int height() const { return h; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return data; }

    [[nodiscard]] Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

    // The smallest rectangle holding every pixel with alpha above 0; empty if there is none.
    [[nodiscard]] Rect opaqueBounds() const;
    [[nodiscard]] Image crop(const Rect& area) const;
    // Turned a quarter turn clockwise: the result is height wide and width tall.
    [[nodiscard]] Image rotatedClockwise() const;
    // Copies source unblended with its top-left corner at (x, y); source must lie inside.
    void copyFrom(const Image& source, int x, int y);

  private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> data;
};

// Writes a PNG (encodePng) or, for a ".jpg" path, a JPEG (alpha dropped). Throws
// std::runtime_error.
void saveImage(const Image& image, const std::filesystem::path& path);

} // namespace assetgen
