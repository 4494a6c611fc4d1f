/*
 * Plays the animations of an ice floe and works out its hit rectangle, both from tables indexed by
 * type. initialize has to run first: until then type is 0, which lookOf and isNumbered turn away,
 * so goIdle, goTouch, goCorrect and goWrong do nothing and killingArea is empty. Those four pick a
 * frame range from LOOKS and hand it to floeFrames, the last two by way of playOnce. playOnce also
 * sets the disabled and answered flags, which reset clears.
 */
#include "games/ice/IceFloe.h"

#include "games/ice/IceFrameNames.h"
#include "games/ice/IceTables.h"
#include "platform/base/Random.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "screens/ScaleFactors.h"

#include <iterator>

namespace {

// Both ends are shown, so {49, 77} is 29 frames. The default 0 to 0 isn't empty but stands for
// frame 0, so isNumbered has to keep the plain floes' missing ranges from being played.
struct FrameRange {
    int first = 0;
    int last = 0;
};

// A floe type's pictures. Plain floes have only the idle range.
struct FloeLook {
    const char* creationFrame;
    // The prefix of every animation frame (the creation frame always has "anim_CS5").
    const char* prefix;
    FrameRange idle;
    FrameRange touch;
    FrameRange correct;
    FrameRange wrong;
};

constexpr FloeLook LOOKS[] = {
    {"anim_CS50049.png", "anim_CS6", {49, 77}, {79, 111}, {113, 130}, {132, 178}},
    {"anim_CS50181.png", "anim_CS5", {181, 209}, {211, 243}, {245, 262}, {264, 310}},
    {"anim_CS50313.png", "anim_CS6", {313, 341}, {343, 375}, {377, 394}, {396, 442}},
    {"anim_CS50445.png", "anim_CS5", {445, 473}, {}, {}, {}},
    {"anim_CS50509.png", "anim_CS6", {509, 537}, {}, {}, {}},
};
constexpr int TYPE_COUNT = static_cast<int>(std::size(LOOKS));

// The hit rectangle from the top-left corner, in design pixels: right by `a`, down by `b` to
// its top edge, `w` wide and `h` high.
struct HitShape {
    double a;
    double b;
    double w;
    double h;
};
// By type 1 to 3, facing as drawn and mirrored.
constexpr HitShape FACING_SHAPES[] = {
    {117.6, 47.47, 171.696, 115.14},
    {121.128, 56.56, 162.288, 90.9},
    {111.72, 65.65, 183.456, 106.05},
};
constexpr HitShape MIRRORED_SHAPES[] = {
    {130.536, 48.48, 157.584, 115.14},
    {130.536, 63.63, 157.584, 81.81},
    {118.776, 63.63, 179.928, 108.07},
};

constexpr float STATE_FRAME_TIME = 1.0f / 24.0f;
constexpr int SLOWEST_IDLE_FPS = 12;
constexpr unsigned IDLE_FPS_SPREAD = 12;
constexpr float SINK_FADE_TIME = 0.5f;
constexpr float BLINK_TIME = 1.5f;
constexpr int BLINKS = 7;

[[nodiscard]] const FloeLook* lookOf(int type) {
    return type >= 1 && type <= TYPE_COUNT ? &LOOKS[type - 1] : nullptr;
}

// The look's frames first to last, `frameTime` seconds each.
[[nodiscard]] engine::Animate* floeFrames(const FloeLook& look, int first, int last,
                                          float frameTime) {
    const char* prefix = look.prefix;
    return ice::frameAnimation(first, last, frameTime,
                               [prefix](int n) { return ice::floeFrameName(prefix, n); });
}

// Stricter than lookOf: it passes 1 to 3, so a caller that has checked it may dereference
// lookOf(type) and index the three-entry hit shape tables with type - 1.
[[nodiscard]] bool isNumbered(int type) {
    return type >= 1 && type <= ice::LAST_NUMBERED_TYPE;
}

} // namespace

IceFloe* IceFloe::create(const char* frameName) {
    auto* floe = new IceFloe();
    const bool ready = floe->initWithFrame(nullptr);
    floe->setSpriteFrame(frameName);
    return engine::finishCreate(floe, ready);
}

