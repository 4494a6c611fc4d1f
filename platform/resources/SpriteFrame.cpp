/*
 * Builds frames over a texture: create fills a new frame and passes it to finishCreate, with false
 * when the texture is null, and createWithTexture goes through it too.
 */
#include "platform/resources/SpriteFrame.h"

#include "platform/resources/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return finishCreate(frame, texture != nullptr);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    // A 256 by 128 texture gives the rect {{0,0},{256,128}} and the same original size; nothing is
    // trimmed, so the offset is zero.
    const Size size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(texture, Rect{{0, 0}, size}, false, {0, 0}, size);
}

SpriteFrame::~SpriteFrame() = default;

} // namespace engine
