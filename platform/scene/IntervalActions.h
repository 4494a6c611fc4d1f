#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Action.h"

#include <cstdint>

namespace engine {

// Moves the target's position to `position` (absolute) over `duration`.
class MoveTo final : public IntervalActionOf<MoveTo> {
  public:
    [[nodiscard]] static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    MoveTo(float duration, Vec2 position) : IntervalActionOf(duration), end_(position) {}
    Vec2 start_;
    Vec2 end_;
};

// Moves the target by `delta` over `duration`.
class MoveBy final : public IntervalActionOf<MoveBy> {
  public:
    [[nodiscard]] static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    MoveBy(float duration, Vec2 delta) : IntervalActionOf(duration), delta_(delta) {}
    Vec2 start_;
    Vec2 delta_;
};

// Scales the target to a uniform or per-axis scale over `duration`.
class ScaleTo final : public IntervalActionOf<ScaleTo> {
  public:
    [[nodiscard]] static ScaleTo* create(float duration, float scale);
    [[nodiscard]] static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    ScaleTo(float duration, float sx, float sy)
        : IntervalActionOf(duration), endX_(sx), endY_(sy) {}
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Rotates the target by `degrees` (clockwise) over `duration`.
class RotateBy final : public IntervalActionOf<RotateBy> {
  public:
    [[nodiscard]] static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    RotateBy(float duration, float degrees) : IntervalActionOf(duration), delta_(degrees) {}
    float start_ = 0;
    float delta_;
};

// Fades the target's opacity to `opacity` over `duration`.
class FadeTo final : public IntervalActionOf<FadeTo> {
  public:
    [[nodiscard]] static FadeTo* create(float duration, std::uint8_t opacity);
    // FadeTo 255 and FadeTo 0.
    [[nodiscard]] static FadeTo* fadeIn(float duration) { return create(duration, 255); }
    [[nodiscard]] static FadeTo* fadeOut(float duration) { return create(duration, 0); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    FadeTo(float duration, std::uint8_t opacity) : IntervalActionOf(duration), end_(opacity) {}
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

// Toggles visibility `blinks` times over `duration` and restores the visibility the target
// had when the blink started.
class Blink final : public IntervalActionOf<Blink> {
  public:
    [[nodiscard]] static Blink* create(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;

  private:
    Blink(float duration, int blinks) : IntervalActionOf(duration), blinks_(blinks) {}
    int blinks_;
    bool originalVisible_ = true;
};

// Does nothing for `duration`.
class DelayTime final : public IntervalActionOf<DelayTime> {
  public:
    [[nodiscard]] static DelayTime* create(float duration);
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

  private:
    explicit DelayTime(float duration) : IntervalActionOf(duration) {}
};

} // namespace engine
