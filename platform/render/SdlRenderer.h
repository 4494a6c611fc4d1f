#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/ScaledCopyCache.h"
#include "platform/render/UploadCache.h"

#include <SDL.h>
#include <vector>

namespace engine {

// The renderer of both desktop backends: draws through an SDL_Renderer (hardware, or software
// into a surface). Consecutive triangles with the same texture and blending go to SDL as one
// batch; pictures are uploaded when first drawn and again when their pixels change.
//
// In software, work that leaves the pixels as they are is skipped or shortened: the clear of a
// frame whose first drawing is an opaque, untinted picture (or an opaque colour) over the whole
// window; the triangle walk of an upright picture (mirrored or not), which SDL copies as a
// block instead, from a copy of the cell at the drawn size where the picture is scaled or
// mirrored (SDL blits a picture at its own size far faster); and the walk of a picture turned a
// quarter (a frame stored turned in its atlas, or a node turned by 90 degrees) on whole pixels,
// which SDL also copies as a block.
class SdlRenderer final : public Renderer {
  public:
    SdlRenderer() = default;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    // Takes ownership of `target` and draws frames of `size` pixels with it. With
    // `presentsToWindow`, frames are drawn into a texture that endFrame copies to the window,
    // so that the last frame can still be read after it was shown. Uploads made for an
    // earlier target are dropped.
    void attach(SDL_Renderer* target, Size size, bool presentsToWindow);
    // Destroys the SDL renderer (before its window or surface goes).
    void detach();

    void beginFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) override;
    void drawLine(Vec2 from, Vec2 to, const LineState& state) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& pngPath) override;
    void invalidateTextures() override;
    [[nodiscard]] Size outputSize() const override { return size_; }

  private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        // Every pixel is opaque, so untinted opaque drawing may skip blending.
        bool opaque = false;
        // Numbers the upload for its scaled copies.
        unsigned serial = 0;
    };

    [[nodiscard]] const Upload* uploadOf(Texture& texture);
    [[nodiscard]] SDL_Texture* createTexture(const SDL_Surface& pixels);
    [[nodiscard]] static bool isOpaque(const SDL_Surface& pixels);
    // Before the frame's first drawing: clears the frame unless `needless`, that is unless
    // this drawing replaces every pixel of it.
    void settleClear(bool needless);
    // Whether the triangles are an upright rectangle over the whole output.
    [[nodiscard]] bool coverOutput(const Vertex* vertices, std::size_t count) const;
    // Copies a picture turned a quarter on screen as a block: six vertices of an upright
    // rectangle with whole-pixel corners, untinted, whose texture axes run along the other
    // screen axes. False, with nothing drawn, for any other drawing or when SDL refuses.
    [[nodiscard]] bool copyIfTurnedQuarter(const Upload& upload, const Vertex* vertices,
                                           std::size_t count, SDL_BlendMode blendMode);
    // Copies an upright picture, mirrored or not, as a block: six vertices of an upright
    // rectangle of one colour whose texture axes run along the screen's, on whole texels. Drawn
    // at another size or mirrored, from a copy of the cell made at that size where one is kept
    // (ScaledCopyCache). False, with nothing drawn, for any other drawing or when SDL refuses.
    [[nodiscard]] bool copyIfUpright(const Upload& upload, const Vertex* vertices,
                                     std::size_t count, SDL_BlendMode blendMode);
    // Six vertices of an upright rectangle, split again for SDL's triangle drawing: along the
    // diagonal through the top-left corner where the picture lies along the screen's axes,
    // else along the other. False where the vertices make no such rectangle.
    [[nodiscard]] bool splitForSdl(const Vertex* vertices, std::size_t count, Vertex (&split)[6]);
    void appendTriangles(const Vertex* vertices, std::size_t count);
    // Appends one textured triangle, in pieces where SDL's software path could not walk it
    // whole; `textureSide` is the texture's longer side in pixels.
    void appendTexturedTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int textureSide);
    // Fills two triangles that make one upright rectangle of one colour directly: SDL's
    // software renderer would fill it anyway, but always with source-alpha blending.
    [[nodiscard]] bool fillIfUprightRectangle(const Vertex* vertices, std::size_t count,
                                              SDL_BlendMode blendMode);
    // Starts a new batch unless the pending one has the same texture and blending.
    void batchFor(SDL_Texture* texture, SDL_BlendMode blendMode);
    void appendVertex(const Vertex& vertex);
    void flush();
    [[nodiscard]] SDL_BlendMode blendModeFor(const LineState& state);

    SDL_Renderer* target_ = nullptr;
    SDL_Texture* frameTexture_ = nullptr;
    bool presentsToWindow_ = false;
    bool accelerated_ = false;
    Size size_;
    unsigned uploadsMade_ = 0;
    ScaledCopyCache scaledCopies_;
    UploadCache<Upload> uploads_{[](const Upload& upload) { SDL_DestroyTexture(upload.texture); }};

    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlendMode_ = SDL_BLENDMODE_BLEND;
    bool warnedBlendFallback_ = false;
    // Set by beginFrame: the clear waits for the frame's first drawing.
    bool clearPending_ = false;
};

} // namespace engine
