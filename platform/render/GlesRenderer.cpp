/*
 * Collects triangles into a batch while texture and blending stay the same, and draws the batch
 * when either changes or the frame ends. Between attach and detach, a frame runs from beginFrame,
 * which sets the GL state the draws rely on, through the draw calls to endFrame, which flushes,
 * copies the frame texture out if there is one, and presents. Pictures are uploaded on first use
 * and remembered with what their alpha channel allows: drawing without blending, or cutting off
 * clear margins. Object names of 0 mean that the object does not exist, and frameFramebuffer_
 * decides by this where frames are drawn and read.
 */
#include "platform/render/GlesRenderer.h"

#include "platform/base/Log.h"
#include "platform/resources/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor:
        return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    }
    // A factor the switch does not name ends up as GL_ONE.
    return GL_ONE;
}

// Rounds to the nearest whole pixel, so 719.6 gives 720 where a plain cast would give 719.
int pixels(float length) {
    return static_cast<int>(std::lround(length));
}

} // namespace

// Needs the target context current. The framebuffer bound at this moment is remembered as the
// output, since it need not be number 0. A program that is already built is taken over and saves
// the compile; it must belong to this same context.
bool GlesRenderer::attach(Size size, Target target, GlesProgram program) {
    size_ = size;
    target_ = target;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer_);
    if (program.isBuilt()) {
        program_ = program;
    } else if (!program_.build()) {
        return false;
    }
    glGenBuffers(1, &vertexBuffer_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    whiteTexture_ = createTexture(1, 1, white);
    if (target == Target::FrameTexture && !createFrameTexture()) {
        detach();
        return false;
    }
    return true;
}

// The program, white texture and uploads do not depend on the size and are kept. The viewport and
// the frameSize uniform follow at the next beginFrame, which reads size_.
void GlesRenderer::resize(Size size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    if (target_ == Target::FrameTexture) {
        deleteFrameTexture();
        if (!createFrameTexture()) {
            // Drawn straight into the window instead: only screenshots after the swap suffer.
            target_ = Target::BoundFramebuffer;
        }
    }
}

