/*
 * Builds actions out of other actions: a composite holds its parts, starts them on its own target
 * and feeds them time. Time comes in through step(dt), or through update(t) when an ease drives
 * the composite by progress; Sequence and Spawn turn both into seconds and share one runParts
 * each. A part counts as running while it has a target, so parts are stopped as soon as they
 * finish and a later stop passes over them. Stepping a part may run a call-back that stops the
 * whole composite, which is why target_ is looked at again after a step.
 */
#include "platform/scene/CompositeActions.h"

#include "platform/base/TimeTolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// A composite made of a null action would fail on its first step, far from the cause.
void requirePart(const Action* action, const char* composite) {
    if (action == nullptr) {
        std::fprintf(stderr, "%s::create: an action is null; check the create() that made it\n",
                     composite);
        std::abort();
    }
}

void requireParts(const std::vector<FiniteTimeAction*>& actions, const char* composite) {
    for (const FiniteTimeAction* action : actions) {
        requirePart(action, composite);
    }
}

// Parts carry run state such as their target, so a cloned composite needs parts of its own. The
// cast relies on a finite action's clone being finite too.
std::vector<FiniteTimeAction*> cloneParts(const ActionParts& parts) {
    std::vector<FiniteTimeAction*> clones;
    clones.reserve(parts.size());
    for (const FiniteTimeAction* part : parts) {
        clones.push_back(static_cast<FiniteTimeAction*>(part->clone()));
    }
    return clones;
}

// Stops a part that still runs: one that has finished has been stopped already.
void stopIfRunning(Action& part) {
    if (part.target() != nullptr) {
        part.stop();
    }
}

// How far a composite driven by update(t) (inside an ease) moves its parts: from the time it
// has consumed to t of its duration, never backwards.
double advanceTo(double& consumed, float t, float duration) {
    // With a duration of 2 s and 0.5 s consumed, t = 0.75 gives to = 1.5 and a delta of 1.0. If t
    // then falls back to 0.6, to is about 1.2, the delta is 0 and consumed stays at 1.5.
    const double to = static_cast<double>(t) * duration;
    const double delta = std::max(0.0, to - consumed);
    consumed = std::max(consumed, to);
    return delta;
}

} // namespace

// --- Sequence ---------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    // Checked before the loop, which already calls duration() on each part.
    requireParts(actions, "Sequence");
    float duration = 0;
    for (const FiniteTimeAction* part : actions) {
        duration += part->duration();
    }
    return finishCreate(new Sequence(duration, actions), true);
}

Sequence::Sequence(float duration, const std::vector<FiniteTimeAction*>& actions)
    : IntervalAction(duration), actions_(actions) {}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    // Only the first part starts here. The others start in moveOn when their turn comes, so that
    // they begin from the state the earlier parts have left.
    if (!actions_.empty()) {
        actions_[0]->startWithTarget(target);
    }
}

void Sequence::stop() {
    // After the last part current_ equals the number of parts, and indexing with it would run past
    // the end.
    if (current_ < actions_.size()) {
        stopIfRunning(*actions_[current_]);
    }
    IntervalAction::stop();
}

float Sequence::step(float dt) {
    elapsed_ += dt;
    return runParts(dt);
}

void Sequence::update(float t) {
    runParts(static_cast<float>(advanceTo(elapsed_, t, duration_)));
}

float Sequence::runParts(float dt) {
    // Reached by an empty sequence, or by a step after the last part has finished: no time is
    // used, so all of it is handed back.
    if (current_ == actions_.size()) {
        done_ = true;
        return dt;
    }
    // Most frames step the current part, which goes on running.
    FiniteTimeAction* part = actions_[current_];
    const float left = part->step(dt);
    if (target_ == nullptr || !part->isDone()) {
        return 0; // running, or a call-back stopped the sequence
    }
    return moveOn(left);
}

float Sequence::moveOn(float left) {
    // If the first part leaves 0.2 s and the second is an empty Sequence, the second hands the 0.2
    // s back unused and the third starts with it, all in the same frame.
    for (;;) {
        actions_[current_]->stop();
        // Moved on before the next part starts, so that a call-back in that part which stops the
        // sequence makes stop() reach the right one.
        if (++current_ == actions_.size()) {
            done_ = true;
            return left;
        }
        // The next part starts now, from the state the last one left, with the time left over.
        FiniteTimeAction* part = actions_[current_];
        part->startWithTarget(target_);
        left = part->step(left);
        if (target_ == nullptr || !part->isDone()) {
            return 0;
        }
    }
}

