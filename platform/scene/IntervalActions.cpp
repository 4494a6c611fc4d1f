/*
 * Changes a node's properties over time: startWithTarget() records the current value and update(t)
 * sets the one for progress t, worked out from that record. Recording at the start, not in
 * create(), lets an action that runs after another depart from where the first left the target.
 * clone() passes on the creation settings alone, so a copy records its own start.
 */
#include "platform/scene/IntervalActions.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The value at progress t; exactly `end` at t = 1, whatever the rounding on the way.
float interpolate(float start, float end, float t) {
    // Progress past 1 is held at `end`; below 0 there is no such limit.
    return t >= 1 ? end : start + (end - start) * t;
}

} // namespace

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return finishCreate(new MoveTo(duration, position), true);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(float t) {
    target_->setPosition(interpolate(start_.x, end_.x, t), interpolate(start_.y, end_.y, t));
}

Action* MoveTo::clone() const {
    return create(duration_, end_);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return finishCreate(new MoveBy(duration, delta), true);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->position();
}

void MoveBy::update(float t) {
    // Counted from the recorded start, not the current position, so rounding errors do not pile
    // up. With start 10, delta 4 and t = 0.5 the result is 12, whatever else moved the node
    // meanwhile.
    const Vec2 end = start_ + delta_;
    target_->setPosition(interpolate(start_.x, end.x, t), interpolate(start_.y, end.y, t));
}

Action* MoveBy::clone() const {
    return create(duration_, delta_);
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return finishCreate(new ScaleTo(duration, scale, scale), true);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return finishCreate(new ScaleTo(duration, scaleX, scaleY), true);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(interpolate(startX_, endX_, t));
    target_->setScaleY(interpolate(startY_, endY_, t));
}

Action* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return finishCreate(new RotateBy(duration, degrees), true);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped here: turning by 20 from 350 ends at 370, so the turn keeps its
    // direction.
    target_->setRotation(interpolate(start_, start_ + delta_, t));
}

Action* RotateBy::clone() const {
    return create(duration_, delta_);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return finishCreate(new FadeTo(duration, opacity), true);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    const float value = interpolate(start_, end_, t);
    // Rounds to the nearest step, where a bare cast would cut off: halfway from 255 to 0 is 127.5,
    // which gives 128. The clamp keeps the value within what eight bits hold.
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

Action* FadeTo::clone() const {
    return create(duration_, end_);
}

Blink* Blink::create(float duration, int blinks) {
    return finishCreate(new Blink(duration, blinks), true);
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Also catches a count of zero or less before the division below.
    if (t >= 1 || blinks_ <= 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each of the `blinks` slices is hidden in its first half and shown in its second.
    const float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5: t = 0.1 is hidden, 0.3 shown and 0.6 hidden again. A target
    // that was hidden at the start is shown in these second halves too.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Stopping during a hidden half would otherwise leave the target invisible. This runs before
    // the base class's stop(), while target_ is still at hand, and the check covers an action
    // without a target.
    if (target_ != nullptr) {
        target_->setVisible(originalVisible_);
    }
    IntervalAction::stop();
}

Action* Blink::clone() const {
    return create(duration_, blinks_);
}

DelayTime* DelayTime::create(float duration) {
    return finishCreate(new DelayTime(duration), true);
}

// Letting the time pass is the whole effect, so no progress value changes the target.
void DelayTime::update(float /*t*/) {}

Action* DelayTime::clone() const {
    return create(duration_);
}

} // namespace engine
