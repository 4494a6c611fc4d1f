/*
 * Draws text through SDL_ttf into Image objects. renderAtSize() takes a face from font(), which
 * opens a size on first use, renders the plain glyphs and, for an outline, lays them over a wider
 * rim. renderFitted() calls it at falling sizes, cropping each result, until one fits the box. The
 * outline setting lives in the shared cached face, so renderAtSize() resets it around its work.
 */
#include "TextRenderer.h"

#include "Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

// Takes over the surface and frees it even when the conversion fails, so callers must not touch it
// again.
Image imageFromSurface(SDL_Surface* rendered) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        throw std::runtime_error(std::string("cannot convert rendered text: ") + SDL_GetError());
    }
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are `pitch` bytes apart, which can exceed four times the width.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            out.setPixel(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace

TextRenderer::TextRenderer(std::filesystem::path fontFile) : file(std::move(fontFile)) {
    // Open one size now so that a missing or broken face is reported before anything is drawn.
    (void)font(12);
}

// Must run before TTF_Quit, since closing a face needs the library still up.
TextRenderer::~TextRenderer() {
    for (auto& [size, opened] : fonts) {
        TTF_CloseFont(opened);
    }
}

TTF_Font* TextRenderer::font(int pointSize) {
    auto found = fonts.find(pointSize);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pointSize);
    if (opened == nullptr) {
        throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
    }
    fonts.emplace(pointSize, opened);
    return opened;
}

Image TextRenderer::renderAtSize(const std::string& text, int pointSize, Color color, int outline,
                                 Color outlineColor) {
    TTF_Font* face = font(pointSize);
    TTF_SetFontOutline(face, 0);
    SDL_Surface* fillSurface =
        TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (fillSurface == nullptr) {
        throw std::runtime_error("cannot render \"" + text + "\": " + TTF_GetError());
    }
    Image fill = imageFromSurface(fillSurface);
    if (outline == 0) {
        return fill;
    }
    TTF_SetFontOutline(face, outline);
    SDL_Surface* rimSurface = TTF_RenderUTF8_Blended(
        face, text.c_str(), SDL_Color{outlineColor.r, outlineColor.g, outlineColor.b, 255});
    TTF_SetFontOutline(face, 0);
    if (rimSurface == nullptr) {
        throw std::runtime_error("cannot render \"" + text + "\": " + TTF_GetError());
    }
    Image rim = imageFromSurface(rimSurface);
    // The outlined glyphs are `outline` pixels larger on every side than the plain ones.
    Canvas composed(rim.width(), rim.height());
    composed.draw(rim, 0, 0);
    composed.draw(fill, outline, outline);
    return composed.toImage();
}

Image TextRenderer::renderFitted(const std::string& text, int maxWidth, int maxHeight, Color color,
                                 int outline, Color outlineColor) {
    // Glyphs sit inside a taller line box; fitting the inked pixels makes a letter fill its
    // picture.
    const auto inked = [&](int size) {
        const Image full = renderAtSize(text, size, color, outline, outlineColor);
        return full.crop(full.opaqueBounds());
    };
    const int probeSize = std::max(maxHeight, 8);
    const Image probe = inked(probeSize);
    // Without ink there is nothing to scale, and the ratio below would divide by zero.
    if (probe.width() == 0) {
        return probe;
    }
    const double scale = std::min(static_cast<double>(maxWidth) / probe.width(),
                                  static_cast<double>(maxHeight) / probe.height());
    // Ink grows roughly in step with the point size, so one probe gives the start: 100 points
    // inked 50 by 70, for a box of 200 by 100, give scale 1.43 and size 143. The extra point
    // offsets the truncation, and the loop steps down to the first fit.
    for (int size = std::max(4, static_cast<int>(probeSize * scale) + 1); size > 4; --size) {
        Image candidate = inked(size);
        if (candidate.width() <= maxWidth && candidate.height() <= maxHeight) {
            return candidate;
        }
    }
    // Size 4 is the floor and is returned unchecked, so the result can exceed a tiny box.
    return inked(4);
}

} // namespace assetgen