Action* Sequence::clone() const {
    return create(cloneParts(actions_));
}

// --- Spawn ------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    requireParts(actions, "Spawn");
    float duration = 0;
    for (const FiniteTimeAction* part : actions) {
        duration = std::max(duration, part->duration());
    }
    return finishCreate(new Spawn(duration, actions), true);
}

Spawn::Spawn(float duration, const std::vector<FiniteTimeAction*>& actions)
    : IntervalAction(duration), actions_(actions) {}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (FiniteTimeAction* part : actions_) {
        part->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (FiniteTimeAction* part : actions_) {
        stopIfRunning(*part);
    }
    IntervalAction::stop();
}

float Spawn::step(float dt) {
    elapsed_ += dt;
    runParts(dt);
    // The time left over comes from the spawn's own clock, not from the parts: if a 1 s spawn
    // finishes as elapsed_ goes from 0.95 to 1.05, it returns about 0.05. The maximum keeps the
    // result from going negative should the parts finish while elapsed_ is still short of the
    // duration.
    return done_ ? static_cast<float>(std::max(0.0, elapsed_ - duration_)) : 0;
}

void Spawn::update(float t) {
    runParts(static_cast<float>(advanceTo(elapsed_, t, duration_)));
}

// With no parts the loop does nothing and none_of holds, so an empty spawn is done at its first
// step.
void Spawn::runParts(float dt) {
    for (FiniteTimeAction* part : actions_) {
        if (part->target() == nullptr) {
            continue;
        }
        part->step(dt);
        if (target_ == nullptr) {
            return; // a call-back stopped the spawn
        }
        if (part->isDone()) {
            part->stop();
        }
    }
    // A part that has finished has been stopped, and so has no target any more.
    done_ = std::none_of(actions_.begin(), actions_.end(),
                         [](const FiniteTimeAction* part) { return part->target() != nullptr; });
}

Action* Spawn::clone() const {
    return create(cloneParts(actions_));
}

// --- RepeatForever ----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    requirePart(action, "RepeatForever");
    return finishCreate(new RepeatForever(action), true);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    stopIfRunning(*action_);
    Action::stop();
}

float RepeatForever::step(float dt) {
    const float left = action_->step(dt);
    if (target_ != nullptr && action_->isDone()) {
        restart(left);
    }
    // Time left over goes into the next run of the body, so there is none to hand on.
    return 0;
}

void RepeatForever::restart(float left) {
    // With a body of 0.1 s that returns its unused time and left = 0.25, the body starts three
    // times: two whole runs use 0.2 s, and the third gets about 0.05 s and goes on in the next
    // frame.
    do {
        action_->stop();
        action_->startWithTarget(target_);
        // A body without duration runs once a frame rather than forever within one.
        if (action_->duration() <= kTimeTolerance) {
            break;
        }
        left = action_->step(left);
    } while (target_ != nullptr && action_->isDone());
}

Action* RepeatForever::clone() const {
    return create(static_cast<FiniteTimeAction*>(action_->clone()));
}

// --- EaseInOut --------------------------------------------------------------------------------

EaseInOut* EaseInOut::create(IntervalAction* action, float rate) {
    requirePart(action, "EaseInOut");
    return finishCreate(new EaseInOut(action, rate), true);
}

EaseInOut::EaseInOut(IntervalAction* action, float rate)
    : IntervalAction(action->duration()), action_(action), rate_(rate) {}

void EaseInOut::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    action_->startWithTarget(target);
}

void EaseInOut::stop() {
    stopIfRunning(*action_);
    IntervalAction::stop();
}

void EaseInOut::update(float t) {
    // With rate 2, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.5^2 / 2 = 0.875. Both
    // halves meet at 0.5 whatever the rate. The inner action is driven by update alone, so a
    // Sequence or Spawn inside gets its seconds through advanceTo.
    const float eased = t < 0.5f ? std::pow(2 * t, rate_) / 2 : 1 - std::pow(2 - 2 * t, rate_) / 2;
    action_->update(eased);
}

Action* EaseInOut::clone() const {
    return create(static_cast<IntervalAction*>(action_->clone()), rate_);
}

} // namespace engine
