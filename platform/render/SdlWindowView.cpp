#include "platform/render/SdlWindowView.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <cmath>

namespace engine {

namespace {

WindowEvent signal(WindowEvent::Type type) {
    WindowEvent event;
    event.type = type;
    return event;
}

} // namespace

std::unique_ptr<SdlWindowView> SdlWindowView::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logTagged("engine", "no display for a window (%s)", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlWindowView>(new SdlWindowView());
}

SdlWindowView::~SdlWindowView() {
    renderer_.detach();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowView::setFrameSize(Size size) {
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (width <= 0 || height <= 0) {
        logTagged("engine", "ignoring frame size %g x %g", static_cast<double>(size.width),
                  static_cast<double>(size.height));
        return;
    }
    if (window_ && size == size_) {
        return;
    }
    renderer_.detach();
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
    } else {
        window_ = SDL_CreateWindow("Games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN);
        if (!window_) {
            logTagged("engine", "cannot open a %d x %d window: %s", width, height, SDL_GetError());
            return;
        }
    }
    SDL_Renderer* target =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!target) {
        logTagged("engine", "no hardware renderer (%s): drawing in software", SDL_GetError());
        target = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!target) {
        logTagged("engine", "cannot draw into the window: %s", SDL_GetError());
        return;
    }
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    renderer_.attach(target, size_, true);
}

Vec2 SdlWindowView::toFramePixels(int x, int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float scaleX = windowWidth > 0 ? size_.width / static_cast<float>(windowWidth) : 1;
    const float scaleY = windowHeight > 0 ? size_.height / static_cast<float>(windowHeight) : 1;
    return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

std::optional<WindowEvent> SdlWindowView::pollEvent() {
    using Type = WindowEvent::Type;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return signal(Type::Quit);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                return WindowEvent{Type::FingerDown, 0,
                                   toFramePixels(event.button.x, event.button.y)};
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                return WindowEvent{Type::FingerMove, 0,
                                   toFramePixels(event.motion.x, event.motion.y)};
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                return WindowEvent{Type::FingerUp, 0,
                                   toFramePixels(event.button.x, event.button.y)};
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) {
                break;
            }
            switch (event.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
            case SDLK_BACKSPACE:
                return signal(Type::Back);
            case SDLK_F5:
                return signal(Type::LoseContext);
            default:
                break;
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                return signal(Type::Pause);
            }
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
                minimised_ = false;
                return signal(Type::Resume);
            }
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return signal(Type::Quit);
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace engine
