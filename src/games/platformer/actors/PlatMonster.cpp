/*
 * Runs a monster as a cycle of waiting and moving. tick counts the idle time and then calls
 * startAnim, which works out the velocity and has animate play the frames. The callbacks of that
 * sequence switch movement on and off and report to endAnim, which plays another cycle or goes
 * back to waiting. Meanwhile tick moves the monster in steps of 1/24 s, and killingArea derives
 * the dangerous rectangle from the family, the run and the picture shown.
 */
#include "games/platformer/actors/PlatMonster.h"

#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platformer {

namespace {

constexpr float FRAME_TIME = 1.0f / 24;
// Marks in directionMarker that no patrol has started yet. A real velocity must never equal it, or
// the next run would be planned as a first one.
constexpr float FIRST_RUN = 1000;

} // namespace

PlatMonster* PlatMonster::create(const char* frameName) {
    auto* frame = engine::Engine::current().spriteFrameCache().spriteFrameByName(frameName);
    if (frame == nullptr) {
        return nullptr;
    }
    auto* monster = new PlatMonster();
    const bool ready = monster->initWithFrame(frame);
    if (ready) {
        monster->setSpriteFrame(frameName);
    }
    return engine::finishCreate(monster, ready);
}

void PlatMonster::initialize(const char* familyName, int facing, engine::Vec2 start,
                             engine::Vec2 end, float /*unused*/, int runCycles, int first,
                             int startLast, int moveLast, int endLast, float idle) {
    family = familyName;
    direction = facing;
    pathStart = start;
    pathEnd = end;
    cycles = runCycles;
    firstFrame = first;
    startLastFrame = startLast;
    moveLastFrame = moveLast;
    endLastFrame = endLast;
    idleDuration = idle;
    directionMarker = FIRST_RUN;
    runActive = false;
    moveEnabled = false;
    moveTimer = 0;
    velocity = 0;
    idleTime = 0;
    maxOffsetX = 0;
    maxOffsetY = 0;
    setAnchorPoint({0, 1});
    setPosition(start);
    setFlipX(direction == -1);
}

std::string PlatMonster::frameOf(int frame) const {
    // Pads the number to four digits: 7 gives 0007, 42 gives 0042 and 120 gives 0120.
    const char* pattern = frame < 10 ? "%s000%d.png" : frame < 100 ? "%s00%d.png" : "%s0%d.png";
    char name[128];
    std::snprintf(name, sizeof name, pattern, family.c_str(), frame);
    return name;
}

engine::Animation* PlatMonster::framesFromTo(int from, int to) const {
    std::vector<std::string> names;
    for (int frame = from; frame <= to; ++frame) {
        names.push_back(frameOf(frame));
    }
    return engine::Animation::createWithFrameNames(names, FRAME_TIME);
}

void PlatMonster::tick(float dt) {
    if (!runActive) {
        idleTime += dt;
        if (idleTime > idleDuration) {
            startAnim();
        }
    }
    // Three-part runs spend their start and end frames here, active but not moving.
    if (!runActive || !moveEnabled) {
        return;
    }
    moveTimer += dt;
    // At 60 ticks a second the third tick reaches 0.05 s and makes a step, and about 0.008 s is
    // carried over. One tick makes at most one step, however long dt is.
    if (moveTimer < FRAME_TIME) {
        return;
    }
    // Only single-part monsters turn with their velocity; the others keep the facing given to
    // initialize.
    if (isSinglePart()) {
        if (velocity > 0) {
            setFlipX(false);
        } else if (velocity < 0) {
            setFlipX(true);
        }
    }
    const float x = position().x + velocity;
    // These tests take pathStart as the left end and pathEnd as the right one. A step that would
    // pass an end is dropped whole: at x 298 with velocity 5 and the end at 300, the monster stays
    // at 298.
    const bool pastStart = velocity < 0 && x < pathStart.x;
    const bool pastEnd = velocity > 0 && x > pathEnd.x;
    if (!pastStart && !pastEnd) {
        setPosition(x, position().y);
    }
    moveTimer -= FRAME_TIME;
}

