/*
 * Translates SDL's event queue into window events, one for each call of poll. Events without a
 * meaning for the host are dropped on the way to the next one that has one. Two flags carry state
 * between calls, the held left button and the minimised window, so that moves and releases follow
 * a press and a resume follows a pause.
 */
#include "platform/render/WindowEvents.h"

#include <SDL.h>

namespace engine {

namespace {

WindowEvent signal(WindowEvent::Type type) {
    WindowEvent event;
    event.type = type;
    return event;
}

// The id keeps its default of 0, which makes the mouse finger 0.
WindowEvent finger(WindowEvent::Type type, Vec2 position) {
    WindowEvent event = signal(type);
    event.position = position;
    return event;
}

// Mouse positions are in window points; frames are in pixels.
Vec2 toFramePixels(SDL_Window* window, Size frameSize, int x, int y) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // A window 800 points wide showing a frame of 1600 pixels has a scale of 2, so x 100 becomes
    // 200. A side reported as 0 uses scale 1 to avoid dividing by zero.
    const float scaleX = windowWidth > 0 ? frameSize.width / static_cast<float>(windowWidth) : 1;
    const float scaleY = windowHeight > 0 ? frameSize.height / static_cast<float>(windowHeight) : 1;
    return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
}

} // namespace

std::optional<WindowEvent> WindowEvents::poll(SDL_Window* window, Size frameSize) {
    using Type = WindowEvent::Type;
    SDL_Event event;
    // Returning leaves later events queued, so a caller has to poll until it gets none to catch
    // up.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return signal(Type::Quit);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                return finger(Type::FingerDown,
                              toFramePixels(window, frameSize, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement without the button held is mere hovering, which has no counterpart on a
            // touch screen.
            if (mouseDown_) {
                return finger(Type::FingerMove,
                              toFramePixels(window, frameSize, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press reported here, so no finger goes up that never
            // went down.
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                return finger(Type::FingerUp,
                              toFramePixels(window, frameSize, event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key down makes SDL repeat it; without this test one long press would go
            // back several times.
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
            // The flag lets through one pause until the matching resume, even if SDL repeats the
            // event.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                return signal(Type::Pause);
            }
            // SDL also sends this when a maximised window returns to normal size, which must not
            // resume a host that was never paused.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
                minimised_ = false;
                return signal(Type::Resume);
            }
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return signal(Type::Quit);
            }
            // Only a size the user gave: the view's own SDL_SetWindowSize is no news.
            if (event.window.event == SDL_WINDOWEVENT_RESIZED && event.window.data1 > 0 &&
                event.window.data2 > 0) {
                const Size size{static_cast<float>(event.window.data1),
                                static_cast<float>(event.window.data2)};
                // A size the frame already has would make the host re-create its surface for
                // nothing.
                if (size != frameSize) {
                    WindowEvent resized = signal(Type::Resize);
                    resized.size = size;
                    return resized;
                }
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace engine
