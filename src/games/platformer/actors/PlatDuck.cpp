/*
 * Moves one duck and picks its pictures and sounds from a single phase number. setFase chooses the
 * animation, setD the displacement, and iterate then moves the duck once per call. iterate can
 * also start a tube ride, whose closing callback puts the duck at the other mouth, restores the
 * phase saved before the ride and sets a step limit. iterate counts that limit down to goStatic,
 * which makes the duck ready for new orders.
 */
#include "games/platformer/actors/PlatDuck.h"

#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "screens/GameAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platformer {

namespace {

constexpr const char* FOOTSTEPS = "platformers/sounds/Duck_Feet_Loop.mp3";
constexpr const char* SLIDE_DOWN = "platformers/sounds/Slide_Down.mp3";
constexpr const char* SLIDE_UP = "platformers/sounds/Slide_Up.mp3";

// Picture families by colour (the node tag: 0 blue, 1 green, 2 red).
struct Families {
    const char* walk;
    const char* pipe;
    const char* slope;
    const char* tubeDown;
    const char* tubeUp;
};
constexpr Families FAMILIES[] = {
    {"01_blue_walk_anim00", "07_blue_walk_down2_anim00", "04_blue_walk_down_anim00",
     "10_blue_tube_down_anim00", "13_blue_tube_anim00"},
    {"02_green_walk_anim00", "08_green_walk_down2_anim00", "05_green_walk_down_anim00",
     "11_green_tube_down_anim00", "14_green_tube_anim00"},
    {"03_red_walk_anim00", "09_red_walk_down2_anim00", "06_red_walk_down_anim00",
     "12_red_tube_down_anim00", "15_red_tube_anim00"},
};

constexpr int STANDING_FRAME = 5;
constexpr float WALK_FRAME_TIME = 1.0f / 24;
constexpr float TUBE_DOWN_FRAME_TIME = 1.0f / 12;
constexpr int LIMITED_WALK_STEPS = 50;

} // namespace

PlatDuck* PlatDuck::create(const char* frameName) {
    auto* frame = engine::Engine::current().spriteFrameCache().spriteFrameByName(frameName);
    if (frame == nullptr) {
        return nullptr;
    }
    auto* duck = new PlatDuck();
    const bool ready = duck->initWithFrame(frame);
    if (ready) {
        duck->setSpriteFrame(frameName);
    }
    return engine::finishCreate(duck, ready);
}

void PlatDuck::initialize(engine::Vec2 start, float scaleFactorX, float scaleFactorY) {
    startPosition = start;
    sx = scaleFactorX;
    sy = scaleFactorY;
    minScale = std::min(sx, sy);
    maxScale = std::max(sx, sy);
    // Taken once here, so getSize keeps giving this size while the animations swap pictures of
    // other sizes.
    storedContentSize = contentSize();
    reset();
}

// Sets the fields directly and not through setFase, so running actions, sound and the present
// picture are left alone.
void PlatDuck::reset() {
    stepsLeft = -1;
    phase = PHASE_STANDING;
    dx = 0;
    dy = 0;
    setPosition(startPosition);
}

const char* PlatDuck::walkFamily() const {
    // A tag outside 0 to 2 takes the nearest colour, so -1 shows blue pictures; isBlue tests for
    // exactly 0, so such a duck has no footsteps.
    return FAMILIES[std::clamp(tag(), 0, 2)].walk;
}

std::string PlatDuck::frameOf(const char* family, int frame) const {
    char name[128];
    // The family name already ends in two zeros: frame 5 of the blue walk gives
    // 01_blue_walk_anim0005.png, frame 11 gives 01_blue_walk_anim0011.png.
    std::snprintf(name, sizeof name, frame < 10 ? "%s0%d.png" : "%s%d.png", family, frame);
    return name;
}

engine::Animation* PlatDuck::animationOf(const char* family, int firstFrame, int lastFrame,
                                         float frameTime) const {
    std::vector<std::string> names;
    for (int frame = firstFrame; frame <= lastFrame; ++frame) {
        names.push_back(frameOf(family, frame));
    }
    return engine::Animation::createWithFrameNames(names, frameTime);
}

void PlatDuck::stopFootsteps() {
    audio().stopEffect(footstepSoundId);
}

