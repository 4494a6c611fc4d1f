#include "platform/render/SdlRenderer.h"

#include "platform/base/Log.h"
#include "platform/render/UprightRectangle.h"
#include "platform/resources/Texture.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

namespace {

// The pixel format of uploads and frame textures (and of offscreen surfaces): the one SDL's
// blitters handle fastest.
constexpr Uint32 uploadFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendFactor sdlFactor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero:
        return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One:
        return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcAlpha:
        return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
        return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor:
        return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
        return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The blend functions SDL has built-in modes for use them, since every renderer (the
// software one too) supports those; the others need custom blend support.
SDL_BlendMode sdlBlendMode(BlendFunc function) {
    using F = BlendFactor;
    if (function == BlendFunc{F::SrcAlpha, F::OneMinusSrcAlpha}) {
        return SDL_BLENDMODE_BLEND;
    }
    if (function == BlendFunc{F::SrcAlpha, F::One}) {
        return SDL_BLENDMODE_ADD;
    }
    if (function == BlendFunc{F::DstColor, F::Zero}) {
        return SDL_BLENDMODE_MOD;
    }
    if (function == BlendFunc{F::One, F::Zero}) {
        return SDL_BLENDMODE_NONE;
    }
    const SDL_BlendFactor source = sdlFactor(function.source);
    const SDL_BlendFactor destination = sdlFactor(function.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                      destination, SDL_BLENDOPERATION_ADD);
}

// The cell of `texture` between texture coordinates u0 and u1 across and v0 and v1 down
// (either way round), or nothing unless its edges lie on whole texels within the texture:
// SDL copies whole texels.
std::optional<SDL_Rect> wholeTexelCell(SDL_Texture* texture, float u0, float u1, float v0,
                                       float v1) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto left = texelEdgeOf(std::min(u0, u1), width);
    const auto right = texelEdgeOf(std::max(u0, u1), width);
    const auto top = texelEdgeOf(std::min(v0, v1), height);
    const auto bottom = texelEdgeOf(std::max(v0, v1), height);
    if (!left || !right || !top || !bottom || *right <= *left || *bottom <= *top) {
        return std::nullopt;
    }
    return SDL_Rect{*left, *top, *right - *left, *bottom - *top};
}

} // namespace

SdlRenderer::~SdlRenderer() {
    detach();
}

void SdlRenderer::attach(SDL_Renderer* target, Size size, bool presentsToWindow) {
    detach();
    target_ = target;
    size_ = size;
    clearPending_ = false;
    presentsToWindow_ = presentsToWindow;
    SDL_RendererInfo info{};
    accelerated_ =
        SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    if (presentsToWindow) {
        frameTexture_ =
            SDL_CreateTexture(target, uploadFormat, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(size.width), static_cast<int>(size.height));
        if (frameTexture_) {
            // Shown as drawn: unblended lines may leave alpha below opaque in it.
            SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
        } else {
            logTagged("engine", "no frame texture (%s): screenshots read the window itself",
                      SDL_GetError());
        }
    }
}

void SdlRenderer::detach() {
    if (!target_) {
        return;
    }
    batch_.clear();
    invalidateTextures();
    if (frameTexture_) {
        SDL_DestroyTexture(frameTexture_);
        frameTexture_ = nullptr;
    }
    SDL_DestroyRenderer(target_);
    target_ = nullptr;
}

void SdlRenderer::beginFrame() {
    if (!target_) {
        return;
    }
    batch_.clear();
    if (frameTexture_) {
        SDL_SetRenderTarget(target_, frameTexture_);
    }
    clearPending_ = true;
}

void SdlRenderer::settleClear(bool needless) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    if (!needless) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
}

