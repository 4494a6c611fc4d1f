#include "platform/actions/Animate.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delay) {
    auto* animation = new Animation();
    SpriteFrameCache& cache = Engine::current().spriteFrameCache();
    animation->names_ = names;
    animation->delay_ = delay;
    for (const std::string& name : names) {
        animation->frames_.emplace_back(cache.spriteFrameByName(name));
    }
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
    : IntervalAction(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shownIndex_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    if (sprite_ == nullptr) {
        log("Animate: the target is a %s, not a Sprite; its frames are not shown",
            target->className().c_str());
    }
}

void Animate::update(float t) {
    const auto count = static_cast<int>(animation_->frameCount());
    if (sprite_ == nullptr || count == 0) {
        return;
    }
    // Frame i from i/n on; the small allowance keeps float progress from landing just short
    // of a frame's start.
    const int index = std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-4)));
    if (index <= shownIndex_) {
        return;
    }
    // The latest frame that exists up to `index`; a missing one keeps the picture before it.
    for (int i = index; i > shownIndex_; --i) {
        const auto slot = static_cast<std::size_t>(i);
        if (SpriteFrame* frame = animation_->frame(slot)) {
            // The animation's own frame under its name, so the sprite reports which frame it
            // shows even if the cache has been emptied or reloaded since.
            sprite_->setSpriteFrame(frame, animation_->frameName(slot));
            break;
        }
    }
    shownIndex_ = index;
}

Action* Animate::clone() const {
    return create(animation_.get());
}

} // namespace engine
