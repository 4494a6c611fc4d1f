#pragma once

#include "platform/render/SdlRenderer.h"
#include "platform/render/View.h"

struct SDL_Surface;

namespace engine {

// The headless software backend: frames are drawn by SDL's software renderer into a surface in
// memory. Needs no display and no video subsystem.
class OffscreenView final : public View {
  public:
    OffscreenView() = default;
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;
    ~OffscreenView() override;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return true; }
    [[nodiscard]] Backend backend() const override { return Backend::Software; }
    // Makes a new software renderer for the surface.
    void recreateContext() override;
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override { return std::nullopt; }

  private:
    Size size_;
    SDL_Surface* surface_ = nullptr;
    // Detached by the destructor before the drawing target it uses goes.
    SdlRenderer renderer_;
};

} // namespace engine
