#include "platform/scene/Animate.h"

#include "platform/base/Current.h"
#include "platform/base/Log.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Frame i from i/n on; the small allowance keeps float progress from landing just short of a
// frame's start.
constexpr double kFrameStartAllowance = 1e-4;

} // namespace

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delay) {
    auto* animation = new Animation();
    SpriteFrameCache& cache = Current<SpriteFrameCache>::get();
    animation->names_ = names;
    animation->delay_ = delay;
    for (const std::string& name : names) {
        animation->frames_.emplace_back(cache.spriteFrameByName(name));
    }
    // Below (i - margin) / n, t * n (rounded as a float) plus the allowance stays under i:
    // twice the allowance, and more for the float rounding of long animations.
    // Rounded down to a float: a lower bound only lets more frames be worked out in full.
    const std::size_t count = names.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double margin = 2 * kFrameStartAllowance + static_cast<double>(i) * 1e-7;
        const double before = (static_cast<double>(i) - margin) / static_cast<double>(count);
        auto rounded = static_cast<float>(before);
        if (rounded > before) {
            rounded = std::nextafter(rounded, -std::numeric_limits<float>::infinity());
        }
        animation->progressBeforeFrame_.push_back(rounded);
    }
    animation->progressBeforeFrame_.push_back(std::numeric_limits<float>::infinity());
    return finishCreate(animation, true);
}

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        std::fprintf(stderr, "Animate::create: the animation is null\n");
        std::abort();
    }
    return finishCreate(new Animate(animation), true);
}

Animate::Animate(Animation* animation)
    : IntervalActionOf(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shownIndex_ = -1;
    nextFrameProgress_ = animation_->progressBeforeFrame(0);
    if (dynamic_cast<Sprite*>(target) == nullptr) {
        nextFrameProgress_ = std::numeric_limits<float>::infinity();
        log("Animate: the target is a %s, not a Sprite; its frames are not shown",
            target->className().c_str());
    }
}

void Animate::showDueFrame(float t) {
    // Past update's comparison, the target is a sprite.
    auto* sprite = static_cast<Sprite*>(target_);
    const auto count = static_cast<int>(animation_->frameCount());
    const int index =
        std::min(count - 1, static_cast<int>(std::floor(t * count + kFrameStartAllowance)));
    if (index <= shownIndex_) {
        return;
    }
    // The latest frame that exists up to `index`; a missing one keeps the picture before it.
    for (int i = index; i > shownIndex_; --i) {
        const auto slot = static_cast<std::size_t>(i);
        if (animation_->frame(slot) != nullptr) {
            // The animation's own frame under its name, so the sprite reports which frame it
            // shows even if the cache has been emptied or reloaded since.
            sprite->showAnimationFrame(animation_.get(), slot);
            break;
        }
    }
    shownIndex_ = index;
    nextFrameProgress_ = animation_->progressBeforeFrame(static_cast<std::size_t>(index) + 1);
}

Action* Animate::clone() const {
    return create(animation_.get());
}

} // namespace engine
