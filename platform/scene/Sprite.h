#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <cstddef>
#include <string>

namespace engine {

class Animation;
class SpriteFrame;
class Texture;

// A textured quad. Anchor (0.5, 0.5) by default. Its content size is its frame's untrimmed
// (source) size; a trimmed frame is drawn at its offset within that size.
//
// A missing picture file or frame gives an empty sprite (content size 0, draws nothing), one
// warning in the log per missing name, and no crash.
class Sprite : public Node {
  public:
    // From a picture file (through the texture cache).
    [[nodiscard]] static Sprite* create(const std::string& file);
    // From a frame of the sprite-frame cache.
    [[nodiscard]] static Sprite* createWithSpriteFrameName(const std::string& frameName);
    [[nodiscard]] static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From a rectangle of a texture (texture pixels, origin top-left).
    [[nodiscard]] static Sprite* createWithTexture(Texture* texture, Rect rect);
    ~Sprite() override;

    // Shows another frame; the content size follows the new frame. A missing name leaves an
    // empty picture (and one warning per name).
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // Shows `frame` as the frame named `frameName` without asking the cache, which may have
    // dropped or replaced that frame since the caller took it.
    void setSpriteFrame(SpriteFrame* frame, const std::string& frameName);
    // Shows frame `index` of `animation` (a frame that exists) under the animation's name for
    // it, without asking the cache, which may have dropped or replaced that frame since (frame
    // animations do this). The sprite keeps the animation while the frame shows and refers to
    // its name rather than copying it, as this runs on every frame change of every animation.
    void showAnimationFrame(Animation* animation, std::size_t index);
    [[nodiscard]] SpriteFrame* spriteFrame() const { return frame_.get(); }
    // Name of the shown frame when it came from the frame cache, else empty. A name that the
    // cache lacked is kept too, so that a scene dump tells what the sprite asked for.
    [[nodiscard]] const std::string& frameName() const { return *frameName_; }
    // Picture file when the sprite was made from a file, else empty.
    [[nodiscard]] const std::string& fileName() const { return fileName_; }
    [[nodiscard]] bool isEmpty() const;

    // Mirrors the picture horizontally within its content rectangle.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    [[nodiscard]] bool isFlipX() const { return flipX_; }
    // Multiplied into the picture's colour.
    void setColor(Color3 color) { color_ = color; }
    [[nodiscard]] Color3 color() const { return color_; }

    void draw(Renderer& renderer) override;

  protected:
    Sprite();
    bool initWithFrame(SpriteFrame* frame);

  private:
    // Names the shown frame: ownFrameName_, or a name held by frameNameOwner_.
    void nameFrame(const std::string* name, Animation* owner);

    std::string fileName_;
    // The three fields every frame change writes share one cache line of the (line-aligned)
    // node.
    alignas(32) Ref<SpriteFrame> frame_;
    const std::string* frameName_ = &ownFrameName_;
    Ref<Animation> frameNameOwner_;
    std::string ownFrameName_;
    bool flipX_ = false;
    Color3 color_;
};

} // namespace engine
