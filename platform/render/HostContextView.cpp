#include "platform/render/HostContextView.h"

#include "platform/base/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#include <EGL/egl.h>
#endif

namespace engine {

namespace {

// The context current on this thread, or null. A browser's WebGL contexts are known by the
// handles emscripten gives them, a new one for every context made.
void* currentContext() {
#ifdef __EMSCRIPTEN__
    return reinterpret_cast<void*>(emscripten_webgl_get_current_context());
#else
    return eglGetCurrentContext();
#endif
}

} // namespace

bool HostContextView::hasCurrentContext() {
    return currentContext() != nullptr;
}

HostContextView::HostContextView() {
    logBackendInUse("OpenGL ES 2 in the host's GL context", GlesRenderer::driverName());
}

void HostContextView::setFrameSize(Size size) {
    const std::optional<FramePixels> wanted = framePixels(size);
    if (!wanted) {
        return;
    }
    size_ = wanted->size();
    if (renderer_.isAttached() && currentContext() == context_) {
        renderer_.resize(size_);
        return;
    }
    attachToCurrentContext();
}

void HostContextView::recreateContext() {
    // Accepted widths are at least 1, so 0 means no size yet and the first setFrameSize attaches
    // instead.
    if (size_.width > 0) {
        attachToCurrentContext();
    }
}

bool HostContextView::keepsContext() const {
    return renderer_.isAttached() && context_ != nullptr && currentContext() == context_;
}

void HostContextView::attachToCurrentContext() {
    // A host that kept its context across the pause still has our objects in it; any other
    // context is a new one, and the objects died with the old.
    if (currentContext() == context_ && renderer_.isAttached()) {
        renderer_.detach();
    } else {
        renderer_.abandonContext();
    }
    context_ = currentContext();
    if (context_ == nullptr) {
        logTagged("engine", "no GL context is current: nothing can be drawn until the host "
                            "makes one current and calls nativeInit again");
        return;
    }
    if (!renderer_.attach(size_, GlesRenderer::Target::BoundFramebuffer)) {
        logTagged("engine", "the host's GL context cannot draw the games");
    }
}

} // namespace engine
