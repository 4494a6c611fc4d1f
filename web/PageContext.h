#pragma once

#include <EGL/egl.h>

// The page's WebGL 1 context on its canvas, made current through emscripten's EGL so that the
// library finds it as the host's context (the host-context view). Depth and stencil are not
// asked for; the library needs neither.
class PageContext {
  public:
    // Creates the context and makes it current; false (with a log line) when WebGL cannot be
    // had.
    bool create();
    // The browser restored a lost context: the old one is given up and a new one made current,
    // so that the library re-creates its objects in it.
    bool recreate();

  private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};
