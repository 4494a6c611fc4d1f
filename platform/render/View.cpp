/*
 * Picks where frames are drawn by trying candidates in order and returning the first that works:
 * the host's current context, a GLES window, an SDL window, a GLES offscreen target, and finally a
 * software offscreen one. Each fallback carries along whyNotGles for the log line. The helpers
 * below give views a common way to round frame sizes and to report the backend.
 */
#include "platform/render/View.h"

#include "platform/base/Log.h"
#ifndef __EMSCRIPTEN__
#include "platform/render/GlesOffscreenView.h"
#endif
#include "platform/render/GlesWindowView.h"
#include "platform/render/HostContextView.h"
#include "platform/render/OffscreenView.h"
#include "platform/render/SdlWindowView.h"

#include <cmath>

namespace engine {

std::unique_ptr<View> View::create(bool headless, std::optional<Backend> wanted) {
    // No preference (an empty `wanted`) differs from Software too, so GLES is tried then.
    const bool gles = wanted != Backend::Software;
    // A device's own context is always drawn into: the host made it for us.
    if (gles && HostContextView::hasCurrentContext()) {
        return std::make_unique<HostContextView>();
    }
    // Stays as it is when GLES is not tried at all; otherwise it is handed to each GLES attempt.
    std::string whyNotGles = "the software renderer was asked for";
    // Set once a context of ours showed that the GL driver is a software rasterizer.
    bool rasterizerDriver = false;
    if (!headless) {
        if (gles) {
            if (auto window = GlesWindowView::open(whyNotGles)) {
                const std::string driver = GlesRenderer::driverName();
                if (backendThrough(wanted, driver, whyNotGles) == Backend::Gles) {
                    logBackendInUse("OpenGL ES 2 in a window", driver);
                    return window;
                }
                // Makes SDL draw in software and rules out the GLES offscreen attempt below. The
                // refused window is destroyed at the end of this scope, before SDL opens its own.
                rasterizerDriver = true;
            }
        }
        if (auto window = SdlWindowView::open(whyNotGles, rasterizerDriver)) {
            return window;
        }
        logTagged("engine", "drawing offscreen instead of in a window");
    }
#ifndef __EMSCRIPTEN__
    // A browser has no surfaceless EGL: its drawing is the page's context, found above.
    if (gles && !rasterizerDriver) {
        if (auto offscreen = GlesOffscreenView::open(whyNotGles)) {
            const std::string driver = GlesRenderer::driverName();
            if (backendThrough(wanted, driver, whyNotGles) == Backend::Gles) {
                logBackendInUse("OpenGL ES 2 offscreen", "EGL pixel buffer, " + driver);
                return offscreen;
            }
        }
    }
#endif
    auto offscreen = std::make_unique<OffscreenView>();
    logBackendInUse("the software renderer offscreen", whyNotGles);
    return offscreen;
}

View::~View() = default;

// Halves round away from zero: a side of 0.5 becomes 1 pixel, while 0.4 becomes 0 and the size is
// refused.
std::optional<FramePixels> framePixels(Size size) {
    const FramePixels pixels{static_cast<int>(std::lround(size.width)),
                             static_cast<int>(std::lround(size.height))};
    if (pixels.width <= 0 || pixels.height <= 0) {
        logTagged("engine", "ignoring frame size %g x %g", static_cast<double>(size.width),
                  static_cast<double>(size.height));
        return std::nullopt;
    }
    return pixels;
}

void logBackendInUse(const std::string& what, const std::string& details) {
    logTagged("engine", "drawing with %s (%s)", what.c_str(), details.c_str());
}

} // namespace engine