const char* IceFloe::creationFrame(int type) {
    const FloeLook* look = lookOf(type);
    return look ? look->creationFrame : "";
}

void IceFloe::initialize(int floeId, engine::Vec2 point, int floeDirection, int floeType) {
    id = floeId;
    direction = floeDirection;
    type = floeType;
    exercise = floeType <= ice::LAST_NUMBERED_TYPE;
    ScaleFactors window;
    window.measureRunningWindow();
    scaleMin = window.scaleMin;
    setPosition(point);
    if (direction < 0) {
        setFlipX(true);
    }
    // Kept apart from the sprite's current position, so the hit rectangle stays here even if the
    // sprite is moved later.
    placedPosition = position();
}

void IceFloe::goIdle() {
    const FloeLook* look = lookOf(type);
    if (!look) {
        return;
    }
    stopAllActions();
    // 12 to 23 frames a second, drawn anew at every call, so neighbouring floes bob out of step.
    const int fps = SLOWEST_IDLE_FPS + static_cast<int>(engine::random32() % IDLE_FPS_SPREAD);
    runAction(engine::RepeatForever::create(
        floeFrames(*look, look->idle.first, look->idle.last, 1.0f / static_cast<float>(fps))));
}

void IceFloe::goTouch() {
    if (!isNumbered(type)) {
        return;
    }
    stopAllActions();
    const FloeLook& look = *lookOf(type);
    runAction(engine::RepeatForever::create(
        floeFrames(look, look.touch.first, look.touch.last, STATE_FRAME_TIME)));
}

void IceFloe::goCorrect() {
    if (!isNumbered(type)) {
        return;
    }
    const FrameRange frames = lookOf(type)->correct;
    // The floe rests on the last frame of its lift.
    playOnce(frames.first, frames.last, nullptr);
}

void IceFloe::goWrong() {
    if (!isNumbered(type)) {
        return;
    }
    const FrameRange frames = lookOf(type)->wrong;
    // For type 1, 132 to 178 is 47 frames or about 1.96 s, so with the fade the floe is gone about
    // 2.5 s after the call.
    playOnce(frames.first, frames.last, &IceFloe::endWrongAnim);
}

void IceFloe::playOnce(int first, int last, void (IceFloe::*end)()) {
    disabled = true;
    answered = true;
    stopAllActions();
    // A blink cut off by stopAllActions never reaches endBlink, so the floe has to be shown here.
    setVisible(true);
    engine::Animate* frames = floeFrames(*lookOf(type), first, last, STATE_FRAME_TIME);
    if (end == nullptr) {
        runAction(frames);
        return;
    }
    runAction(engine::Sequence::create(
        {frames, engine::CallFunc::create([this, end] { (this->*end)(); })}));
}

void IceFloe::goBlink() {
    runAction(engine::Sequence::create({engine::Blink::create(BLINK_TIME, BLINKS),
                                        engine::CallFunc::create([this] { endBlink(); })}));
}

// Undoes the flags of playOnce and the fade of endWrongAnim. Actions aren't stopped, so a sinking
// still under way would fade the floe out again afterwards; goIdle stops it.
void IceFloe::reset() {
    disabled = false;
    answered = false;
    setVisible(true);
    setOpacity(255);
}

void IceFloe::endWrongAnim() {
    runAction(engine::FadeTo::fadeOut(SINK_FADE_TIME));
}

void IceFloe::endBlink() {
    setVisible(true);
}

IceFloe::HitArea IceFloe::killingArea() const {
    if (!isNumbered(type)) {
        return {};
    }
    const HitShape& shape = (direction > 0 ? FACING_SHAPES : MIRRORED_SHAPES)[type - 1];
    const double s = scaleMin;
    // y grows upwards here, so b is subtracted. Type 1 facing as drawn, placed at (100, 400) with
    // scale 0.5, gives left 158.8, top about 376.27, width about 85.85 and height 57.57.
    return {placedPosition.x + shape.a * s, placedPosition.y - shape.b * s, shape.w * s,
            shape.h * s};
}
