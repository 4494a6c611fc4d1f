#pragma once

#include "platform/base/Geometry.h"

#include <cstddef>
#include <string>

namespace engine {

class Texture;

struct Vertex {
    Vec2 position; // window coordinates, origin bottom-left
    Vec2 texCoord; // 0..1 over the texture, origin top-left
    Color4 color;  // multiplied into the texel; alpha is the opacity
};

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstColor };

struct BlendFunc {
    BlendFactor source = BlendFactor::SrcAlpha;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    friend constexpr bool operator==(BlendFunc, BlendFunc) = default;
};

// The state of the line facade (see LineDrawing.h).
struct LineState {
    Color4 color{255, 255, 255, 255};
    BlendFunc blend;
    bool blending = true;
    float width = 1;
};

// Draws one frame into the view's target (a window or an offscreen surface). Nodes set the
// model-view transform while they draw; the drawing calls take window coordinates.
class Renderer {
  public:
    virtual ~Renderer();

    // Starts a frame cleared to opaque black.
    virtual void beginFrame() = 0;
    // Triangles (count a multiple of 3) with a texture, or solid colour when texture is null.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) = 0;
    // A straight line `width` pixels wide with the line state's colour and blending.
    virtual void drawLine(Vec2 from, Vec2 to, const LineState& state) = 0;
    // Finishes the frame (shows it in a window).
    virtual void endFrame() = 0;
    // Saves the last finished frame as PNG; false (and a log line) on failure.
    virtual bool saveScreenshot(const std::string& pngPath) = 0;
    // Forgets every uploaded picture so that it is uploaded again from its texture (after a
    // GL context re-creation).
    virtual void invalidateTextures() = 0;
    [[nodiscard]] virtual Size outputSize() const = 0;

    void setModelView(const Transform& transform) { modelView_ = transform; }
    [[nodiscard]] const Transform& modelView() const { return modelView_; }
    [[nodiscard]] LineState& lineState() { return lineState_; }

  private:
    Transform modelView_;
    LineState lineState_;
};

} // namespace engine
