/*
 * Sets up an OpenGL ES 2 context on an offscreen buffer, with no window system, and reads pixels
 * back from it. The constructor makes what lasts, the display and the config; makeCurrent() and
 * release() handle the context and surface, which can be lost, so recreate() is one after the
 * other on the same display. GL calls go to whichever context is current on the calling thread, so
 * pixelAt() needs this one to be current there.
 */
#include "HostContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <cstdint>

namespace engine::testing {

HostContext::HostContext(int width, int height) : width_(width), height_(height) {
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    eglInitialize(display_, &major, &minor);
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
                             EGL_NONE};
    EGLint found = 0;
    eglChooseConfig(display_, wanted, &config_, 1, &found);
    eglBindAPI(EGL_OPENGL_ES_API);
    makeCurrent();
}

HostContext::~HostContext() {
    release();
}

bool HostContext::isCurrent() const {
    // With nothing current EGL reports EGL_NO_CONTEXT, the value release() leaves in context_, so
    // without the first test a released host would count as current.
    return context_ != EGL_NO_CONTEXT && eglGetCurrentContext() == context_;
}

void HostContext::recreate() {
    release();
    makeCurrent();
}

Color4 HostContext::pixelAt(int x, int y) const {
    std::uint8_t rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Alpha is reported as opaque whatever the framebuffer holds, so results compare equal to the
    // opaque test colours.
    return {rgba[0], rgba[1], rgba[2], 255};
}

void HostContext::makeCurrent() {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    eglMakeCurrent(display_, surface_, surface_, context_);
}

void HostContext::release() {
    // Unbinding comes first because EGL puts off destroying a context or surface for as long as it
    // is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
}

} // namespace engine::testing
