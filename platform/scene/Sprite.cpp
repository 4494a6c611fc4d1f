/*
 * Shows one frame of a texture as a quad. The factories go through initWithFrame(), and each
 * change of frame sets the frame, its name and the content size together. frameName_ points either
 * at the sprite's own string or at one inside the animation that frameNameOwner_ keeps, so the
 * name and its owner must change together, through nameFrame(). draw() turns the frame's
 * rectangle, offset and rotation into corners and texture coordinates.
 */
#include "platform/scene/Sprite.h"

#include "platform/base/Current.h"
#include "platform/render/TexturedQuad.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Animate.h"

#include <utility>

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5F, 0.5F});
}

Sprite::~Sprite() = default;

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    // A missing file has already been reported once by the texture cache.
    Texture* texture = Current<TextureCache>::get().addImage(file);
    // An empty texture gives no frame, yet the sprite is still made and keeps the file name.
    const bool ready = sprite->initWithFrame(
        texture->isEmpty() ? nullptr : SpriteFrame::createWithTexture(texture));
    sprite->fileName_ = file;
    return finishCreate(sprite, ready);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    // Starts without a frame, because initWithFrame() clears the frame name; the name has to be
    // set after it.
    const bool ready = sprite->initWithFrame(nullptr);
    sprite->setSpriteFrame(frameName);
    return finishCreate(sprite, ready);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, sprite->initWithFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto* sprite = new Sprite();
    // The whole rectangle counts as an untrimmed, unrotated picture, so the content size is the
    // rectangle's size. A null texture gives an empty sprite.
    SpriteFrame* frame =
        texture ? SpriteFrame::create(texture, rect, false, {0, 0}, rect.size) : nullptr;
    return finishCreate(sprite, sprite->initWithFrame(frame));
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    // Not the virtual init(): subclasses call initWithFrame from their own set-up.
    if (!Node::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::nameFrame(const std::string* name, Animation* owner) {
    // Moved before the owner changes, so that it no longer points into the previous animation when
    // that one is let go.
    frameName_ = name;
    // Most frame changes come from the animation that showed the last frame.
    if (frameNameOwner_.get() != owner) {
        frameNameOwner_ = owner;
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    ownFrameName_.clear();
    nameFrame(&ownFrameName_, nullptr);
    setContentSize(frame ? frame->originalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(Current<SpriteFrameCache>::get().spriteFrameByName(frameName), frameName);
}

void Sprite::setSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
    frame_ = frame;
    // Copied before nameFrame() drops the previous animation, as frameName may refer to a string
    // that animation holds.
    ownFrameName_ = frameName;
    nameFrame(&ownFrameName_, nullptr);
    setContentSize(frame ? frame->originalSize() : Size{});
}

// Leaves ownFrameName_ as it was: frameName_ points past it until the next setSpriteFrame(). The
// frame is used without a null check, so the index must name an existing one.
void Sprite::showAnimationFrame(Animation* animation, std::size_t index) {
    SpriteFrame* frame = animation->frame(index);
    frame_ = frame;
    nameFrame(&animation->frameName(index), animation);
    setContentSize(frame->originalSize());
}

bool Sprite::isEmpty() const {
    if (!frame_ || !frame_->texture() || frame_->texture()->isEmpty()) {
        return true;
    }
    const Size size = frame_->rect().size;
    return size.width <= 0 || size.height <= 0;
}

void Sprite::draw(Renderer& renderer) {
    if (isEmpty() || opacity() == 0) {
        return;
    }
    const SpriteFrame& frame = *frame_;
    Texture* texture = frame.texture();
    const Size original = frame.originalSize();
    const Rect rect = frame.rect();

    // The trimmed rectangle sits at its offset from the centre of the untrimmed picture.
    const float left = (original.width - rect.size.width) / 2 + frame.offset().x;
    // For an original width of 100, a trimmed width of 60 and an offset of 5, left is 20 + 5 = 25
    // and the picture spans 25 to 85.
    const float bottom = (original.height - rect.size.height) / 2 + frame.offset().y;
    float x0 = left;
    float x1 = left + rect.size.width;
    // Mirrors about the middle of the untrimmed width, so the trim offset changes sides too: 25 to
    // 85 becomes 75 to 15. With x0 now right of x1 and the texture corners unchanged, the picture
    // appears reversed.
    if (flipX_) {
        x0 = original.width - x0;
        x1 = original.width - x1;
    }
    const float y0 = bottom;
    const float y1 = bottom + rect.size.height;

    // Texture corners of the picture's left-top, right-top, right-bottom and left-bottom. A
    // rotated cell holds the picture turned clockwise: its left-top is the cell's right-top.
    const float texWidth = static_cast<float>(texture->width());
    const float texHeight = static_cast<float>(texture->height());
    const float u0 = rect.origin.x / texWidth;
    const float v0 = rect.origin.y / texHeight;
    TexturedQuad quad;
    // The rectangle's size is that of the upright picture, so width and height swap in the
    // texture: a 40 by 20 picture at (10, 30) fills x 10 to 30 and y 30 to 70.
    if (frame.isRotated()) {
        const float u1 = (rect.origin.x + rect.size.height) / texWidth;
        const float v1 = (rect.origin.y + rect.size.width) / texHeight;
        quad.texCoords[0] = {u1, v0};
        quad.texCoords[1] = {u1, v1};
        quad.texCoords[2] = {u0, v1};
        quad.texCoords[3] = {u0, v0};
    } else {
        const float u1 = (rect.origin.x + rect.size.width) / texWidth;
        const float v1 = (rect.origin.y + rect.size.height) / texHeight;
        quad.texCoords[0] = {u0, v0};
        quad.texCoords[1] = {u1, v0};
        quad.texCoords[2] = {u1, v1};
        quad.texCoords[3] = {u0, v1};
    }
    // Same corner order as the texture coordinates. Node y grows upwards and texture y downwards,
    // so the top edge y1 goes with the picture's top row.
    quad.corners[0] = {x0, y1};
    quad.corners[1] = {x1, y1};
    quad.corners[2] = {x1, y0};
    quad.corners[3] = {x0, y0};
    drawTexturedQuad(renderer, texture, quad, {color_.r, color_.g, color_.b, opacity()});
}

} // namespace engine
