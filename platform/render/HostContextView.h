#pragma once

#include "platform/render/GlesRenderer.h"
#include "platform/render/View.h"

namespace engine {

// The device's view: draws with OpenGL ES 2 into the context the host made current on its GL
// thread, into the framebuffer bound when the frame size is set. Makes no window and no
// context; the host shows each frame after nativeRender returns.
class HostContextView final : public View {
  public:
    // Whether a GL context is current on the calling thread: an EGL one, or in a browser the
    // page's WebGL context.
    [[nodiscard]] static bool hasCurrentContext();

    HostContextView();
    HostContextView(const HostContextView&) = delete;
    HostContextView& operator=(const HostContextView&) = delete;
    // The host's context may be gone by now: its objects are left to it.
    ~HostContextView() override = default;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return true; }
    [[nodiscard]] Backend backend() const override { return Backend::Gles; }
    void recreateContext() override;
    [[nodiscard]] bool keepsContext() const override;
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override { return std::nullopt; }

  private:
    void attachToCurrentContext();

    Size size_;

    // The context the renderer's objects live in.
    void* context_ = nullptr;
    GlesRenderer renderer_;
};

} // namespace engine
