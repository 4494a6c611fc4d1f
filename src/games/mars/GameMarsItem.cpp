/*
 * Plays a martian's pop-up, sinking and idle animations from one numbered frame strip. intialize()
 * has to run before them, since it stores the stem and frame numbers that strip() builds from.
 * show() and hide() each stop what is running and start a strip ending in a callback, while the
 * shown flag tells the level code whether the martian can be tapped or picked.
 */
#include "games/mars/GameMarsItem.h"

#include "games/mars/MarsFrameNames.h"
#include "platform/base/Log.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"

#include <cstdio>

namespace {

constexpr float IDLE_REST = 5.0F;

} // namespace

GameMarsItem* GameMarsItem::create(const char* frameName) {
    auto* item = new GameMarsItem();
    const bool ready = item->initWithFrame(nullptr);
    if (ready) {
        item->setSpriteFrame(frameName);
    }
    return engine::finishCreate(item, ready);
}

void GameMarsItem::intialize(int itemId, bool isGood, int lastFrameNumber, int showLastFrameNumber,
                             int hideFirstFrameNumber, const char* stem) {
    id = itemId;
    good = isGood;
    lastFrame = lastFrameNumber;
    showLastFrame = showLastFrameNumber;
    hideFirstFrame = hideFirstFrameNumber;
    std::snprintf(base, sizeof base, "%s", stem);
    setVisible(false);
    setIdleFrame();
}

void GameMarsItem::setIdleFrame() {
    setSpriteFrame(stripFrame(lastFrame));
}

void GameMarsItem::show(float time) {
    stopAllActions();
    setVisible(true);
    startTime = time;
    // Set as the pop-up starts, not in showed(), so a martian still rising can already be tapped.
    shown = true;
    toHide = false;
    engine::log("show 1");
    engine::log("target frame: %d", showLastFrame);
    runAction(engine::Sequence::create(
        {strip(1, showLastFrame), engine::CallFunc::create([this] { showed(); })}));
}

void GameMarsItem::showed() {}

void GameMarsItem::hide() {
    stopAllActions();
    toHide = true;
    // shown stays true until hided() runs: frames 36 to 44 are nine pictures, about 0.375 seconds.
    runAction(engine::Sequence::create(
        {strip(hideFirstFrame, lastFrame), engine::CallFunc::create([this] { hided(); })}));
}

void GameMarsItem::hided() {
    shown = false;
    toHide = false;
    setVisible(false);
}

void GameMarsItem::hideFast() {
    stopAllActions();
    shown = false;
    toHide = false;
    setVisible(false);
    // hided() needs no such reset because its strip ends on lastFrame; a tap can cut in at any
    // frame.
    setIdleFrame();
}

void GameMarsItem::animateForEver() {
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {strip(1, lastFrame), engine::CallFunc::create([this] { setIdleFrame(); }),
         engine::DelayTime::create(IDLE_REST)})));
}

std::string GameMarsItem::stripFrame(int number) const {
    return mars::numberedFrame(base, number);
}

engine::FiniteTimeAction* GameMarsItem::strip(int first, int last) const {
    return engine::Animate::create(engine::Animation::createWithFrameNames(
        mars::numberedFrames(base, first, last), FRAME_TIME));
}
