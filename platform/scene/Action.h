#pragma once

#include "platform/base/Object.h"
#include "platform/base/TimeTolerance.h"
#include "platform/scene/ActionPool.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

class Node;

// Something that changes a node over time. Run it with Node::runAction; the node retains it
// while it runs. An action object runs on one node at a time; composite actions copy what
// they need with clone().
class Action : public Object {
  public:
    // Actions live in the action pool: a scene's worth of them is cheap to free and lies
    // together in memory.
    static void* operator new(std::size_t size) { return ActionPool::allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        ActionPool::deallocate(memory, size);
    }
    // An action type aligned beyond the heap's own alignment is left to the heap.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t /*size*/,
                                std::align_val_t alignment) noexcept {
        // The unsized form: sized deallocation is not on by default in every compiler.
        ::operator delete(memory, alignment);
    }

    // Called when the action starts on `target`; composite actions restart their parts here.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped.
    virtual void stop();
    // Whether the action has completed: set by the step that completes it (a flag rather than
    // a virtual question, as the action manager and every composite ask it after each step).
    [[nodiscard]] bool isDone() const { return done_; }
    // Advances by `dt` seconds and returns the time left over once the action has completed
    // (0 while it still runs), so a sequence hands it on and long runs do not drift.
    virtual float step(float dt) = 0;
    // A fresh copy that has not started.
    [[nodiscard]] virtual Action* clone() const = 0;

    [[nodiscard]] Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }

  protected:
    // In this order the tag fills the end of the object header and a subclass's first field
    // fills the end of this class: a scene's actions take fewer cache lines to step.
    int tag_ = -1;
    Node* target_ = nullptr; // not owned: the node owns its running actions
    bool done_ = false;      // cleared when the action starts
};

// An action with a known duration (instant actions have duration 0).
class FiniteTimeAction : public Action {
  public:
    [[nodiscard]] float duration() const { return duration_; }

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

// A finite action that maps elapsed time to progress t in [0, 1] and calls update(t); it ends
// exactly on update(1).
class IntervalAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    // Sets the target's state for progress t (0 = start, 1 = end).
    virtual void update(float t) = 0;
    [[nodiscard]] float elapsed() const { return static_cast<float>(elapsed_); }

  protected:
    explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
    // The step: adds `dt` to the elapsed time and calls `update` with the progress; returns
    // the time left over once the action has completed.
    template <class Update> float advance(float dt, Update update) {
        elapsed_ += dt;
        if (hasReached(elapsed_, duration_)) {
            done_ = true;
            update(1.0f);
            return static_cast<float>(std::max(0.0, elapsed_ - duration_));
        }
        // Not yet reached, so the duration is above zero.
        update(static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    // Summed in double: n steps of 1/60 s must reach n/60 s exactly enough to end on frame n.
    double elapsed_ = 0;
};

// The base of the plain interval actions (moves, fades, frame animations and the like), which
// a frame steps most: their step calls their own update directly rather than through a second
// virtual call. `Derived` is a final class, so no override of its update can be passed over.
template <class Derived> class IntervalActionOf : public IntervalAction {
  public:
    float step(float dt) final {
        static_assert(std::is_final_v<Derived>, "an override of update would be passed over");
        return advance(dt, [this](float t) { static_cast<Derived*>(this)->Derived::update(t); });
    }

  protected:
    using IntervalAction::IntervalAction;
};

} // namespace engine