void PlatDuck::setFase(int newPhase) {
    // Starting the same phase over would throw a running walk back to its first picture at each
    // repeated request.
    if (newPhase == phase) {
        inTube = false;
        return;
    }
    phase = newPhase;
    stopAllActions();
    // The action has just been stopped, so the pointer must not outlive it.
    walkAction = nullptr;
    walkRunning = false;
    stopFootsteps();

    const Families& families = FAMILIES[std::clamp(tag(), 0, 2)];
    switch (newPhase) {
    case PHASE_STANDING:
        inTube = false;
        goStatic();
        break;
    case PHASE_FLOOR:
        startWalking(families.walk, 11);
        break;
    case PHASE_PIPE:
        startWalking(families.pipe, 24);
        break;
    case PHASE_SLOPE_LEFT:
    case PHASE_SLOPE_RIGHT:
        startWalking(families.slope, 33);
        break;
    case PHASE_TUBE_DOWN:
        // Only goStatic clears this flag, so the slide is heard once however often the phase is
        // entered before the duck stands again.
        if (!slideDownPlayed) {
            audio().playEffect(SLIDE_DOWN);
            slideDownPlayed = true;
        }
        // Frames 5 to 17 are 13 pictures of 1/12 s, so the ride lasts about 1.08 s before
        // endPipeDown runs.
        startTubeRide(families.tubeDown, 5, 17, TUBE_DOWN_FRAME_TIME, {0, -187 * sy},
                      &PlatDuck::endPipeDown);
        break;
    case PHASE_TUBE_UP:
        if (!slideUpPlayed) {
            audio().playEffect(SLIDE_UP);
            slideUpPlayed = true;
        }
        startTubeRide(families.tubeUp, 7, 26, WALK_FRAME_TIME, {-15 * sx, 27 * sy},
                      &PlatDuck::endPipeUp);
        break;
    default:
        // The game uses no other phase; the duck simply keeps still.
        break;
    }
}

void PlatDuck::startWalking(const char* family, int lastFrame) {
    inTube = false;
    walkRunning = true;
    if (isBlue()) {
        footstepSoundId = audio().playEffect(FOOTSTEPS);
    }
    walkAction = runAction(engine::RepeatForever::create(
        engine::Animate::create(animationOf(family, 1, lastFrame, WALK_FRAME_TIME))));
}

// inTube makes getPiping true, which keeps the road walk from stepping the duck during the ride.
// whenDone is the last action of the sequence, so a stopAllActions in mid-ride drops it too, and
// with it the move to the other mouth.
void PlatDuck::startTubeRide(const char* family, int firstFrame, int lastFrame, float frameTime,
                             engine::Vec2 shift, void (PlatDuck::*whenDone)()) {
    inTube = true;
    setFlipX(false);
    // The ride's first picture is drawn at the tube's mouth, so the duck jumps there unseen.
    setVisible(false);
    setSpriteFrame(frameOf(family, firstFrame));
    setPosition(position() + shift);
    setVisible(true);
    runAction(engine::Sequence::create(
        {engine::Animate::create(animationOf(family, firstFrame, lastFrame, frameTime)),
         engine::CallFunc::create([this, whenDone] { (this->*whenDone)(); })}));
}

void PlatDuck::setD(float newDx, float newDy) {
    if (stepsLeft != -1) {
        return;
    }
    dx = newDx;
    dy = newDy;
    // On a slope the phase decides the facing and not the sign of dx: in phase 2 the duck faces
    // left even with dx = 3. The phase must therefore be set before the displacement.
    if (phase == PHASE_SLOPE_LEFT) {
        setFlipX(true);
    } else if (phase == PHASE_SLOPE_RIGHT) {
        setFlipX(false);
    } else {
        setFlipX(dx < 0);
    }
}

void PlatDuck::iterate() {
    // The count drops before it is tested, so a limit of 1 stands the duck without a move. A limit
    // of -1 passes both tests and never runs out.
    if (stepsLeft > 0) {
        --stepsLeft;
    }
    if (stepsLeft == 0) {
        // goStatic comes first because it puts stepsLeft back to -1; by the time the listener is
        // told, setD is accepted again.
        goStatic();
        if (listener != nullptr) {
            listener->cancelTarget();
        }
        return;
    }
    setPosition(position() + engine::Vec2{dx, dy});
    // Both mouths are entered walking left, so a duck facing right can pass the same spot without
    // being taken in.
    if (!tubesAllowed || !isFlipX()) {
        return;
    }
    const float x = position().x;
    const float y = position().y;
    // The two tube mouths: the left ends of the floors at layer heights about 410 and 184.
    if (x < 225 * sx && std::fabs(y - 410 * sy) < 5 * sy) {
        // The listener is told while phase and position are still those of the walk.
        if (listener != nullptr) {
            listener->willPipe();
        }
        goPipeDown();
    } else if (x < 230 * sx && std::fabs(y - 184 * sy) < 5 * sy) {
        if (listener != nullptr) {
            listener->willPipe();
        }
        goPipeUp();
    }
}