bool GlesRenderer::createFrameTexture() {
    // Null pixels only reserve the storage; beginFrame clears it before anything is drawn.
    frameTexture_ = createTexture(pixels(size_.width), pixels(size_.height), nullptr);
    glGenFramebuffers(1, &frameFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The output is bound again before the result is looked at, so success and failure leave the
    // same binding.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer_));
    if (!complete) {
        logTagged("engine", "the GL driver cannot draw into a %d x %d texture", pixels(size_.width),
                  pixels(size_.height));
        deleteFrameTexture();
    }
    return complete;
}

// Zeroing the names matters as much as deleting the objects: beginFrame, endFrame and
// saveScreenshot fall back to the bound framebuffer once frameFramebuffer_ is 0.
void GlesRenderer::deleteFrameTexture() {
    if (frameFramebuffer_ != 0) {
        glDeleteFramebuffers(1, &frameFramebuffer_);
        frameFramebuffer_ = 0;
    }
    if (frameTexture_ != 0) {
        glDeleteTextures(1, &frameTexture_);
        frameTexture_ = 0;
    }
}

// The context must still be current, as the objects are really deleted here. abandonContext comes
// last because it wipes the names the deletions need.
void GlesRenderer::detach() {
    if (!isAttached()) {
        return;
    }
    deleteObjectsButProgram();
    program_.destroy();
    abandonContext();
}

GlesProgram GlesRenderer::detachKeepingProgram() {
    if (!isAttached()) {
        return {};
    }
    deleteObjectsButProgram();
    // Copied before abandonContext, which makes program_ forget its name. The caller then holds
    // the only record of the program and has to pass it to a later attach or destroy it.
    const GlesProgram kept = program_;
    abandonContext();
    return kept;
}

void GlesRenderer::deleteObjectsButProgram() {
    // Emptied first, so that the flush inside invalidateTextures finds nothing and draws nothing
    // while the renderer is being taken apart.
    batch_.clear();
    invalidateTextures();
    deleteFrameTexture();
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
}

// For a context that is gone or no longer current: names are forgotten rather than deleted, as a
// delete could hit objects of the same number in another context. A batchTexture_ of 0 matches no
// real texture, so the first draw after a new attach sets the batch state afresh.
void GlesRenderer::abandonContext() {
    batch_.clear();
    uploads_.forgetAll();
    program_.abandon();
    vertexBuffer_ = 0;
    whiteTexture_ = 0;
    frameFramebuffer_ = 0;
    frameTexture_ = 0;
    batchTexture_ = 0;
}

std::string GlesRenderer::driverName() {
    // glGetString gives null when it fails, for instance without a current context, and a
    // std::string must not be built from null.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "unknown driver") + ", " +
           (version ? version : "unknown version");
}

void GlesRenderer::beginFrame() {
    if (!isAttached()) {
        return;
    }
    // Vertices left from outside a frame are dropped, not drawn into the new one.
    batch_.clear();
    drawCalls_ = 0;
    // Everything the frame relies on is set here: on a device the host may have used the
    // context in between.
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_ != 0
                                          ? frameFramebuffer_
                                          : static_cast<GLuint>(boundFramebuffer_));
    glViewport(0, 0, pixels(size_.width), pixels(size_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    // The scissor test also limits glClear, so it must be off before the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    program_.use(size_.width, size_.height);
    glActiveTexture(GL_TEXTURE0);
    // Stays bound for the whole frame: drawBatch fills and reads whichever array buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(GlesProgram::positionAttribute);
    glEnableVertexAttribArray(GlesProgram::texCoordAttribute);
    glEnableVertexAttribArray(GlesProgram::colorAttribute);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Queues the triangles; nothing reaches GL until a flush. Without a texture the white texel is
// used, so the vertex colour comes out unchanged. A texture that cannot be uploaded draws nothing.
void GlesRenderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) {
    if (!isAttached() || count < 3) {
        return;
    }
    GLuint name = whiteTexture_;
    bool opaque = true;
    const Upload* upload = nullptr;
    if (texture) {
        upload = uploadOf(*texture);
        if (!upload) {
            return;
        }
        name = upload->name;
        opaque = upload->opaque;
    }
    // Opaque pixels at full opacity blend to themselves: drawn without blending they come out
    // the same, and a software driver is spared reading back what lies under every backdrop.
    opaque = opaque && std::all_of(vertices, vertices + count,
                                   [](const Vertex& vertex) { return vertex.color.a == 255; });
    batchFor(name, opaque ? Blend{false, GL_ONE, GL_ZERO} : Blend{});
    // Drops an incomplete last triangle: 8 vertices become 6. The clipping loop reads three at a
    // time and relies on this.
    count -= count % 3;
    if (!upload || !upload->hasTransparentMargins) {
        append(vertices, count);
        return;
    }
    // Triangles are cut to the part of the picture that has any visible pixel, which spares
    // blending the clear margins. clipped_ is a member so that its memory is reused from call to
    // call.
    clipped_.clear();
    for (std::size_t i = 0; i < count; i += 3) {
        appendClippedToTexBox(vertices[i], vertices[i + 1], vertices[i + 2], upload->visible,
                              clipped_);
    }
    append(clipped_.data(), clipped_.size());
}

void GlesRenderer::drawLine(Vec2 from, Vec2 to, const LineState& state) {
    if (!isAttached() || state.width <= 0) {
        return;
    }
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A line without length has no direction, and the division by length below would be by zero.
    if (length == 0) {
        return;
    }
    // A quad `width` pixels across: drivers cap the width of GL lines (often at one pixel).
    const Vec2 side = Vec2{-along.y, along.x} * (state.width / 2 / length);
    // From (0, 0) to (10, 0) with width 4, `side` is (0, 10) * (4 / 2 / 10) = (0, 2), so the quad
    // covers y from -2 to 2. The empty texture coordinates are fine because the white texture has
    // one texel.
    const Vertex corners[4] = {{from + side, {}, state.color},
                               {to + side, {}, state.color},
                               {to - side, {}, state.color},
                               {from - side, {}, state.color}};
    // Two triangles sharing the diagonal between corners 0 and 2.
    const Vertex triangles[6] = {corners[0], corners[1], corners[2],
                                 corners[0], corners[2], corners[3]};
    batchFor(whiteTexture_, blendFor(state));
    append(triangles, 6);
}

GlesRenderer::Blend GlesRenderer::blendFor(const LineState& state) {
    if (!state.blending) {
        return Blend{false, GL_ONE, GL_ZERO};
    }
    return Blend{true, glFactor(state.blend.source), glFactor(state.blend.destination)};
}

// The order matters: the last batch is flushed before its draw is counted and before dead uploads
// are released, since it may still use one of them. The copy follows, so that present_ finds the
// whole frame in the output framebuffer.
void GlesRenderer::endFrame() {
    if (!isAttached()) {
        return;
    }
    flush();
    lastFrameDrawCalls_ = drawCalls_;
    uploads_.releaseDead();
    if (frameFramebuffer_ != 0) {
        copyFrameToBoundFramebuffer();
    }
    if (present_) {
        present_();
    }
}

void GlesRenderer::copyFrameToBoundFramebuffer() {
    // The frame texture's first row is the frame's bottom one, as texture row 0 is v = 0.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer_));
    // One quad over the whole frame, with v growing along with y, so the picture is not turned
    // over; white vertices leave the texels as they are. It calls drawBatch directly and so is not
    // counted as a draw call. The program and viewport are those beginFrame set.
    const float w = size_.width;
    const float h = size_.height;
    const GlVertex copy[6] = {{0, 0, 0, 0, 255, 255, 255, 255}, {w, 0, 1, 0, 255, 255, 255, 255},
                              {w, h, 1, 1, 255, 255, 255, 255}, {0, 0, 0, 0, 255, 255, 255, 255},
                              {w, h, 1, 1, 255, 255, 255, 255}, {0, h, 0, 1, 255, 255, 255, 255}};
    drawBatch(frameTexture_, Blend{false, GL_ONE, GL_ZERO}, copy, 6);
}

bool GlesRenderer::saveScreenshot(const std::string& pngPath) {
    if (!isAttached()) {
        logTagged("engine", "cannot save %s: nothing has been drawn yet", pngPath.c_str());
        return false;
    }
    // Vertices still queued belong to the picture, so they are drawn before it is read.
    flush();
    const int width = pixels(size_.width);
    const int height = pixels(size_.height);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // One buffer, read as RGBA and packed into RGB where it lies: a shot costs one frame of
    // memory, not three.
    std::vector<std::uint8_t> frame(rowBytes * static_cast<std::size_t>(height));
    GLint previous = 0;
    // The read may need another framebuffer than the one in use; the caller's binding is put back
    // straight after it, before errors are checked.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer_ != 0
                                          ? frameFramebuffer_
                                          : static_cast<GLuint>(boundFramebuffer_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (glGetError() != GL_NO_ERROR) {
        logTagged("engine", "cannot save %s: the GL driver did not hand the frame back",
                  pngPath.c_str());
        return false;
    }
    // GL reads bottom-up; files are top-down.
    for (int y = 0; y < height / 2; ++y) {
        // With 5 rows, y = 0 swaps rows 0 and 4, y = 1 swaps rows 1 and 3, and the middle row
        // stays.
        std::swap_ranges(frame.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                         frame.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes),
                         frame.end() - static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
    }
    // The frame as shown: colour only, as blending may leave any alpha behind. Each RGB
    // triple lands at or before the RGBA pixel it comes from, so the packing never
    // overwrites a pixel still to be read.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        // Source and target can overlap, which memcpy forbids: pixel 1 moves from bytes 4..6 to
        // bytes 3..5.
        std::memmove(&frame[i * 3], &frame[i * 4], 3);
    }
    // The surface borrows the memory of `frame` and does not free it, so `frame` must outlive it.
    // Rows are now width * 3 bytes with no padding.
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), width, height, 24,
                                                             width * 3, SDL_PIXELFORMAT_RGB24);
    const bool saved = opaque != nullptr && IMG_SavePNG(opaque, pngPath.c_str()) == 0;
    SDL_FreeSurface(opaque);
    if (!saved) {
        logTagged("engine", "cannot save %s: %s", pngPath.c_str(), SDL_GetError());
    }
    return saved;
}

