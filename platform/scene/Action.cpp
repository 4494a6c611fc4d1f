#include "platform/scene/Action.h"

#include "platform/base/TimeTolerance.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
}

// A stopped action has no target: composites check it after a part's step to notice that a
// call-back stopped them.
void Action::stop() {
    target_ = nullptr;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

float IntervalAction::step(float dt) {
    elapsed_ += dt;
    if (hasReached(elapsed_, duration_)) {
        done_ = true;
        update(1);
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    // Not yet reached, so the duration is above zero.
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

} // namespace engine