void PlatDuck::setState(engine::Vec2 point, bool flip, int newPhase, bool /*unused*/) {
    setPosition(point);
    setFlipX(flip);
    // Must come last: a tube phase shifts the position and clears the flip, and setting them
    // afterwards would undo that. With sy = 1, a state at y 410 in phase 10 ends up at 410 - 187 =
    // 223.
    setFase(newPhase);
}

void PlatDuck::goPipeDown() {
    // Saved before setFase overwrites it; the end of the ride goes back to this phase.
    phaseBeforeTube = phase;
    setFase(PHASE_TUBE_DOWN);
}

void PlatDuck::goPipeUp() {
    phaseBeforeTube = phase;
    setFase(PHASE_TUBE_UP);
}

void PlatDuck::endPipeDown() {
    // x 253 lies beyond the 230 limit of the lower mouth, so the duck does not come out inside the
    // entry zone.
    setPosition(253 * sx, 184 * sy);
    // A duck that walked in along a floor had a negative dx; the reversed sign takes it out to the
    // right at the same pace, -4 becoming 4.
    dx = -dx;
    // From here until the limit runs out setD has no effect, so nobody can redirect the duck
    // through it.
    stepsLeft = LIMITED_WALK_STEPS;
    setFase(phaseBeforeTube);
    inTube = false;
    setFlipX(false);
    tubePending = false;
}

void PlatDuck::endPipeUp() {
    inTube = false;
    setFlipX(false);
    setVisible(false);
    // The walk picture replaces the last tube picture before the jump, so the tube picture is not
    // shown at the new place.
    setSpriteFrame(frameOf(walkFamily(), 1));
    // x 240 is likewise clear of the upper mouth's limit of 225.
    setPosition(240 * sx, 410 * sy);
    setVisible(true);
    dx = -dx;
    stepsLeft = LIMITED_WALK_STEPS;
    setFase(phaseBeforeTube);
    tubePending = false;
}

// Sets the phase itself because iterate and goEndGame call it directly, without setFase. inTube is
// left as it is; setFase clears it before coming here.
void PlatDuck::goStatic() {
    slideDownPlayed = false;
    slideUpPlayed = false;
    tubePending = false;
    walkRunning = false;
    stopFootsteps();
    phase = PHASE_STANDING;
    stepsLeft = -1;
    // Must precede the picture change, or a running animation would replace the standing picture
    // with its next frame.
    stopAllActions();
    walkAction = nullptr;
    setSpriteFrame(frameOf(walkFamily(), STANDING_FRAME));
}

void PlatDuck::goBlink() {
    stopAllActions();
    walkAction = nullptr;
    inTube = false;
    // Five blinks in one second; endBlink then shows the duck whatever state the last blink left
    // it in.
    runAction(engine::Sequence::create(
        {engine::Blink::create(1, 5), engine::CallFunc::create([this] { endBlink(); })}));
    setVisible(true);
}

void PlatDuck::endBlink() {
    setVisible(true);
}

void PlatDuck::goEndGame() {
    // Needed before the hop, since goStatic stops all actions and would cancel it. The hop rises 5
    // points and falls 5, so the position ends unchanged.
    goStatic();
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.2f, {0, 5}), engine::MoveBy::create(0.2f, {0, -5})}));
}

void PlatDuck::goRotateAndUp() {
    auto* turn = engine::Animate::create(animationOf(walkFamily(), 5, 8, WALK_FRAME_TIME));
    // The callback hangs on the rise, so the fall begins after 0.3 s; the four turning pictures
    // are over by then, after 4/24 s.
    auto* rise = engine::Sequence::create({engine::MoveBy::create(0.3f, {0, 31 * sy}),
                                           engine::CallFunc::create([this] { endRotateAndUp(); })});
    runAction(engine::Spawn::create({turn, engine::RotateBy::create(0.3f, -30), rise}));
}

void PlatDuck::endRotateAndUp() {
    runAction(engine::Sequence::create({engine::MoveBy::create(1, {0, -1000}),
                                        engine::CallFunc::create([this] { endFallDown(); })}));
}

void PlatDuck::endFallDown() {
    if (listener != nullptr) {
        listener->killingFase2();
    }
}

void PlatDuck::refreshSound() {
    if (walkRunning && isBlue()) {
        // The new id replaces the old one, so stopFootsteps acts on the clip started last.
        footstepSoundId = audio().playEffect(FOOTSTEPS);
    }
}

void PlatDuck::stopActionsAndShow() {
    stopAllActions();
    walkAction = nullptr;
    // Stopping a blink also drops its endBlink callback, perhaps while the duck is hidden, so it
    // is shown here.
    setVisible(true);
}

} // namespace platformer
