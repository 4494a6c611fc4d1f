#include "MediaTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/scene/Sprite.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Plays the device's host: makes an OpenGL ES 2 context with a pixel buffer of its own and
// keeps it current while the engine runs, the way a GL surface's thread does.
class HostContext {
  public:
    HostContext(int width, int height) : width_(width), height_(height) {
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
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;
    ~HostContext() { release(); }

    [[nodiscard]] bool isCurrent() const {
        return context_ != EGL_NO_CONTEXT && eglGetCurrentContext() == context_;
    }
    // What a device does when the app comes back: the old context is gone, a new one current.
    void recreate() {
        release();
        makeCurrent();
    }
    // The host's own framebuffer, read straight from GL (origin bottom-left).
    [[nodiscard]] Color4 pixelAt(int x, int y) const {
        std::uint8_t rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], 255};
    }

  private:
    void makeCurrent() {
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
        surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
        eglMakeCurrent(display_, surface_, surface_, context_);
    }
    void release() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
    }

    int width_;
    int height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

void drawFrame(Engine& engine, Node* root) {
    Renderer& renderer = engine.sharedView().renderer();
    renderer.beginFrame();
    root->visit(renderer, Transform::identity());
    renderer.endFrame();
}

TEST(HostContextTest, TheEngineDrawsIntoTheContextTheHostMadeCurrent) {
    HostContext host(200, 100);
    ASSERT_TRUE(host.isCurrent());
    EngineScope scope({200, 100}, false, true, Backend::Gles);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Gles);
    EXPECT_EQ(scope.countLines("drawing with OpenGL ES 2 in the host's GL context"), 1);
    // No context of the engine's own: the host's is still the current one.
    EXPECT_TRUE(host.isCurrent());

    writePicture((scope.assets().path() / "corners.png").string(), 20, 10,
                 [](int x, int y) { return cornerColour(x, y, 20, 10); });
    Sprite* sprite = Sprite::create("corners.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 50);
    drawFrame(scope.engine(), sprite);
    EXPECT_EQ(host.pixelAt(101, 58), red);
    EXPECT_EQ(host.pixelAt(118, 51), yellow);
    EXPECT_EQ(host.pixelAt(99, 55), black);

    // The surface is re-created with a new context: the pictures come back from their pixels.
    host.recreate();
    scope.engine().sharedView().recreateContext();
    drawFrame(scope.engine(), sprite);
    EXPECT_EQ(host.pixelAt(101, 58), red);
    EXPECT_EQ(host.pixelAt(118, 51), yellow);
}

TEST(HostContextTest, TheSoftwareRendererLeavesTheHostsContextAlone) {
    HostContext host(200, 100);
    EngineScope scope({200, 100}, false, true, Backend::Software);
    EXPECT_EQ(scope.engine().sharedView().backend(), Backend::Software);
    EXPECT_EQ(scope.countLines("host's GL context"), 0);
}

} // namespace
} // namespace engine::testing
