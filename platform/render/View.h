#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Backend.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Renderer;

// What the desktop window reports, for the host to feed back in through its entry points.
struct WindowEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        Back,
        LoseContext,
        Pause,
        Resume,
        // The user gave the window a new size: the host re-creates the surface at `size`,
        // as a device does when it turns.
        Resize,
        Quit
    };
    Type type = Type::Quit;
    int id = 0;
    Vec2 position; // window pixels, origin top-left
    Size size;     // Resize only: the new frame size in pixels
};

// The GL view: where frames go. On a device, the GL context the host made current; on the
// desktop a window, or an offscreen target of the same size when headless. Each is drawn by
// OpenGL ES 2 where a context can be had on a GPU's driver, else by SDL's software renderer.
// The drawing target is created when the frame size is first set.
class View {
  public:
    // The view a library start gets, chosen in this order: unless the software renderer is
    // `wanted`, a GL context current on this thread (the host's: no window is made); else a
    // window (headless false) or an offscreen target, drawn by GLES where a context can be
    // made and GLES is `wanted` by name or the context's driver is a GPU's (see
    // backendThrough), else in software. Without a display to open a window on, the view is
    // an offscreen one (and says so through isHeadless). One log line names what draws and
    // why.
    [[nodiscard]] static std::unique_ptr<View> create(bool headless, std::optional<Backend> wanted);
    virtual ~View();

    // Creates the drawing target at `size` pixels, or re-creates it when the size changed.
    virtual void setFrameSize(Size size) = 0;
    [[nodiscard]] virtual Size frameSize() const = 0;
    [[nodiscard]] virtual bool isHeadless() const = 0;
    [[nodiscard]] virtual Backend backend() const = 0;
    // The GL context was lost (the host re-created its surface): a view that owns its
    // context destroys it and makes a new one, the host's view takes the one now current.
    // Every picture is uploaded again from its texture when next drawn.
    virtual void recreateContext() = 0;
    // Whether the context the pictures live in is still the one current: a host that kept its
    // EGL context across a pause has lost nothing. A view that owns its context never keeps it
    // through a new surface.
    [[nodiscard]] virtual bool keepsContext() const { return false; }
    // The renderer of the current drawing target; valid once the frame size is set.
    [[nodiscard]] virtual Renderer& renderer() = 0;
    // The next window event (see WindowEvents.h), if any; never any for an offscreen view or
    // the host's context.
    [[nodiscard]] virtual std::optional<WindowEvent> pollEvent() = 0;
};

// A frame size in whole pixels, as a drawing target is made.
struct FramePixels {
    int width = 0;
    int height = 0;
    [[nodiscard]] Size size() const {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
};
// `size` rounded to whole pixels; none, with a log line, when a side rounds to nothing: a
// view keeps its current target then.
[[nodiscard]] std::optional<FramePixels> framePixels(Size size);

// The one log line naming the backend in use, as "drawing with <what> (<details>)".
void logBackendInUse(const std::string& what, const std::string& details);

} // namespace engine
