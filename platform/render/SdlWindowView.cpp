/*
 * Shows frames in a desktop window through SDL's own renderer. Opening the view only starts SDL's
 * video subsystem; the window and its drawing target come with the first usable frame size. A
 * later change of size or a lost context detaches renderer_ and attaches a freshly made target to
 * the same window.
 */
#include "platform/render/SdlWindowView.h"

#include "platform/base/Log.h"
#include "platform/render/DriverLibraries.h"

#include <SDL.h>
#include <cmath>

namespace engine {

std::unique_ptr<SdlWindowView> SdlWindowView::open(const std::string& whyNotGles,
                                                   bool softwareOnly) {
    // The destructor balances this call; on failure no view exists, so nothing is left to balance.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logTagged("engine", "no display for a window (%s)", SDL_GetError());
        return nullptr;
    }
    logBackendInUse(softwareOnly ? "the software renderer in a window"
                                 : "SDL's renderer in a window",
                    whyNotGles);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<SdlWindowView>(new SdlWindowView(softwareOnly));
}

SdlWindowView::~SdlWindowView() {
    // Members are destroyed only after this body, so renderer_ must let go of its target here,
    // while the window still exists.
    renderer_.detach();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowView::setFrameSize(Size size) {
    const std::optional<FramePixels> wanted = framePixels(size);
    if (!wanted) {
        return;
    }
    const auto [width, height] = *wanted;
    if (window_ && size == size_) {
        return;
    }
    renderer_.detach();
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
    } else {
        // On failure window_ stays null and size_ keeps its old value, so the next call tries
        // again.
        window_ = SDL_CreateWindow("Games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        if (!window_) {
            logTagged("engine", "cannot open a %d x %d window: %s", width, height, SDL_GetError());
            return;
        }
    }
    // The rounded size is kept, so 639.6 x 480 is stored as 640 x 480. It must be set before
    // attachRenderer, which hands it to renderer_.
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    attachRenderer();
}

void SdlWindowView::recreateContext() {
    if (window_) {
        renderer_.detach();
        attachRenderer();
    }
}

void SdlWindowView::attachRenderer() {
    // An accelerated SDL renderer draws through a GL driver too.
    const DriverLibraries driver;
    SDL_Renderer* target = nullptr;
    if (!softwareOnly_) {
        target =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!target) {
            logTagged("engine", "no hardware renderer (%s): drawing in software", SDL_GetError());
        }
    }
    // Reached without a target either because software was asked for or because the hardware
    // attempt failed.
    if (!target) {
        target = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!target) {
        logTagged("engine", "cannot draw into the window: %s", SDL_GetError());
        return;
    }
    driver.keepLoaded();
    renderer_.attach(target, size_, true);
}

std::optional<WindowEvent> SdlWindowView::pollEvent() {
    return events_.poll(window_, size_);
}

} // namespace engine