bool SdlRenderer::coverOutput(const Vertex* vertices, std::size_t count) const {
    // Every pixel of the output lies within the rectangle, so SDL's copy or fill of it (or its
    // triangles) writes each one.
    const auto bounds = uprightRectangleOf(vertices, count);
    return bounds && bounds->left <= 0 && bounds->bottom <= 0 && bounds->right >= size_.width &&
           bounds->top >= size_.height;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, std::size_t count) {
    if (!target_ || count < 3) {
        return;
    }
    if (!texture) {
        if (!fillIfUprightRectangle(vertices, count, SDL_BLENDMODE_BLEND)) {
            settleClear(false);
            batchFor(nullptr, SDL_BLENDMODE_BLEND);
            appendTriangles(vertices, count);
        }
        return;
    }
    const Upload* upload = uploadOf(*texture);
    if (!upload) {
        return;
    }
    const bool untinted = std::all_of(vertices, vertices + count, [](const Vertex& vertex) {
        return vertex.color == Color4{255, 255, 255, 255};
    });
    // An opaque picture drawn untinted at full opacity blends to itself: copying it without
    // blending gives the same pixels far faster (full-window backdrops above all). Such a
    // backdrop replaces every pixel of the frame, so clearing it first would be wasted.
    const bool untintedOpaque = upload->opaque && untinted;
    const SDL_BlendMode blendMode = untintedOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    settleClear(clearPending_ && untintedOpaque && coverOutput(vertices, count));
    if (untinted && copyIfTurnedQuarter(*upload, vertices, count, blendMode)) {
        return;
    }
    if (copyIfUpright(*upload, vertices, count, blendMode)) {
        return;
    }
    batchFor(upload->texture, blendMode);
    Vertex resplit[6];
    if (splitForSdl(vertices, count, resplit)) {
        vertices = resplit;
    }
    const int longestSide = std::max(texture->width(), texture->height());
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        appendTexturedTriangle(vertices[i], vertices[i + 1], vertices[i + 2], longestSide);
    }
}

bool SdlRenderer::splitForSdl(const Vertex* vertices, std::size_t count, Vertex (&split)[6]) {
    // SDL's software renderer copies two triangles that make an upright rectangle, split along
    // the diagonal through its top-left corner, as one block from the corners' texture points:
    // right for a picture that lies along the screen's axes, wrong for a turned one, which is
    // therefore split along the other diagonal so that its triangles are walked.
    const auto rectangle = texturedRectangleOf(vertices, count);
    if (accelerated_ || !rectangle) {
        return false;
    }
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = rectangle->corners;
    if (rectangle->followsAxes()) {
        split[0] = topLeft, split[1] = topRight, split[2] = bottomRight;
        split[3] = topLeft, split[4] = bottomRight, split[5] = bottomLeft;
    } else {
        split[0] = topRight, split[1] = bottomRight, split[2] = bottomLeft;
        split[3] = topRight, split[4] = bottomLeft, split[5] = topLeft;
    }
    return true;
}

bool SdlRenderer::copyIfUpright(const Upload& upload, const Vertex* vertices, std::size_t count,
                                SDL_BlendMode blendMode) {
    // A hardware renderer draws the triangles as fast, and may filter the texture.
    if (accelerated_) {
        return false;
    }
    const auto rectangle = texturedRectangleOf(vertices, count);
    if (!rectangle || !rectangle->followsAxes() ||
        std::any_of(vertices, vertices + count,
                    [&](const Vertex& vertex) { return vertex.color != vertices[0].color; })) {
        return false;
    }
    const Vec2 topLeft = rectangle->topLeft;
    const Vec2 bottomRight = rectangle->bottomRight;
    const auto found =
        wholeTexelCell(upload.texture, topLeft.x, bottomRight.x, topLeft.y, bottomRight.y);
    if (!found) {
        return false;
    }
    const SDL_Rect cell = *found;
    // The pixels whose centres the rectangle covers, as GL fills it.
    const auto firstPixel = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5F)); };
    const UprightRectangle& bounds = rectangle->bounds;
    const int x = firstPixel(bounds.left);
    const int y = firstPixel(size_.height - bounds.top);
    const SDL_Rect destination{x, y, firstPixel(bounds.right) - x,
                               firstPixel(size_.height - bounds.bottom) - y};
    if (destination.w <= 0 || destination.h <= 0) {
        return true;
    }
    const int flip = (topLeft.x > bottomRight.x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                     (topLeft.y > bottomRight.y ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    flush();
    SDL_Texture* source = upload.texture;
    SDL_Rect sourceCell = cell;
    // From a copy of the cell at the drawn size and way round, where one is kept: none larger
    // than two frames, so that a picture drawn huge and mostly off screen costs no memory.
    const bool asStored = cell.w == destination.w && cell.h == destination.h && flip == 0;
    const double area = static_cast<double>(destination.w) * destination.h;
    if (!asStored && area <= 2.0 * static_cast<double>(size_.width * size_.height)) {
        const ScaledCopyCache::Key key{upload.serial, cell, destination.w, destination.h,
                                       static_cast<SDL_RendererFlip>(flip)};
        if (SDL_Texture* copy = scaledCopies_.find(target_, upload.texture, key)) {
            source = copy;
            sourceCell = {0, 0, destination.w, destination.h};
        }
    }
    const Color4 color = vertices[0].color;
    SDL_SetTextureBlendMode(source, blendMode);
    SDL_SetTextureColorMod(source, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source, color.a);
    const bool drawnAsIs = source != upload.texture || flip == 0;
    const bool queued = drawnAsIs
                            ? SDL_RenderCopy(target_, source, &sourceCell, &destination) == 0
                            : SDL_RenderCopyEx(target_, source, &sourceCell, &destination, 0,
                                               nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    // The copy took the tint with it; the triangles of other drawings carry their own.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // Should SDL refuse the copy, the triangles are walked instead.
    return queued;
}

void SdlRenderer::appendTriangles(const Vertex* vertices, std::size_t count) {
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        appendVertex(vertices[i]);
        appendVertex(vertices[i + 1]);
        appendVertex(vertices[i + 2]);
    }
}

namespace {

// Whether the texture's axes follow the window's along every edge, as in an upright, unturned
// picture: then SDL copies the rectangle instead of walking the triangle.
bool texelsFollowAxes(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto edgeFollows = [](const Vertex& from, const Vertex& to) {
        const bool movesX = from.position.x != to.position.x;
        const bool movesY = from.position.y != to.position.y;
        return movesX == (from.texCoord.x != to.texCoord.x) &&
               movesY == (from.texCoord.y != to.texCoord.y) && !(movesX && movesY);
    };
    // The hypotenuse of an upright half-rectangle moves along both axes.
    int diagonals = 0;
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
        const bool diagonal =
            from->position.x != to->position.x && from->position.y != to->position.y &&
            from->texCoord.x != to->texCoord.x && from->texCoord.y != to->texCoord.y;
        if (diagonal) {
            ++diagonals;
        } else if (!edgeFollows(*from, *to)) {
            return false;
        }
    }
    return diagonals <= 1;
}

Vertex midpoint(const Vertex& a, const Vertex& b) {
    const auto mix = [](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(p) + q + 1) / 2);
    };
    return {(a.position + b.position) * 0.5f,
            (a.texCoord + b.texCoord) * 0.5f,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)}};
}

} // namespace

