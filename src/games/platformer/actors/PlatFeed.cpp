/*
 * Shows a friend's icon by building a frame name from a stored base and a state letter. initialize
 * must run before setState, which needs that base.
 */
#include "games/platformer/actors/PlatFeed.h"

#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"

#include <cstdio>

namespace platformer {

PlatFeed* PlatFeed::create(const char* frameName) {
    auto* frame = engine::Engine::current().spriteFrameCache().spriteFrameByName(frameName);
    if (frame == nullptr) {
        return nullptr;
    }
    auto* feed = new PlatFeed();
    const bool ready = feed->initWithFrame(frame);
    if (ready) {
        feed->setSpriteFrame(frameName);
    }
    return engine::finishCreate(feed, ready);
}

void PlatFeed::initialize(const char* base, engine::Vec2 position, int state) {
    iconBase = base;
    initialState = state;
    setAnchorPoint({0, 1});
    setPosition(position);
}

void PlatFeed::setState(int state) {
    // Any state other than 2 or 3 falls through to "A". A base of "icon" in state 2 gives
    // "iconB.png".
    const char* letter = state == FEED_FOUND ? "C" : state == FEED_LOOKED_FOR ? "B" : "A";
    char name[128];
    std::snprintf(name, sizeof name, "%s%s.png", iconBase.c_str(), letter);
    setSpriteFrame(name);
}

} // namespace platformer
