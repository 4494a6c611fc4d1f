#pragma once

#include <emscripten/html5.h>

// The page's WebGL 1 context on its canvas, made current so that the library finds it as the
// host's context (the host-context view). Opaque, without depth, stencil or antialiasing: the
// library clears every frame to opaque black and needs none of them.
class PageContext {
  public:
    // Creates the context and makes it current; false (with a log line) when WebGL cannot be
    // had.
    bool create();
    // The browser restored a lost context: the old one is given up and a new one made current,
    // which the library takes for a new context and fills with its objects again.
    bool recreate();

  private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
};
