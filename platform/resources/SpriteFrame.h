#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"

namespace engine {

class Texture;

// A rectangle of a texture shown as a picture of `originalSize`. `rect` is in texture pixels
// (origin top-left) and has the frame's trimmed size as drawn; when `rotated`, the cell in the
// texture is stored turned 90 degrees clockwise and occupies rect.height x rect.width.
// `offset` is the centre of the trimmed rectangle minus the centre of the original, y up.
class SpriteFrame : public Object {
  public:
    [[nodiscard]] static SpriteFrame* create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                             Size originalSize);
    // The whole texture as one frame.
    [[nodiscard]] static SpriteFrame* createWithTexture(Texture* texture);
    ~SpriteFrame() override;

    [[nodiscard]] Texture* texture() const { return texture_.get(); }
    [[nodiscard]] Rect rect() const { return rect_; }
    [[nodiscard]] bool isRotated() const { return rotated_; }
    [[nodiscard]] Vec2 offset() const { return offset_; }
    [[nodiscard]] Size originalSize() const { return originalSize_; }

  private:
    SpriteFrame() = default;
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