void SdlRenderer::appendTexturedTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                                         int textureSide) {
    // SDL's software renderer walks a turned or slanted textured triangle in 32-bit fixed
    // point: the triangle's doubled area in half pixels times a texel coordinate overflows
    // once the triangle is large against its texture (a turned atlas frame at scale 2 read
    // outside the sheet's pixels). Halving the longest edge keeps each piece well inside the
    // range; the pieces map the texture exactly as the whole triangle would.
    const float left = std::min({a.position.x, b.position.x, c.position.x});
    const float right = std::max({a.position.x, b.position.x, c.position.x});
    const float bottom = std::min({a.position.y, b.position.y, c.position.y});
    const float top = std::max({a.position.y, b.position.y, c.position.y});
    const double fixedPointReach = 4.0 * (static_cast<double>(right - left) + 1) *
                                   (static_cast<double>(top - bottom) + 1) * textureSide;
    constexpr double safeReach = 1 << 30;
    if (accelerated_ || fixedPointReach <= safeReach || texelsFollowAxes(a, b, c)) {
        appendVertex(a);
        appendVertex(b);
        appendVertex(c);
        return;
    }
    const auto lengthSquared = [](const Vertex& p, const Vertex& q) {
        const Vec2 d = q.position - p.position;
        return d.x * d.x + d.y * d.y;
    };
    const float ab = lengthSquared(a, b);
    const float bc = lengthSquared(b, c);
    const float ca = lengthSquared(c, a);
    if (ab >= bc && ab >= ca) {
        const Vertex m = midpoint(a, b);
        appendTexturedTriangle(a, m, c, textureSide);
        appendTexturedTriangle(m, b, c, textureSide);
    } else if (bc >= ca) {
        const Vertex m = midpoint(b, c);
        appendTexturedTriangle(a, b, m, textureSide);
        appendTexturedTriangle(a, m, c, textureSide);
    } else {
        const Vertex m = midpoint(c, a);
        appendTexturedTriangle(a, b, m, textureSide);
        appendTexturedTriangle(m, b, c, textureSide);
    }
}

void SdlRenderer::drawLine(Vec2 from, Vec2 to, const LineState& state) {
    if (!target_ || state.width <= 0) {
        return;
    }
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length == 0) {
        return;
    }
    // A quad `width` pixels across, so the width is exact at any angle.
    const Vec2 side = Vec2{-along.y, along.x} * (state.width / 2 / length);
    const Vertex corners[4] = {{from + side, {}, state.color},
                               {to + side, {}, state.color},
                               {to - side, {}, state.color},
                               {from - side, {}, state.color}};
    const Vertex triangles[6] = {corners[0], corners[1], corners[2],
                                 corners[0], corners[2], corners[3]};
    const SDL_BlendMode blendMode = blendModeFor(state);
    if (fillIfUprightRectangle(triangles, 6, blendMode)) {
        return;
    }
    settleClear(false);
    batchFor(nullptr, blendMode);
    for (const Vertex& vertex : triangles) {
        appendVertex(vertex);
    }
}

