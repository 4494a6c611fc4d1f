#pragma once

#include "platform/render/GlesProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureBoxClip.h"
#include "platform/render/UploadCache.h"

#include <GLES2/gl2.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The OpenGL ES 2 renderer: draws into whatever GL context is current on the calling thread
// (the host's on a device, an EGL pixel buffer when headless, an SDL window's on the
// desktop). Consecutive triangles with the same texture and blend state go to the driver as
// one draw call. Pictures are uploaded from their texture's pixels when first drawn and again
// when those change or the context was lost.
class GlesRenderer final : public Renderer {
  public:
    // Where frames are drawn.
    enum class Target {
        // The framebuffer bound when attach() runs: what a window or a pixel buffer shows.
        BoundFramebuffer,
        // A texture of the renderer's own that endFrame copies to the bound framebuffer, so
        // that the last frame can still be read after a window swapped it away.
        FrameTexture,
    };

    GlesRenderer() = default;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;
    // Does not touch GL: the view detaches (or abandons) while its context still exists.
    ~GlesRenderer() override = default;

    // Starts drawing frames of `size` pixels with the context current now, with `program`
    // where one made in that context is given (else one is built). False (and a log line) when
    // that context cannot draw them.
    [[nodiscard]] bool attach(Size size, Target target, GlesProgram program = {});
    // The same context, a new frame size (the host's surface changed).
    void resize(Size size);
    // Deletes every GL object made (the context they were made in must be current).
    void detach();
    // The same but for the program, which is handed back for a later attach in the same
    // context (none when not attached).
    [[nodiscard]] GlesProgram detachKeepingProgram();
    // Forgets every GL object without deleting it: the context they lived in is gone.
    void abandonContext();
    [[nodiscard]] bool isAttached() const { return program_.isBuilt(); }
    // Called at the end of every frame once it is drawn (a window swaps its buffers there).
    void setPresenter(std::function<void()> present) { present_ = std::move(present); }
    // The driver's name for itself ("llvmpipe (...)"), for the log line naming the backend.
    [[nodiscard]] static std::string driverName();

    void beginFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) override;
    void drawLine(Vec2 from, Vec2 to, const LineState& state) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& pngPath) override;
    void invalidateTextures() override;
    [[nodiscard]] Size outputSize() const override { return size_; }
    // Draw calls the last finished frame took (the copy of a frame texture to the window
    // not counted): one per run of the same texture and blend state.
    [[nodiscard]] unsigned drawCallsInLastFrame() const { return lastFrameDrawCalls_; }

  private:
    struct Blend {
        bool enabled = true;
        GLenum source = GL_SRC_ALPHA;
        GLenum destination = GL_ONE_MINUS_SRC_ALPHA;
        friend bool operator==(const Blend&, const Blend&) = default;
    };
    struct Upload {
        GLuint name = 0;
        // Every pixel is opaque, so drawing it at full opacity may skip blending.
        bool opaque = false;
        // Where the picture is not wholly transparent; the rest need not be drawn.
        TexBox visible;
        bool hasTransparentMargins = false;
    };
    // What the driver reads per vertex: 20 bytes.
    struct GlVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    [[nodiscard]] const Upload* uploadOf(Texture& texture);
    [[nodiscard]] static bool isOpaque(const std::uint8_t* rgbaPixels, std::size_t count);
    // The box around every texel that is not wholly transparent; false when that is the
    // whole picture (or none of it).
    [[nodiscard]] static bool findTransparentMargins(const std::uint8_t* rgbaPixels, int width,
                                                     int height, TexBox& visible);
    [[nodiscard]] static GLuint createTexture(int width, int height, const void* rgbaPixels);
    [[nodiscard]] bool createFrameTexture();
    // Deletes every GL object made but the program.
    void deleteObjectsButProgram();
    void deleteFrameTexture();
    void copyFrameToBoundFramebuffer();
    void batchFor(GLuint texture, const Blend& blend);
    void append(const Vertex* vertices, std::size_t count);
    void flush();
    void drawBatch(GLuint texture, const Blend& blend, const GlVertex* vertices, std::size_t count);
    [[nodiscard]] static Blend blendFor(const LineState& state);

    Size size_;
    Target target_ = Target::BoundFramebuffer;
    GlesProgram program_;
    GLuint vertexBuffer_ = 0;
    // Untextured drawing samples this one white texel, so every draw uses the one program.
    GLuint whiteTexture_ = 0;
    GLint boundFramebuffer_ = 0;
    GLuint frameFramebuffer_ = 0;
    GLuint frameTexture_ = 0;
    UploadCache<Upload> uploads_{[](const Upload& upload) { glDeleteTextures(1, &upload.name); }};

    std::vector<GlVertex> batch_;
    std::vector<Vertex> clipped_;
    GLuint batchTexture_ = 0;
    Blend batchBlend_;
    std::function<void()> present_;
    unsigned drawCalls_ = 0;
    unsigned lastFrameDrawCalls_ = 0;
};

} // namespace engine
