#include "platform/scene/Action.h"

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
    return advance(dt, [this](float t) { update(t); });
}

} // namespace engine
