#pragma once

#include "platform/render/View.h"

#include <optional>

struct SDL_Window;

namespace engine {

// Turns SDL's events for a desktop window into the host's window events: the mouse as finger
// 0 while its left button is down, Escape/Backspace as the back key, F5 as a context loss,
// minimise/restore as pause/resume, a resize by the user as a new frame size, closing as
// quit. Shared by the software and the GL window.
class WindowEvents {
  public:
    // The next event for a window showing frames of `frameSize` pixels, if any.
    [[nodiscard]] std::optional<WindowEvent> poll(SDL_Window* window, Size frameSize);

  private:
    bool minimised_ = false;
    bool mouseDown_ = false;
};

} // namespace engine
