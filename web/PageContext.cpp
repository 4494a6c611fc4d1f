/*
 * Keeps at most one context handle, with first creation and restoration sharing one path that ends
 * current or at 0.
 */
#include "PageContext.h"

#include "platform/base/Log.h"

bool PageContext::create() {
    return recreate();
}

bool PageContext::recreate() {
    // On the first call the handle is 0, so there is nothing to tear down.
    if (context_ != 0) {
        emscripten_webgl_make_context_current(0);
        emscripten_webgl_destroy_context(context_);
        context_ = 0;
    }
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every default first, so it must precede the overrides below.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0 ||
        emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
        engine::logWarning("web host: the page's canvas gives no WebGL context");
        context_ = 0;
        return false;
    }
    return true;
}
