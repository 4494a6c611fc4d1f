/*
 * Keeps a memory surface of the frame's size and a software renderer that draws into it. A new
 * size replaces both, recreateContext() only the renderer, and size_ falls back to its default
 * when setFrameSize() cannot make the pair.
 */
#include "platform/render/OffscreenView.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <cmath>

namespace engine {

OffscreenView::~OffscreenView() {
    // The software renderer draws into the surface's pixels, so it is let go before they are
    // freed.
    renderer_.detach();
    SDL_FreeSurface(surface_);
}

void OffscreenView::setFrameSize(Size size) {
    const std::optional<FramePixels> wanted = framePixels(size);
    if (!wanted) {
        return;
    }
    const auto [width, height] = *wanted;
    if (surface_ && surface_->w == width && surface_->h == height) {
        return;
    }
    renderer_.detach();
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    size_ = {};
    // The uploads' format, so that blits into the surface need no conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!software) {
        logTagged("engine", "cannot create a %d x %d offscreen surface: %s", width, height,
                  SDL_GetError());
        // Reached with a null surface, which SDL_FreeSurface ignores, or with one that got no
        // renderer.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        size_ = {};
        return;
    }
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    renderer_.attach(software, size_, false);
}

void OffscreenView::recreateContext() {
    if (!surface_) {
        return;
    }
    renderer_.detach();
    if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface_)) {
        renderer_.attach(software, size_, false);
    } else {
        logTagged("engine", "cannot draw offscreen again: %s", SDL_GetError());
    }
}

} // namespace engine