void SdlRenderer::endFrame() {
    if (!target_) {
        return;
    }
    settleClear(false);
    flush();
    uploads_.releaseDead();
    scaledCopies_.endFrame();
    if (!presentsToWindow_) {
        SDL_RenderFlush(target_);
        return;
    }
    if (frameTexture_) {
        SDL_SetRenderTarget(target_, nullptr);
        SDL_RenderCopy(target_, frameTexture_, nullptr, nullptr);
    }
    SDL_RenderPresent(target_);
}

bool SdlRenderer::saveScreenshot(const std::string& pngPath) {
    if (!target_) {
        logTagged("engine", "cannot save %s: nothing has been drawn yet", pngPath.c_str());
        return false;
    }
    settleClear(false);
    flush();
    const int width = static_cast<int>(size_.width);
    const int height = static_cast<int>(size_.height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        logTagged("engine", "cannot save %s: %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(target_);
    if (frameTexture_) {
        SDL_SetRenderTarget(target_, frameTexture_);
    }
    const SDL_Rect area{0, 0, width, height};
    bool saved =
        SDL_RenderReadPixels(target_, &area, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (frameTexture_) {
        SDL_SetRenderTarget(target_, previousTarget);
    }
    saved = saved && IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!saved) {
        logTagged("engine", "cannot save %s: %s", pngPath.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return saved;
}

void SdlRenderer::invalidateTextures() {
    flush();
    scaledCopies_.clear();
    uploads_.releaseAll();
}

const SdlRenderer::Upload* SdlRenderer::uploadOf(Texture& texture) {
    if (texture.isEmpty()) {
        return nullptr;
    }
    if (const Upload* upload = uploads_.find(texture, [this] { flush(); })) {
        return upload;
    }
    // Decoded here on first use; null when the file can no longer be decoded (reported once).
    const SDL_Surface* pixels = texture.surface();
    if (pixels == nullptr) {
        return nullptr;
    }
    SDL_Texture* uploaded = createTexture(*pixels);
    if (!uploaded) {
        logTagged("engine", "cannot upload picture %s: %s", texture.path().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, accelerated_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const Upload& upload =
        uploads_.add(texture, Upload{uploaded, isOpaque(*pixels), ++uploadsMade_});
    // The renderer's copy is the one kept; a picture read from a file is decoded again from it
    // after a context loss.
    texture.releasePixels();
    return &upload;
}

bool SdlRenderer::isOpaque(const SDL_Surface& pixels) {
    // Textures hold RGBA32 pixels: the alpha byte is the fourth of each pixel.
    for (int row = 0; row < pixels.h; ++row) {
        const auto* pixel = static_cast<const Uint8*>(pixels.pixels) + row * pixels.pitch;
        for (int column = 0; column < pixels.w; ++column, pixel += 4) {
            if (pixel[3] != 255) {
                return false;
            }
        }
    }
    return true;
}

SDL_Texture* SdlRenderer::createTexture(const SDL_Surface& pixels) {
    // Uploaded in the drawing target's own format, so that software blits need no
    // conversion per pixel.
    SDL_Texture* uploaded =
        SDL_CreateTexture(target_, uploadFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    if (!uploaded) {
        return nullptr;
    }
    const int pitch = pixels.w * 4;
    std::vector<Uint8> converted(static_cast<std::size_t>(pitch) *
                                 static_cast<std::size_t>(pixels.h));
    if (SDL_ConvertPixels(pixels.w, pixels.h, pixels.format->format, pixels.pixels, pixels.pitch,
                          uploadFormat, converted.data(), pitch) != 0 ||
        SDL_UpdateTexture(uploaded, nullptr, converted.data(), pitch) != 0) {
        SDL_DestroyTexture(uploaded);
        return nullptr;
    }
    return uploaded;
}

bool SdlRenderer::fillIfUprightRectangle(const Vertex* vertices, std::size_t count,
                                         SDL_BlendMode blendMode) {
    const auto bounds = uprightRectangleOf(vertices, count);
    if (!bounds || std::any_of(vertices, vertices + count, [&](const Vertex& vertex) {
            return vertex.color != vertices[0].color;
        })) {
        return false;
    }
    const Color4 color = vertices[0].color;
    // An opaque colour blends to itself: filling without blending is the same and far faster
    // in software. Filled so over the whole output, it replaces the frame's clear.
    if (color.a == 255 && blendMode == SDL_BLENDMODE_BLEND) {
        blendMode = SDL_BLENDMODE_NONE;
    }
    settleClear(clearPending_ && blendMode == SDL_BLENDMODE_NONE && coverOutput(vertices, count));
    flush();
    const SDL_FRect rect{bounds->left, size_.height - bounds->top, bounds->right - bounds->left,
                         bounds->top - bounds->bottom};
    SDL_SetRenderDrawBlendMode(target_, blendMode);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(target_, &rect);
    return true;
}

bool SdlRenderer::copyIfTurnedQuarter(const Upload& upload, const Vertex* vertices,
                                      std::size_t count, SDL_BlendMode blendMode) {
    // A hardware renderer draws the triangles as fast, and may filter the texture.
    if (accelerated_) {
        return false;
    }
    const auto rectangle = texturedRectangleOf(vertices, count);
    const auto whole = [](float coordinate) { return std::floor(coordinate) == coordinate; };
    if (!rectangle || !whole(rectangle->bounds.left) || !whole(rectangle->bounds.right) ||
        !whole(rectangle->bounds.bottom) || !whole(rectangle->bounds.top)) {
        return false;
    }
    // Turned a quarter: u changes down the rectangle only, v across it only.
    const Vec2 topLeft = rectangle->topLeft;
    const Vec2 topRight = rectangle->topRight;
    const Vec2 bottomLeft = rectangle->bottomLeft;
    const Vec2 bottomRight = rectangle->bottomRight;
    if (topLeft.x != topRight.x || bottomLeft.x != bottomRight.x || topLeft.y != bottomLeft.y ||
        topRight.y != bottomRight.y || topLeft.x == bottomLeft.x || topLeft.y == topRight.y) {
        return false;
    }
    const auto found =
        wholeTexelCell(upload.texture, topLeft.x, bottomLeft.x, topLeft.y, topRight.y);
    if (!found) {
        return false;
    }
    const SDL_Rect cell = *found;

    // The cell is turned about its top-left corner onto the rectangle: back a quarter when the
    // cell's right edge shows at the rectangle's top, else on a quarter; mirrored (in the
    // cell, before turning) when its rows then run the other way.
    const bool turnedBack = topLeft.x > bottomLeft.x;
    const bool mirrored = turnedBack == (topLeft.y > topRight.y);
    const UprightRectangle& bounds = rectangle->bounds;
    const float x = bounds.left;
    const float y = size_.height - bounds.top;
    const float width = bounds.right - bounds.left;
    const float height = bounds.top - bounds.bottom;
    const SDL_FRect destination = turnedBack ? SDL_FRect{x, y + height, height, width}
                                             : SDL_FRect{x + width, y, height, width};
    const SDL_FPoint pivot{0, 0};
    flush();
    SDL_SetTextureBlendMode(upload.texture, blendMode);
    // Should SDL refuse the copy, the triangles are walked instead.
    return SDL_RenderCopyExF(target_, upload.texture, &cell, &destination,
                             turnedBack ? -90.0 : 90.0, &pivot,
                             mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
}

void SdlRenderer::batchFor(SDL_Texture* texture, SDL_BlendMode blendMode) {
    if (texture != batchTexture_ || blendMode != batchBlendMode_) {
        flush();
        batchTexture_ = texture;
        batchBlendMode_ = blendMode;
    }
}

void SdlRenderer::appendVertex(const Vertex& vertex) {
    // Window coordinates have the origin bottom-left; SDL's is top-left.
    batch_.push_back({{vertex.position.x, size_.height - vertex.position.y},
                      {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                      {vertex.texCoord.x, vertex.texCoord.y}});
}

void SdlRenderer::flush() {
    if (batch_.empty()) {
        return;
    }
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlendMode_);
    } else {
        SDL_SetRenderDrawBlendMode(target_, batchBlendMode_);
    }
    SDL_RenderGeometry(target_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                       nullptr, 0);
    batch_.clear();
}

SDL_BlendMode SdlRenderer::blendModeFor(const LineState& state) {
    if (!state.blending) {
        return SDL_BLENDMODE_NONE;
    }
    const SDL_BlendMode wanted = sdlBlendMode(state.blend);
    // Renderers without custom blending (the software one) draw with source-alpha blending.
    if (SDL_SetRenderDrawBlendMode(target_, wanted) == 0) {
        return wanted;
    }
    if (!warnedBlendFallback_) {
        warnedBlendFallback_ = true;
        logTagged("engine", "this renderer lacks the requested blend function; lines are drawn "
                            "with source-alpha blending");
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace engine