void GlesRenderer::invalidateTextures() {
    // Queued triangles name textures that are about to be deleted, so they are drawn first.
    flush();
    uploads_.releaseAll();
}

// Returns the GL copy of a picture, making it on first use, or null when the picture is empty,
// cannot be decoded or cannot be uploaded. The decoded pixels are let go only after a successful
// upload and after the last read from them, as `rgba` may be the texture's own surface.
const GlesRenderer::Upload* GlesRenderer::uploadOf(Texture& texture) {
    if (texture.isEmpty()) {
        return nullptr;
    }
    if (const Upload* upload = uploads_.find(texture, [this] { flush(); })) {
        return upload;
    }
    // Decoded here on first use; null when the file can no longer be decoded (reported once).
    SDL_Surface* surface = texture.surface();
    if (surface == nullptr) {
        return nullptr;
    }
    // Textures hold tightly packed RGBA32 rows; anything else is converted for the upload.
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    }
    GLuint name = 0;
    bool opaque = false;
    TexBox visible;
    bool hasTransparentMargins = false;
    // glTexImage2D is given no row length and ES 2 has no setting for one, so padded rows would
    // shear the picture. A failed conversion leaves `rgba` null and ends in the name == 0 case.
    if (rgba && rgba->pitch == rgba->w * 4) {
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        name = createTexture(rgba->w, rgba->h, pixels);
        opaque =
            isOpaque(pixels, static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
        // An opaque picture has no clear margin, so the search is skipped.
        hasTransparentMargins =
            !opaque && findTransparentMargins(pixels, rgba->w, rgba->h, visible);
    }
    // Only a converted copy is freed here; `surface` itself belongs to the texture.
    if (rgba != surface) {
        SDL_FreeSurface(rgba);
    }
    if (name == 0) {
        logTagged("engine", "cannot upload picture %s", texture.path().c_str());
        return nullptr;
    }
    const Upload& upload =
        uploads_.add(texture, Upload{name, opaque, visible, hasTransparentMargins});
    // The GL copy is the one kept; a picture read from a file is decoded again from it after a
    // context loss.
    texture.releasePixels();
    return &upload;
}

