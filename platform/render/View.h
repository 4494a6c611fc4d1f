#pragma once

#include "platform/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Renderer;

// What the desktop window reports, for the host to feed back in through its entry points.
struct WindowEvent {
    enum class Type { FingerDown, FingerMove, FingerUp, Back, LoseContext, Pause, Resume, Quit };
    Type type = Type::Quit;
    int id = 0;
    Vec2 position; // window pixels, origin top-left
};

// The GL view: where frames go. A window on the desktop, or an offscreen surface of the same
// size when headless. The drawing target is created when the frame size is first set.
class View {
  public:
    // A window (headless false) or an offscreen surface. Without a display to open a window
    // on, the view is an offscreen one (and says so in the log and through isHeadless).
    [[nodiscard]] static std::unique_ptr<View> create(bool headless);
    virtual ~View();

    virtual void setFrameSize(Size size) = 0;
    [[nodiscard]] virtual Size frameSize() const = 0;
    [[nodiscard]] virtual bool isHeadless() const = 0;
    // The renderer of the current drawing target; valid once the frame size is set.
    [[nodiscard]] virtual Renderer& renderer() = 0;
    // The next window event (mouse as finger 0, Escape/Backspace as back, F5 as context loss,
    // minimise/restore as pause/resume, closing as quit), if any.
    [[nodiscard]] virtual std::optional<WindowEvent> pollEvent() = 0;
};

} // namespace engine