void PlatMonster::startAnim() {
    if (pathEnd.x == -1) {
        velocity = 0;
    } else {
        moveTimer = 0;
        if (directionMarker == FIRST_RUN) {
            // The first run goes from the nearer end of the patrol to the farther one.
            const float x = position().x;
            const bool nearStart = std::fabs(x - pathStart.x) <= std::fabs(x - pathEnd.x);
            runFrom = nearStart ? pathStart : pathEnd;
            runTo = nearStart ? pathEnd : pathStart;
            const int frames =
                isSinglePart() ? startLastFrame - firstFrame : moveLastFrame - startLastFrame - 1;
            // The distance is spread over all steps of all cycles: 480 points in 2 cycles of 24
            // frames gives 10 points a step. Both divisors must therefore be other than 0 for a
            // monster with a patrol.
            velocity = (runTo.x - x) / static_cast<float>(cycles) / static_cast<float>(frames);
        } else {
            std::swap(runFrom, runTo);
            // Later runs go back at the same speed. The value comes from directionMarker because
            // endAnim has set velocity to 0.
            velocity = -directionMarker;
        }
        directionMarker = velocity;
    }
    cycleCount = 0;
    animate();
}

void PlatMonster::animate() {
    runActive = true;
    auto* done = engine::CallFunc::create([this] { endAnim(); });
    if (isSinglePart()) {
        moveEnabled = true;
        runAction(engine::Sequence::create(
            {engine::Animate::create(framesFromTo(firstFrame, startLastFrame)), done}));
        return;
    }
    // Movement waits for the callback after the start frames and stops again before the end
    // frames, so the monster travels only during the middle part.
    moveEnabled = false;
    runAction(engine::Sequence::create({
        engine::Animate::create(framesFromTo(firstFrame, startLastFrame)),
        engine::CallFunc::create([this] { enableMove(); }),
        engine::Animate::create(framesFromTo(startLastFrame + 1, moveLastFrame)),
        engine::CallFunc::create([this] { disableMove(); }),
        engine::Animate::create(framesFromTo(moveLastFrame + 1, endLastFrame)),
        done,
    }));
}

void PlatMonster::endAnim() {
    ++cycleCount;
    // With cycles 3, the runs ending at counts 1 and 2 start another and the third ends the
    // series. With -1 the first run is also the last.
    if (cycles > 0 && cycleCount < cycles) {
        animate();
        return;
    }
    if (cycles > 0) {
        velocity = 0;
    }
    idleTime = 0;
    runActive = false;
}

bool PlatMonster::constKilling() const {
    // The same three families have fixed rectangles in killingArea; the others follow their
    // picture.
    return family == "new_violet" || family == "new_blue" || family == "24_sitting_dino_anim";
}

// The rectangle is relative to the monster, as position() is not added. The call can change the
// stored maxima and killRect, so it is not const.
engine::Rect PlatMonster::killingArea() {
    // Design pixels of the picture, scaled as the picture is drawn, so the danger stays on
    // the body the player sees whatever the window's shape.
    const float s = scaleX();
    const auto scaled = [s](float x, float y, float w, float h) {
        return engine::Rect{{x * s, y * s}, {w * s, h * s}};
    };
    if (family == "new_violet") {
        return scaled(41, -48, 85, 130);
    }
    if (family == "24_sitting_dino_anim") {
        // Sitting still it only guards its feet; animating it lunges to the right.
        return runActive ? scaled(75, -20, 145, 90) : scaled(0, -45, 45, 75);
    }
    if (family == "new_blue") {
        return isFlipX() ? scaled(-15, -20, 80, 80) : scaled(36, -20, 80, 90);
    }
    const engine::SpriteFrame* frame = spriteFrame();
    if (frame == nullptr) {
        // Without a picture the last computed rectangle still holds.
        return killRect;
    }
    // Frame offsets and sizes are picture pixels too.
    const float scale = s;
    const engine::Vec2 offset = frame->offset();
    // The maxima only grow, so they settle once the widest offsets have been seen. With a maximum
    // of 10 and an offset of 4, the left edge lies at 14 times the scale.
    maxOffsetX = std::max(maxOffsetX, std::fabs(offset.x));
    maxOffsetY = std::max(maxOffsetY, std::fabs(offset.y));
    killRect = {{(maxOffsetX + offset.x) * scale, (offset.y - maxOffsetY) * scale},
                {frame->rect().size.width * scale, frame->rect().size.height * scale}};
    return killRect;
}

} // namespace platformer
