#pragma once

#include "platform/render/GlesRenderer.h"
#include "platform/render/View.h"

#include <EGL/egl.h>
#include <memory>
#include <string>

namespace engine {

// The headless GL backend: an OpenGL ES 2 context of its own on EGL's surfaceless platform
// (no display, no GPU needed: Mesa draws in software), drawing into a pixel buffer of the
// frame size. For tests, benchmarks and headless runs.
class GlesOffscreenView final : public View {
  public:
    // Null, with the reason in `whyNot`, when no such context can be made. The context is
    // current on return, so that its driver can be asked its name.
    [[nodiscard]] static std::unique_ptr<GlesOffscreenView> open(std::string& whyNot);
    GlesOffscreenView(const GlesOffscreenView&) = delete;
    GlesOffscreenView& operator=(const GlesOffscreenView&) = delete;
    ~GlesOffscreenView() override;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return true; }
    [[nodiscard]] Backend backend() const override { return Backend::Gles; }
    // Destroys the context and its pixel buffer and makes new ones of the same size.
    void recreateContext() override;
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override { return std::nullopt; }

  private:
    GlesOffscreenView(EGLDisplay display, EGLConfig config);
    // A context and a pixel buffer of `width` x `height`, made current; false on failure. The
    // context is the one the last view to go left behind (with its program), where there is
    // one.
    [[nodiscard]] bool makeContext(int width, int height);
    // Destroys the context and its pixel buffer, as a lost context would be.
    void destroyContext();
    // Deletes what the renderer made in the context and destroys the pixel buffer; the context
    // itself and the renderer's program are kept for the next view when `forNextView` (and
    // none is kept yet), else destroyed.
    void dropContext(bool forNextView);
    // Gives the current context a pixel buffer of the frame size in place of its own: the
    // context, its program and its uploaded pictures are kept, and a software driver does not
    // start its threads and build its shaders again. False when that cannot be done (no
    // context yet, or EGL refuses), the old buffer then left as it was.
    [[nodiscard]] bool replaceSurface();

    EGLDisplay display_;
    EGLConfig config_;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    Size size_;
    // The program a handed-on context came with, until the renderer attaches with it.
    GlesProgram handedProgram_;
    GlesRenderer renderer_;
};

} // namespace engine
