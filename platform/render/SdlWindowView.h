#pragma once

#include "platform/render/SdlRenderer.h"
#include "platform/render/View.h"

#include <memory>

struct SDL_Window;

namespace engine {

// The desktop backend: an SDL window drawn with a hardware renderer when there is one, else
// with SDL's software renderer.
class SdlWindowView final : public View {
  public:
    // Null (and a log line) when there is no display to open a window on.
    [[nodiscard]] static std::unique_ptr<SdlWindowView> open();
    SdlWindowView(const SdlWindowView&) = delete;
    SdlWindowView& operator=(const SdlWindowView&) = delete;
    ~SdlWindowView() override;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return false; }
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override;

  private:
    SdlWindowView() = default;
    // Mouse positions are in window points; frames are in pixels.
    [[nodiscard]] Vec2 toFramePixels(int x, int y) const;

    Size size_;
    SDL_Window* window_ = nullptr;
    // Detached by the destructor before the drawing target it uses goes.
    SdlRenderer renderer_;
    bool minimised_ = false;
    bool mouseDown_ = false;
};

} // namespace engine
