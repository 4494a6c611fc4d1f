/*
 * Opens a hidden SDL window with an OpenGL ES 2 context, then sizes it, shows it and draws into it
 * through the renderer. open() leaves the renderer unattached; the first accepted setFrameSize()
 * shows the window and attaches the renderer, and a later change of size replaces the context.
 * Contexts are made in makeContext() and let go in destroyContext(), which first has the renderer
 * give up its GL objects.
 */
#include "platform/render/GlesWindowView.h"

#include "platform/base/Log.h"
#include "platform/render/DriverLibraries.h"

#include <SDL.h>
#include <cmath>

namespace engine {

std::unique_ptr<GlesWindowView> GlesWindowView::open(std::string& whyNot) {
    // Through EGL, as on a device; X11 would otherwise go through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const DriverLibraries driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display for a window: ") + SDL_GetError();
        return nullptr;
    }
    // Owned from here on, so that the failing return below runs the destructor, which balances the
    // SDL_InitSubSystem above.
    std::unique_ptr<GlesWindowView> view(new GlesWindowView());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Shown once the first frame size is set.
    view->window_ = SDL_CreateWindow("Games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!view->window_ || !view->makeContext()) {
        whyNot = std::string("no OpenGL ES 2 context for a window: ") + SDL_GetError();
        return nullptr;
    }
    driver.keepLoaded();
    return view;
}

GlesWindowView::GlesWindowView() {
    // Reads window_ when a frame ends, not now: the window is created after this constructor has
    // run.
    renderer_.setPresenter([this] { SDL_GL_SwapWindow(window_); });
}

GlesWindowView::~GlesWindowView() {
    destroyContext();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlesWindowView::makeContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        destroyContext();
        return false;
    }
    // The host paces the frames.
    SDL_GL_SetSwapInterval(0);
    return true;
}

void GlesWindowView::destroyContext() {
    if (!context_) {
        return;
    }
    // GL deletes names in whichever context is current. With another one current, detach() would
    // hit that context's objects, so the renderer just forgets its own, which go with their
    // context.
    if (SDL_GL_GetCurrentContext() == context_) {
        renderer_.detach();
    } else {
        renderer_.abandonContext();
    }
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

void GlesWindowView::setFrameSize(Size size) {
    const std::optional<FramePixels> wanted = framePixels(size);
    if (!wanted) {
        return;
    }
    const auto [width, height] = *wanted;
    const Size pixels = wanted->size();
    // An equal size is skipped only while the renderer is attached, so after a failed attempt the
    // same size tries again.
    if (renderer_.isAttached() && pixels == size_) {
        return;
    }
    int shownWidth = 0;
    int shownHeight = 0;
    SDL_GetWindowSize(window_, &shownWidth, &shownHeight);
    if (shownWidth != width || shownHeight != height) {
        SDL_SetWindowSize(window_, width, height);
    }
    if (size_.width <= 0) {
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_ShowWindow(window_);
    }
    // Set before recreateContext(), which does nothing without a size and attaches the renderer at
    // this one.
    size_ = pixels;
    // A new size is a new surface, as when a device turns.
    recreateContext();
}

void GlesWindowView::recreateContext() {
    if (size_.width <= 0) {
        return;
    }
    destroyContext();
    if (!makeContext() || !renderer_.attach(size_, GlesRenderer::Target::FrameTexture)) {
        logTagged("engine", "cannot draw into the window: %s", SDL_GetError());
    }
}

std::optional<WindowEvent> GlesWindowView::pollEvent() {
    return events_.poll(window_, size_);
}

} // namespace engine
