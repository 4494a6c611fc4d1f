#include "platform/render/GlesOffscreenView.h"

#include "platform/base/Log.h"

#include <EGL/eglext.h>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The surfaceless display, initialised once for the process and never terminated: engines
// come and go (one per test), and the driver stays loaded meanwhile.
EGLDisplay surfacelessDisplay(std::string& whyNot) {
    static const EGLDisplay display = [] {
        const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            return EGL_NO_DISPLAY;
        }
        EGLDisplay surfaceless =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0;
        EGLint minor = 0;
        if (surfaceless == EGL_NO_DISPLAY ||
            eglInitialize(surfaceless, &major, &minor) != EGL_TRUE) {
            return EGL_NO_DISPLAY;
        }
        return surfaceless;
    }();
    if (display == EGL_NO_DISPLAY) {
        whyNot = "EGL has no surfaceless platform here";
    }
    return display;
}

// The context of the last view to go, handed to the next one made with the renderer's program
// still in it: a software driver starts threads and takes memory for each context it makes,
// and builds its shader variants again for each program. The view that went deleted every
// other object it had made in the context.
struct HandedContext {
    EGLContext context = EGL_NO_CONTEXT;
    GlesProgram program;
};

HandedContext& contextForNextView() {
    static HandedContext handed;
    return handed;
}

// How many frames the driver may hold queued before one is waited for.
constexpr int kFramesPerFinish = 30;

std::string eglFailure(const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed with EGL error 0x%x", what,
                  static_cast<unsigned>(eglGetError()));
    return text;
}

} // namespace

std::unique_ptr<GlesOffscreenView> GlesOffscreenView::open(std::string& whyNot) {
    const EGLDisplay display = surfacelessDisplay(whyNot);
    if (display == EGL_NO_DISPLAY) {
        return nullptr;
    }
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
        eglChooseConfig(display, wanted, &config, 1, &found) != EGL_TRUE || found == 0) {
        whyNot = "EGL offers no OpenGL ES 2 pixel buffer";
        return nullptr;
    }
    std::unique_ptr<GlesOffscreenView> view(new GlesOffscreenView(display, config));
    if (!view->makeContext(1, 1)) {
        whyNot = eglFailure("making an OpenGL ES 2 context");
        return nullptr;
    }
    return view;
}

GlesOffscreenView::GlesOffscreenView(EGLDisplay display, EGLConfig config)
    : display_(display), config_(config) {
    // Nothing shows a pixel buffer, so nothing would ever wait for its frames: a run drawing
    // every frame queues the driver's work, which grew by hundreds of MiB within a minute on a
    // busy machine. Finishing every frame would cost tests and scripts the full drawing of
    // frames nobody reads (ten times their run time); finishing one frame in
    // kFramesPerFinish bounds the queue to a fraction of a second of frames.
    renderer_.setPresenter([framesSinceFinish = 0]() mutable {
        if (++framesSinceFinish == kFramesPerFinish) {
            framesSinceFinish = 0;
            glFinish();
        }
    });
}

GlesOffscreenView::~GlesOffscreenView() {
    dropContext(true);
}

bool GlesOffscreenView::makeContext(int width, int height) {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    HandedContext handed = std::exchange(contextForNextView(), {});
    context_ = handed.context;
    handedProgram_ = handed.program;
    if (context_ == EGL_NO_CONTEXT) {
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    }
    surface_ = context_ != EGL_NO_CONTEXT
                   ? eglCreatePbufferSurface(display_, config_, surfaceAttributes)
                   : EGL_NO_SURFACE;
    if (surface_ == EGL_NO_SURFACE ||
        eglMakeCurrent(display_, surface_, surface_, context_) != EGL_TRUE) {
        destroyContext();
        return false;
    }
    return true;
}

void GlesOffscreenView::destroyContext() {
    dropContext(false);
}

void GlesOffscreenView::dropContext(bool forNextView) {
    if (context_ == EGL_NO_CONTEXT) {
        return;
    }
    const bool current = eglGetCurrentContext() == context_;
    // Only a context the renderer emptied itself is handed on.
    const bool handOn = forNextView && current && contextForNextView().context == EGL_NO_CONTEXT;
    GlesProgram program = std::exchange(handedProgram_, {});
    if (handOn && renderer_.isAttached()) {
        program = renderer_.detachKeepingProgram();
    } else if (current) {
        renderer_.detach();
    } else {
        renderer_.abandonContext();
    }
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, surface_);
        surface_ = EGL_NO_SURFACE;
    }
    if (handOn) {
        contextForNextView() = {context_, program};
    } else {
        eglDestroyContext(display_, context_);
    }
    context_ = EGL_NO_CONTEXT;
}

void GlesOffscreenView::setFrameSize(Size size) {
    const std::optional<FramePixels> wanted = framePixels(size);
    if (!wanted) {
        return;
    }
    const Size pixels = wanted->size();
    if (renderer_.isAttached() && pixels == size_) {
        return;
    }
    size_ = pixels;
    if (!replaceSurface()) {
        recreateContext();
    }
}

bool GlesOffscreenView::replaceSurface() {
    if (context_ == EGL_NO_CONTEXT || eglGetCurrentContext() != context_) {
        return false;
    }
    const EGLint attributes[] = {EGL_WIDTH, static_cast<EGLint>(size_.width), EGL_HEIGHT,
                                 static_cast<EGLint>(size_.height), EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(display_, config_, attributes);
    if (surface == EGL_NO_SURFACE) {
        return false;
    }
    if (eglMakeCurrent(display_, surface, surface, context_) != EGL_TRUE) {
        eglDestroySurface(display_, surface);
        return false;
    }
    eglDestroySurface(display_, surface_);
    surface_ = surface;
    if (renderer_.isAttached()) {
        renderer_.resize(size_);
        return true;
    }
    return renderer_.attach(size_, GlesRenderer::Target::BoundFramebuffer,
                            std::exchange(handedProgram_, {}));
}

void GlesOffscreenView::recreateContext() {
    if (size_.width <= 0) {
        return;
    }
    destroyContext();
    const int width = static_cast<int>(size_.width);
    const int height = static_cast<int>(size_.height);
    if (!makeContext(width, height) ||
        !renderer_.attach(size_, GlesRenderer::Target::BoundFramebuffer,
                          std::exchange(handedProgram_, {}))) {
        logTagged("engine", "cannot draw a %d x %d frame offscreen: %s", width, height,
                  eglFailure("making the context").c_str());
        size_ = {};
    }
}

} // namespace engine
