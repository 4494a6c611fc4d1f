#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Action.h"

#include <functional>

namespace engine {

// An action of duration 0 that does its work on its first step.
class InstantAction : public FiniteTimeAction {
  public:
    float step(float dt) override;

  protected:
    InstantAction() : FiniteTimeAction(0) {}
    virtual void perform() = 0;
};

// Calls a function (in a sequence: when the actions before it have finished).
class CallFunc : public InstantAction {
  public:
    [[nodiscard]] static CallFunc* create(std::function<void()> function);
    [[nodiscard]] Action* clone() const override;

  protected:
    void perform() override;

  private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    std::function<void()> function_;
};

// Makes the target visible.
class Show : public InstantAction {
  public:
    [[nodiscard]] static Show* create();
    [[nodiscard]] Action* clone() const override;

  protected:
    void perform() override;
};

// Makes the target invisible.
class Hide : public InstantAction {
  public:
    [[nodiscard]] static Hide* create();
    [[nodiscard]] Action* clone() const override;

  protected:
    void perform() override;
};

// Puts the target at a position.
class Place : public InstantAction {
  public:
    [[nodiscard]] static Place* create(Vec2 position);
    [[nodiscard]] Action* clone() const override;

  protected:
    void perform() override;

  private:
    explicit Place(Vec2 position) : position_(position) {}
    Vec2 position_;
};

} // namespace engine
