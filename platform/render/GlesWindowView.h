#pragma once

#include "platform/render/GlesRenderer.h"
#include "platform/render/View.h"
#include "platform/render/WindowEvents.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The desktop GL backend: a resizable SDL window with an OpenGL ES 2 context. Frames are drawn
// into a texture and copied to the window, so the last one can be saved after it was shown.
class GlesWindowView final : public View {
  public:
    // Null, with the reason in `whyNot`, when there is no display or no GL ES context for a
    // window on it. The context is current on return, so that its driver can be asked its name.
    [[nodiscard]] static std::unique_ptr<GlesWindowView> open(std::string& whyNot);
    GlesWindowView(const GlesWindowView&) = delete;
    GlesWindowView& operator=(const GlesWindowView&) = delete;
    ~GlesWindowView() override;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return false; }
    [[nodiscard]] Backend backend() const override { return Backend::Gles; }
    // Deletes the window's GL context and makes a new one.
    void recreateContext() override;
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override;

  private:
    GlesWindowView();
    [[nodiscard]] bool makeContext();
    void destroyContext();

    Size size_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlesRenderer renderer_;
    WindowEvents events_;
};

} // namespace engine
