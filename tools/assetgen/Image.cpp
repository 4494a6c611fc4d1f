/*
 * Holds finished pictures as plain byte rows and provides the trimming, turning and copying that
 * atlas building needs, plus saving to disk. setPixel clears the colour of transparent pixels, and
 * the other operations move pixels without altering them, so byte comparison is enough to find
 * duplicate frames. Coordinates are not checked; callers must stay inside the picture.
 */
#include "Image.h"

#include "PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Fixed JPEG quality: the encoder is deterministic for given pixels and settings.
constexpr int JPEG_QUALITY = 90;

} // namespace

Image::Image(int width, int height)
    : w(width), h(height), data(static_cast<std::size_t>(width) * height * 4, 0) {}

Color Image::pixel(int x, int y) const {
    const std::uint8_t* p = &data[(static_cast<std::size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color c) {
    // Otherwise two invisible pixels with different colours would make identical-looking frames
    // count as different.
    if (c.a == 0) {
        c = {0, 0, 0, 0};
    }
    std::uint8_t* p = &data[(static_cast<std::size_t>(y) * w + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Rect Image::opaqueBounds() const {
    // The limits start inverted, so the first visible pixel sets all four, and right stays -1 if
    // there is none.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (data[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Both ends are inclusive: left 2 and right 4 make a width of 3.
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::crop(const Rect& area) const {
    Image out(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Rows are contiguous, so each is copied as one block; the area must lie within the
        // picture.
        const auto* from = &data[(static_cast<std::size_t>(area.y + y) * w + area.x) * 4];
        std::copy(from, from + static_cast<std::size_t>(area.width) * 4,
                  &out.data[static_cast<std::size_t>(y) * area.width * 4]);
    }
    return out;
}

Image Image::rotatedClockwise() const {
    Image out(h, w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The top row becomes the right column. In a 3x2 picture, (0, 0) moves to (1, 0) and
            // (2, 1) moves to (0, 2).
            out.setPixel(h - 1 - y, x, pixel(x, y));
        }
    }
    return out;
}

void Image::copyFrom(const Image& source, int x, int y) {
    for (int row = 0; row < source.h; ++row) {
        const auto* from = &source.data[static_cast<std::size_t>(row) * source.w * 4];
        // Transparent pixels are copied as well and overwrite what was there.
        std::copy(from, from + static_cast<std::size_t>(source.w) * 4,
                  &data[(static_cast<std::size_t>(y + row) * w + x) * 4]);
    }
}

namespace {

void saveJpeg(const Image& image, const std::filesystem::path& path) {
    // The surface borrows the image's bytes, so the image must outlive it. The cast is needed
    // because SDL takes a non-const pointer. RGBA32 means R, G, B, A in memory order on either
    // endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.bytes().data()), image.width(), image.height(), 32,
        image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw std::runtime_error("cannot make a surface for " + path.string() + ": " +
                                 SDL_GetError());
    }
    const int result = IMG_SaveJPG(surface, path.c_str(), JPEG_QUALITY);
    // Freed before the result is tested, so the error path releases it too.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

void savePng(const Image& image, const std::filesystem::path& path) {
    // Encoding comes before opening, so a failure there leaves an existing file untouched.
    const std::string bytes = encodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows up in the check below.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void saveImage(const Image& image, const std::filesystem::path& path) {
    // The match is exact: ".JPG" and ".jpeg" are written as PNG.
    if (path.extension() == ".jpg") {
        saveJpeg(image, path);
    } else {
        savePng(image, path);
    }
}

} // namespace assetgen
