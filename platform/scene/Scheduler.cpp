/*
 * Holds the timers in two views: timers_ owns them in the order they run, byNode_ points at the
 * live ones of each node for lookup by key. beginFrame() has to come before a frame's two passes,
 * as these compare its number with the frame a timer was scheduled in. Removal takes a timer out
 * of byNode_ at once and marks it; collectRemoved() destroys its callback and, possibly later, its
 * entry.
 */
#include "platform/scene/Scheduler.h"

#include "platform/base/TimeTolerance.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::schedule(Node* node, const std::string& key, Callback callback, float interval,
                         bool once) {
    unschedule(node, key);
    // A negative interval becomes 0, which makes a repeating timer a per-frame update.
    auto timer = std::make_unique<Timer>(Timer{node, key, std::move(callback),
                                               std::max(0.0, static_cast<double>(interval)), once,
                                               0, frame_, false});
    byNode_[node].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

// Counts a timer once however often it is removed, so that removedCount_ matches the marked
// entries in timers_. Taking it out of byNode_ is left to the caller.
void Scheduler::markRemoved(Timer& timer) {
    if (!timer.removed) {
        timer.removed = true;
        ++removedCount_;
        removedWithCallback_.push_back(&timer);
    }
}

void Scheduler::remove(Timer& timer) {
    markRemoved(timer);
    auto found = byNode_.find(timer.node);
    if (found != byNode_.end()) {
        std::erase(found->second, &timer);
        if (found->second.empty()) {
            byNode_.erase(found);
        }
    }
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    auto found = byNode_.find(node);
    if (found == byNode_.end()) {
        return;
    }
    for (Timer* timer : found->second) {
        if (timer->key == key) {
            // This changes the list being walked and may erase it from the map, so the loop has to
            // end here.
            remove(*timer);
            break;
        }
    }
    collectRemoved();
}

void Scheduler::unscheduleAll(const Node* node) {
    auto found = byNode_.find(node);
    if (found == byNode_.end()) {
        return;
    }
    // The list is moved out and its timers only marked: remove() would erase from the list during
    // the walk.
    for (Timer* timer : std::exchange(found->second, {})) {
        markRemoved(*timer);
    }
    byNode_.erase(node);
    collectRemoved();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    auto found = byNode_.find(node);
    return found != byNode_.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const Timer* timer) { return timer->key == key; });
}

void Scheduler::clear() {
    byNode_.clear();
    for (auto& timer : timers_) {
        markRemoved(*timer);
    }
    collectRemoved();
}

void Scheduler::beginFrame() {
    ++frame_;
}

void Scheduler::updatePerFrame(float dt) {
    runPass(true, dt);
}

void Scheduler::updateTimers(float dt) {
    runPass(false, dt);
}

void Scheduler::runPass(bool perFrame, float dt) {
    ++busy_;
    // Timers added by the callbacks of this pass land beyond `count` and wait for a later frame.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        // A one-shot timer with interval 0 is not a per-frame update; it runs in the timer pass.
        const bool isPerFrame = timer.interval == 0 && !timer.once;
        if (timer.removed || isPerFrame != perFrame || timer.scheduledInFrame >= frame_) {
            continue;
        }
        timer.accumulated += dt;
        if (!hasReached(timer.accumulated, timer.interval)) {
            continue;
        }
        // The overshoot is passed on, not carried over: with interval 0.1 and two steps of 0.06
        // the callback gets 0.12 and counting restarts at 0.
        const auto elapsed = static_cast<float>(std::exchange(timer.accumulated, 0));
        // Removed before its call, so that the callback finds its key free and can schedule it
        // anew.
        if (timer.once) {
            remove(timer);
        }
        // The timer object (and so its callback) stays alive until the pass ends, even if the
        // callback unschedules it or frees its node.
        timer.callback(elapsed);
    }
    --busy_;
    collectRemoved();
}

void Scheduler::collectRemoved() {
    if (busy_ > 0) {
        return;
    }
    // Makes the removals that destructors trigger below only mark, instead of starting a nested
    // collection.
    ++busy_;
    // Destroying callbacks can free nodes, whose destructors unschedule more timers; repeat
    // until no removed timer holds a callback.
    while (!removedWithCallback_.empty()) {
        std::vector<Callback> dropped;
        for (Timer* timer : std::exchange(removedWithCallback_, {})) {
            dropped.push_back(std::exchange(timer->callback, nullptr));
        }
    }
    // With 6 entries, 2 removed ones stay and a third erases all three. This follows the loop
    // above, which still needs the entries its pointers refer to.
    if (removedCount_ > 0 && removedCount_ * 2 >= timers_.size()) {
        std::erase_if(timers_, [](const std::unique_ptr<Timer>& timer) { return timer->removed; });
        removedCount_ = 0;
    }
    --busy_;
}

} // namespace engine