// Finds the box around all pixels with nonzero alpha, in texture coordinates with the right and
// bottom edges exclusive. In a 10 x 4 picture whose visible pixels span columns 2..6 and rows
// 1..2, the box is 0.2, 0.25, 0.7, 0.75. It returns false and leaves `visible` alone when there is
// nothing to cut off or the picture is wholly clear.
bool GlesRenderer::findTransparentMargins(const std::uint8_t* rgbaPixels, int width, int height,
                                          TexBox& visible) {
    // Each margin is measured from its own edge, so a picture reads only its margins and the
    // pixels that bound them, not every pixel.
    const auto alpha = [rgbaPixels, width](int x, int y) {
        return rgbaPixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                              4 +
                          3];
    };
    const auto rowIsClear = [&alpha, width](int y) {
        for (int x = 0; x < width; ++x) {
            if (alpha(x, y) != 0) {
                return false;
            }
        }
        return true;
    };
    int top = 0;
    while (top < height && rowIsClear(top)) {
        ++top;
    }
    // A wholly clear picture has no box. Past this check row `top` holds a visible pixel, which is
    // what stops the upward search for `bottom`.
    if (top == height) {
        return false;
    }
    int bottom = height - 1;
    while (rowIsClear(bottom)) {
        --bottom;
    }
    // Both start beyond the opposite edge, so the first row is scanned until a visible pixel is
    // met. Later rows are read only outside the span found so far: at width 10 with left = 4 and
    // right = 6, only columns 0..3 and 9..7 are read. The loop ends early once both edges are
    // reached.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom && (left > 0 || right < width - 1); ++y) {
        for (int x = 0; x < left; ++x) {
            if (alpha(x, y) != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (alpha(x, y) != 0) {
                right = x;
                break;
            }
        }
    }
    if (left == 0 && top == 0 && right == width - 1 && bottom == height - 1) {
        return false;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    visible = {static_cast<float>(left) / w, static_cast<float>(top) / h,
               static_cast<float>(right + 1) / w, static_cast<float>(bottom + 1) / h};
    return true;
}

// Stops at the first pixel that is not fully opaque, so only opaque pictures are read to the end.
bool GlesRenderer::isOpaque(const std::uint8_t* rgbaPixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (rgbaPixels[i * 4 + 3] != 255) {
            return false;
        }
    }
    return true;
}

// Returns 0 when GL reports an error, after deleting the name. The new texture stays bound, which
// does no harm to a pending batch because drawBatch binds its own.
GLuint GlesRenderer::createTexture(int width, int height, const void* rgbaPixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Texel for pixel, as the software renderer draws: a picture at its own size stays sharp
    // and both backends show the same pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Pictures of any size: ES 2 allows those without repeat or mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgbaPixels);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

// The old batch must go out before the members change, since flush draws with them. Drawing
// pictures A, A, B gives two draws, and the painting order is kept.
void GlesRenderer::batchFor(GLuint texture, const Blend& blend) {
    if (texture != batchTexture_ || !(blend == batchBlend_)) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
}

void GlesRenderer::append(const Vertex* vertices, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& vertex = vertices[i];
        batch_.push_back({vertex.position.x, vertex.position.y, vertex.texCoord.x,
                          vertex.texCoord.y, vertex.color.r, vertex.color.g, vertex.color.b,
                          vertex.color.a});
    }
}

// Draws into whichever framebuffer is bound, with the state beginFrame set. An empty batch costs
// no draw call.
void GlesRenderer::flush() {
    if (batch_.empty()) {
        return;
    }
    drawBatch(batchTexture_, batchBlend_, batch_.data(), batch_.size());
    ++drawCalls_;
    batch_.clear();
}

void GlesRenderer::drawBatch(GLuint texture, const Blend& blend, const GlVertex* vertices,
                             std::size_t count) {
    // Blending is set for each draw because the previous one may have left it either way.
    if (blend.enabled) {
        glEnable(GL_BLEND);
        glBlendFunc(blend.source, blend.destination);
    } else {
        glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // A fresh store each time: the driver need not wait for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GlVertex)), vertices,
                 GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    // With an array buffer bound, the pointer argument is a byte offset into that buffer, not an
    // address.
    glVertexAttribPointer(GlesProgram::positionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    glVertexAttribPointer(GlesProgram::texCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlesProgram::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

} // namespace engine
