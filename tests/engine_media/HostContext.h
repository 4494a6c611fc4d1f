#pragma once

#include "platform/base/Geometry.h"

#include <EGL/egl.h>

namespace engine::testing {

// Plays the device's host: makes an OpenGL ES 2 context with a pixel buffer of its own and
// keeps it current while the engine runs, the way a GL surface's thread does.
class HostContext {
  public:
    HostContext(int width, int height);
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;
    ~HostContext();

    [[nodiscard]] bool isCurrent() const;
    // What a device does when the app comes back: the old context is gone, a new one current.
    void recreate();
    // The host's own framebuffer, read straight from GL (origin bottom-left).
    [[nodiscard]] Color4 pixelAt(int x, int y) const;

  private:
    void makeCurrent();
    void release();

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

} // namespace engine::testing
