#include "platform/render/HostContextView.h"

#include "platform/base/Log.h"

#include <EGL/egl.h>

namespace engine {

bool HostContextView::hasCurrentContext() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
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
    if (renderer_.isAttached() && eglGetCurrentContext() == context_) {
        renderer_.resize(size_);
        return;
    }
    attachToCurrentContext();
}

void HostContextView::recreateContext() {
    if (size_.width > 0) {
        attachToCurrentContext();
    }
}

void HostContextView::attachToCurrentContext() {
    // A host that kept its context across the pause still has our objects in it; any other
    // context is a new one, and the objects died with the old.
    if (eglGetCurrentContext() == context_ && renderer_.isAttached()) {
        renderer_.detach();
    } else {
        renderer_.abandonContext();
    }
    context_ = eglGetCurrentContext();
    if (context_ == EGL_NO_CONTEXT) {
        logTagged("engine", "no GL context is current: nothing can be drawn until the host "
                            "makes one current and calls nativeInit again");
        return;
    }
    if (!renderer_.attach(size_, GlesRenderer::Target::BoundFramebuffer)) {
        logTagged("engine", "the host's GL context cannot draw the games");
    }
}

} // namespace engine
