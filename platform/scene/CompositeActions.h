#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Action.h"
#include "platform/scene/ActionParts.h"

#include <cstdint>
#include <vector>

namespace engine {

// Runs its actions one after the other; time left over by one goes to the next.
class Sequence : public IntervalAction {
  public:
    [[nodiscard]] static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    Sequence(float duration, const std::vector<FiniteTimeAction*>& actions);
    // Steps the current part and hands what it leaves over to the next; returns what is left
    // after the last.
    float runParts(float dt);
    // The current part has completed with `left` seconds over: stops it and runs the next ones
    // on that time; returns what is left after the last.
    float moveOn(float left);
    // The index of the running part fills the end of the parts (which allows it by being
    // declared without a unique address).
    [[no_unique_address]] ActionParts actions_;
    std::uint32_t current_ = 0;
};

// Runs its actions at the same time; done when the longest is done.
class Spawn : public IntervalAction {
  public:
    [[nodiscard]] static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    Spawn(float duration, const std::vector<FiniteTimeAction*>& actions);
    // Steps every part still running; a part that finishes is stopped. Done once none runs.
    void runParts(float dt);
    ActionParts actions_;
};

// Restarts its action every time it completes, carrying the left-over time; never done.
class RepeatForever : public Action {
  public:
    [[nodiscard]] static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    [[nodiscard]] Action* clone() const override;

  private:
    explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}
    // Restarts the body after it completed with `left` seconds over, as often as they cover.
    void restart(float left);
    Ref<FiniteTimeAction> action_;
};

// Eases an interval action in and out: progress t becomes (2t)^rate / 2 for t < 0.5 and
// 1 - (2 - 2t)^rate / 2 after.
class EaseInOut : public IntervalAction {
  public:
    [[nodiscard]] static EaseInOut* create(IntervalAction* action, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    EaseInOut(IntervalAction* action, float rate);
    Ref<IntervalAction> action_;
    float rate_;
};

} // namespace engine
