// The dot-to-dot game's under-water scenery: fish that bob, two sharks that cross the screen
// in turn and a mouse that bobs and plays its animation. The actors never react to the player
// and live as long as the scene.
#include "games/dots/FrameNames.h"
#include "games/dots/GameDots.h"
#include "platform/base/Random.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <vector>

namespace {

enum class Motion { Floating, LeftToRightShark, RightToLeftShark, Mouse };

struct Actor {
    const char* frame;
    // Design position of the top-left corner.
    float x;
    float y;
    Motion motion;
};

// In the order they are added and started: the order decides the random draws each one gets.
constexpr Actor ACTORS[] = {
    {"fish2.png", 120, 730, Motion::Floating},
    {"fish1.png", 250, 690, Motion::Floating},
    {"fish3.png", 150, 610, Motion::Floating},
    {"fish10.png", 50, 450, Motion::LeftToRightShark},
    {"fish4.png", 35, 430, Motion::Floating},
    {"fish5.png", 80, 180, Motion::Floating},
    {"fish7.png", 450, 185, Motion::Floating},
    {"fish8.png", 670, 186, Motion::Floating},
    {"fish9.png", 1060, 185, Motion::Floating},
    {"fish6.png", 1150, 378, Motion::Floating},
    {"fish11.png", 1000, 580, Motion::RightToLeftShark},
    {"mouses_1_1.png", 120, 530, Motion::Mouse},
};

// Above the backdrop (-10), below playLayer (-1) and the joined lines.
constexpr int SCENERY_Z = -3;
// How far a bobbing actor rises above and sinks below its starting height, in design pixels.
constexpr float BOB_HEIGHT = 23;
constexpr float BOB_EASE_RATE = 2;
constexpr float SHARK_CROSSING_TIME = 25;
constexpr int MOUSE_FRAMES = 51;
constexpr float MOUSE_FRAME_TIME = 1.0f / 24.0f;

// 0, 1 or 2.
std::uint32_t randomMod3() {
    return engine::random32() % 3;
}
// 0, 1 or 2, from a hundredfold random value that wraps in 32 bits before the remainder.
std::uint32_t randomTimes100Mod3() {
    const std::uint32_t hundredfold = 100u * engine::random32();
    return hundredfold % 3;
}

engine::FiniteTimeAction* easedMoveTo(float duration, engine::Vec2 position) {
    return engine::EaseInOut::create(engine::MoveTo::create(duration, position), BOB_EASE_RATE);
}

// Forever: up to BOB_HEIGHT above `start`, then `atTop` (if any), then down to BOB_HEIGHT
// below. The two durations are drawn once, so the actor keeps its own pace for life.
engine::Action* bobForever(engine::Vec2 start, float scaleY, engine::FiniteTimeAction* atTop) {
    const float riseTime = 5.0f + static_cast<float>(randomMod3());
    const float sinkTime = 8.0f + static_cast<float>(randomMod3());
    std::vector<engine::FiniteTimeAction*> steps{
        easedMoveTo(riseTime, {start.x, start.y + BOB_HEIGHT * scaleY})};
    if (atTop) {
        steps.push_back(atTop);
    }
    steps.push_back(easedMoveTo(sinkTime, {start.x, start.y - BOB_HEIGHT * scaleY}));
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

} // namespace

void GameDots::addForeverAnims() {
    for (const Actor& actor : ACTORS) {
        auto* sprite = engine::Sprite::createWithSpriteFrameName(actor.frame);
        sprite->setAnchorPoint({0, 1});
        sprite->setScale(scaleMin);
        sprite->setPosition(actor.x * scaleX, actor.y * scaleY);
        addChild(sprite, SCENERY_Z);
        switch (actor.motion) {
        case Motion::Floating:
            makeFloating(sprite);
            break;
        case Motion::LeftToRightShark:
            shark2 = sprite;
            animateShark2();
            break;
        case Motion::RightToLeftShark:
            shark1 = sprite;
            animateShark1();
            break;
        case Motion::Mouse:
            mouse = sprite;
            animateMouse();
            break;
        }
    }
}

void GameDots::makeFloating(engine::Sprite* sprite) {
    sprite->runAction(bobForever(sprite->position(), scaleY, nullptr));
}

// A target height is a window height plus a design offset (-50 to -48) scaled by sy once,
// so on every window the sharks keep to the same band of the picture as at 1280 x 800.
void GameDots::animateShark2() {
    shark2->setPosition(-200 * scaleX,
                        (450.0f + static_cast<float>(randomTimes100Mod3())) * scaleY);
    const float startY = shark2->position().y;
    const float endY = startY + (-50 + static_cast<float>(randomTimes100Mod3())) * scaleY;
    shark2->runAction(engine::Sequence::create(
        {engine::MoveTo::create(SHARK_CROSSING_TIME, {1400 * scaleX, endY}),
         engine::CallFunc::create([this] { endShark2(); })}));
}

void GameDots::endShark2() {
    animateShark2();
}

void GameDots::animateShark1() {
    shark1->setPosition(1350 * scaleX, shark1->position().y);
    const float partnerY = shark2->position().y;
    const float endY = partnerY + (-50 + static_cast<float>(randomTimes100Mod3())) * scaleY;
    shark1->runAction(engine::Sequence::create(
        {engine::MoveTo::create(SHARK_CROSSING_TIME, {-200 * scaleX, endY}),
         engine::CallFunc::create([this] { endShark1(); })}));
}

void GameDots::endShark1() {
    animateShark1();
}

void GameDots::animateMouse() {
    auto* frames = engine::Animate::create(engine::Animation::createWithFrameNames(
        ::dots::numberedFrameNames("mouses_1_%d.png", 1, MOUSE_FRAMES), MOUSE_FRAME_TIME));
    mouse->runAction(bobForever(mouse->position(), scaleY, frames));
}
