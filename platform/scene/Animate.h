#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Action.h"

#include <string>
#include <vector>

namespace engine {

class Sprite;
class SpriteFrame;

// A list of sprite frames shown one after the other, `delay` seconds each. A frame name that
// the cache does not know keeps its time slot (and logs one warning per name), so the
// animation lasts frames x delay whatever the atlases hold.
class Animation : public Object {
  public:
    [[nodiscard]] static Animation* createWithFrameNames(const std::vector<std::string>& names,
                                                         float delay);
    [[nodiscard]] std::size_t frameCount() const { return frames_.size(); }
    [[nodiscard]] float delay() const { return delay_; }
    [[nodiscard]] float duration() const { return delay_ * static_cast<float>(frames_.size()); }
    // Null for a missing frame.
    [[nodiscard]] SpriteFrame* frame(std::size_t index) const { return frames_.at(index).get(); }
    [[nodiscard]] const std::string& frameName(std::size_t index) const { return names_.at(index); }
    // A progress (0 to 1 over the duration) before which frame `index` cannot be due yet;
    // infinite for index frameCount(). Animate compares with it before working out the frame.
    [[nodiscard]] float progressBeforeFrame(std::size_t index) const {
        return progressBeforeFrame_[index];
    }

  private:
    Animation() = default;
    std::vector<Ref<SpriteFrame>> frames_;
    std::vector<float> progressBeforeFrame_;
    std::vector<std::string> names_;
    float delay_ = 0;
};

// Runs an animation on a sprite: frame i shows from i/n of the duration on; the last frame
// stays shown at the end. Missing frames leave the previous picture.
class Animate final : public IntervalActionOf<Animate> {
  public:
    [[nodiscard]] static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    // Most frames of a run show the frame already shown: they cost this one comparison.
    void update(float t) override {
        if (t >= nextFrameProgress_) {
            showDueFrame(t);
        }
    }
    [[nodiscard]] Action* clone() const override;
    [[nodiscard]] Animation* animation() const { return animation_.get(); }

  private:
    explicit Animate(Animation* animation);
    // Shows the frame due at progress t if it is not shown yet.
    void showDueFrame(float t);
    Ref<Animation> animation_;
    // The progress before which no new frame can be due. Infinite when the target is no
    // sprite, which then never shows a frame.
    float nextFrameProgress_ = 0;
    int shownIndex_ = -1;
};

} // namespace engine
