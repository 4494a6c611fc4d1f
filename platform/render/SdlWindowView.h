#pragma once

#include "platform/render/SdlRenderer.h"
#include "platform/render/View.h"
#include "platform/render/WindowEvents.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The desktop software backend: a resizable SDL window drawn by SDL's renderer (a hardware one
// when there is one and the GL driver is no software rasterizer).
class SdlWindowView final : public View {
  public:
    // Null (and a log line) when there is no display to open a window on. `whyNotGles` is
    // said in the log line naming the backend. With `softwareOnly` SDL's software renderer
    // draws even where a hardware one could be made (one would draw through a GL driver that
    // is itself a software rasterizer).
    [[nodiscard]] static std::unique_ptr<SdlWindowView> open(const std::string& whyNotGles,
                                                             bool softwareOnly);
    SdlWindowView(const SdlWindowView&) = delete;
    SdlWindowView& operator=(const SdlWindowView&) = delete;
    ~SdlWindowView() override;

    void setFrameSize(Size size) override;
    [[nodiscard]] Size frameSize() const override { return size_; }
    [[nodiscard]] bool isHeadless() const override { return false; }
    [[nodiscard]] Backend backend() const override { return Backend::Software; }
    // Makes a new SDL renderer for the window.
    void recreateContext() override;
    [[nodiscard]] Renderer& renderer() override { return renderer_; }
    [[nodiscard]] std::optional<WindowEvent> pollEvent() override;

  private:
    explicit SdlWindowView(bool softwareOnly) : softwareOnly_(softwareOnly) {}
    void attachRenderer();

    bool softwareOnly_;
    Size size_;
    SDL_Window* window_ = nullptr;
    // Detached by the destructor before the drawing target it uses goes.
    SdlRenderer renderer_;
    WindowEvents events_;
};

} // namespace engine
