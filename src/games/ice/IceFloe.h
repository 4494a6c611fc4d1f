#pragma once

#include "games/ice/IceFloeDelegate.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"

// One ice floe: a sprite with one of five looks (its type), drawn mirrored when its direction is
// negative. Types 1 to 3 carry a number and can be tapped; 4 and 5 are plain floes that only
// ever stand still or idle.
//
// States, by the operation that enters them:
//   still    creation          the creation frame
//   idle     goIdle            loops its idle frames at a pace drawn anew at every call
//   touched  goTouch           loops its touch frames
//   correct  goCorrect         plays its correct frames once and rests on the last; disabled
//   wrong    goWrong           sinks once, then fades out in 0.5 s and stays transparent; disabled
// reset() makes a floe hittable and fully opaque again. A blink (goBlink) runs beside the state
// animation until a state operation stops it.
//
// Positions are the floe's top-left corner: the game gives it the anchor (0, 1).
class IceFloe : public engine::Sprite, public IceFloeDelegate {
  public:
    // The floe's hit rectangle in window coordinates. `top` is its upper edge: the rectangle
    // reaches down from there. Edges do not count as inside.
    struct HitArea {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;

        [[nodiscard]] bool contains(engine::Vec2 point) const {
            return left < point.x && point.x < left + width && top - height < point.y &&
                   point.y < top;
        }
        friend bool operator==(const HitArea&, const HitArea&) = default;
    };

    // A floe showing the atlas frame `frameName`, or null when set-up fails.
    [[nodiscard]] static IceFloe* create(const char* frameName);
    // The still frame a floe of `type` (1 to 5) is created from.
    [[nodiscard]] static const char* creationFrame(int type);

    // Sets the floe up as entry `id` (from 0) of its level, with its top-left corner at `point`
    // and the look `type`; a negative `direction` mirrors it. Takes the window's smaller scale
    // factor for its hit rectangle.
    void initialize(int id, engine::Vec2 point, int direction, int type);

    // --- states ---------------------------------------------------------------------------
    void goIdle();
    // Numbered floes only; the others ignore these three.
    void goTouch();
    void goCorrect();
    void goWrong();
    // 7 blinks in 1.5 s; the floe is shown when they end.
    void goBlink();
    // Hittable again (not disabled, not answered), shown and fully opaque; running animations
    // go on.
    void reset();
    // The end of the sinking frames: the fade-out.
    void endWrongAnim();
    // The end of the blink.
    void endBlink();

    // --- queries and flags ------------------------------------------------------------------
    // Where a touch hits the floe, by type and direction; empty for plain floes.
    [[nodiscard]] HitArea killingArea() const;
    [[nodiscard]] int getId() const { return id; }
    // The top-left corner the floe was placed at.
    [[nodiscard]] engine::Vec2 getPos() const { return placedPosition; }
    // Whether the floe carries a number.
    [[nodiscard]] bool isExercise() const { return exercise; }
    [[nodiscard]] bool getDisabled() const { return disabled; }
    void setDisabled() { disabled = true; }
    // Whether the floe has been tapped, rightly or wrongly.
    [[nodiscard]] bool getCorrect() const { return answered; }

    void showStars3() override {}

    // The owner; not owned, never called yet.
    IceFloeDelegate* delegate = nullptr;

  private:
    IceFloe() = default;
    // Disables and answers the floe, stops everything and plays its frames first to last once,
    // then calls `end` (if any).
    void playOnce(int first, int last, void (IceFloe::*end)());

    // The position given to initialize (a sprite's own position() is its current one).
    engine::Vec2 placedPosition;
    int id = 0;
    int direction = 1;
    int type = 0;
    bool disabled = false;
    bool answered = false;
    bool exercise = false;
    float scaleMin = 1;
};
