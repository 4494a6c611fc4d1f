/*
 * Plays a penguin's idle loop and its two one-shot reactions. intialize has to store the frame
 * ranges before any of them is started; goSad and goHappy go through playOnce, whose closing call
 * leads back to goIdle.
 */
#include "games/ice/Penguin.h"

#include "games/ice/IceFrameNames.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 24.0f;

} // namespace

Penguin* Penguin::create(const char* frameName) {
    auto* penguin = new Penguin();
    const bool ready = penguin->initWithFrame(nullptr);
    penguin->setSpriteFrame(frameName);
    return engine::finishCreate(penguin, ready);
}

void Penguin::intialize(int index, int idleFirst, int idleLast, int sadFirst, int sadLast,
                        int happyFirst, int happyLast) {
    penguinIndex = index;
    idleStart = idleFirst;
    idleEnd = idleLast;
    sadStart = sadFirst;
    sadEnd = sadLast;
    happyStart = happyFirst;
    happyEnd = happyLast;
}

void Penguin::goIdle() {
    // Only the range's length counts: 10 to 40 plays frames 1 to 31.
    runAction(engine::RepeatForever::create(frames(1, idleEnd - idleStart + 1)));
}

void Penguin::goSad() {
    playOnce(sadStart + 1, sadEnd, &Penguin::endSadAnim);
}

void Penguin::goHappy() {
    playOnce(happyStart + 1, happyEnd, &Penguin::endHappyAnim);
}

void Penguin::endSadAnim() {
    goIdle();
}

void Penguin::endHappyAnim() {
    goIdle();
}

void Penguin::playOnce(int first, int last, void (Penguin::*end)()) {
    // This also drops the closing call of a reaction cut short, so it can't start an idle loop
    // beside the new one.
    stopAllActions();
    runAction(engine::Sequence::create(
        {frames(first, last), engine::CallFunc::create([this, end] { (this->*end)(); })}));
}

engine::Animate* Penguin::frames(int first, int last) const {
    // The index counts from 0, the file names from 1.
    const int number = penguinIndex + 1;
    return ice::frameAnimation(first, last, FRAME_TIME, [number](int n) {
        return ice::numberedName("penguin%d_%d.png", number, n);
    });
}
