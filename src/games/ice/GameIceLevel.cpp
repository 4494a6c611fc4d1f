// Building an ice floe level in playLayer and starting its play: the dog's eyes, the rewards,
// the penguins, the fish, the floes with their numbers and the feedback word; the fish clock.
#include "games/ice/Fish.h"
#include "games/ice/FloeNumber.h"
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/IceFrameNames.h"
#include "games/ice/IceTables.h"
#include "games/ice/Penguin.h"
#include "platform/base/Random.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr int SCENERY_Z = 205;
constexpr int PENGUIN_Z = 215;
constexpr int FLOE_Z = 200;
constexpr int NUMBER_Z = 201;
constexpr int FEEDBACK_Z = 0;

constexpr float NUMBER_FONT_SIZE = 50;

// The reward stars' centres, in design pixels.
constexpr engine::Vec2 STAR_CENTRES[] = {{834, 624}, {900, 624}, {968, 624}};

constexpr int EYES_FRAMES = 130;
constexpr float EYES_FRAME_TIME = 1.0f / 24.0f;
constexpr int FISH_JUMP_FRAMES = 142;
constexpr float FISH_JUMP_INTERVAL = 5;

// Where a floe's number stands from its top-left corner, by type 1 to 3 and direction, in
// picture units. Scaled as the floe is (by smin), so the number stays on its floe whatever the
// window's shape.
struct NumberOffset {
    double ox;
    double oy;
};
constexpr NumberOffset FACING_NUMBER_OFFSETS[] = {{300, 202}, {300, 208}, {288, 220}};
constexpr NumberOffset MIRRORED_NUMBER_OFFSETS[] = {{309, 202}, {309, 208}, {297, 220}};

// Gives `sprite` the anchor of its top-left corner, the uniform scale and the position.
void placeTopLeft(engine::Sprite* sprite, float scale, engine::Vec2 position) {
    sprite->setAnchorPoint({0, 1});
    sprite->setScale(scale);
    sprite->setPosition(position);
}

} // namespace

engine::Vec2 GameIce::placeFloe(const ::ice::FloeEntry& entry) const {
    // Double precision, as the levels were laid out; the result is rounded to float once.
    return {static_cast<float>(50.0 * scaleMin + entry.x * 0.588 * scaleX),
            static_cast<float>((800 - entry.y * 0.505) * scaleY)};
}

engine::Vec2 GameIce::placeNumber(engine::Vec2 corner, int type, int direction) const {
    const NumberOffset& offset =
        (direction > 0 ? FACING_NUMBER_OFFSETS : MIRRORED_NUMBER_OFFSETS)[type - 1];
    return {static_cast<float>(corner.x + 0.588 * offset.ox * scaleMin),
            static_cast<float>(corner.y - 0.505 * offset.oy * scaleMin)};
}

void GameIce::addCommon() {
    // Clean-up stops the previous attempt's animations with their nodes; replacing the arrays
    // below releases the previous level's.
    playLayer->removeAllChildren(true);
    touching = false;
    touchedFloe = nullptr;

    eyes = engine::Sprite::createWithSpriteFrameName("rusty_eyes_1.png");
    placeTopLeft(eyes, scaleMin, {70 * scaleX, 765 * scaleY});
    playLayer->addChild(eyes, SCENERY_Z);

    head = engine::Sprite::createWithSpriteFrameName("rusty_head.png");
    placeTopLeft(head, scaleMin, {1068 * scaleX, 681 * scaleY});
    head->setVisible(false);
    playLayer->addChild(head, SCENERY_Z);

    rewardStars = engine::Array<engine::Sprite>::create();
    for (const engine::Vec2 centre : STAR_CENTRES) {
        auto* star = engine::Sprite::createWithSpriteFrameName("static_star.png");
        star->setAnchorPoint({0.5f, 0.5f});
        star->setScale(scaleMin);
        star->setPosition(centre.x * scaleX, centre.y * scaleY);
        star->setVisible(false);
        playLayer->addChild(star, SCENERY_Z);
        rewardStars->append(star);
    }

    eyes->runAction(engine::RepeatForever::create(
        ::ice::frameAnimation(1, EYES_FRAMES, EYES_FRAME_TIME,
                              [](int n) { return ::ice::numberedName("rusty_eyes_%d.png", n); })));

    penguin1 = Penguin::create("penguin1_1.png");
    placeTopLeft(penguin1, scaleMin, {830 * scaleX, 205 * scaleY});
    playLayer->addChild(penguin1, PENGUIN_Z);
    penguin1->intialize(0, 1, 79, 80, 114, 115, 155);
    penguin1->goIdle();
    penguin2 = Penguin::create("penguin2_1.png");
    placeTopLeft(penguin2, scaleMin, {960 * scaleX, 220 * scaleY});
    playLayer->addChild(penguin2, PENGUIN_Z);
    penguin2->intialize(1, 1, 79, 80, 112, 113, 159);
    penguin2->goIdle();

    fishOrange = Fish::create("fish_orange_1.png");
    fishBlue = Fish::create("fish_blue_1.png");
    for (Fish* fish : {fishOrange, fishBlue}) {
        placeTopLeft(fish, scaleMin, {0, 0});
        playLayer->addChild(fish, SCENERY_Z);
    }
    fishOrange->intialize(Fish::Orange, FISH_JUMP_FRAMES, level, scaleX, scaleY);
    fishBlue->intialize(Fish::Blue, FISH_JUMP_FRAMES, level, scaleX, scaleY);

    floes = engine::Array<IceFloe>::create();
    labels = engine::Array<engine::Label>::create();
    for (int k = 0; k < ::ice::FLOES_PER_LEVEL; ++k) {
        const ::ice::FloeEntry& entry = ::ice::floeEntry(level, k);
        const int type = static_cast<int>(entry.type);
        const int direction = static_cast<int>(entry.direction);
        if (type == ::ice::END_OF_LIST) {
            break;
        }
        IceFloe* floe = IceFloe::create(IceFloe::creationFrame(type));
        floe->delegate = this;
        floes->append(floe);
        floe->setAnchorPoint({0, 1});
        floe->setScale(scaleMin);
        playLayer->addChild(floe, FLOE_Z);
        floe->initialize(k, placeFloe(entry), direction, type);
        if (!floe->isExercise()) {
            continue;
        }
        engine::Label* number =
            ::ice::createFloeNumber(std::to_string(k + 1), NUMBER_FONT_SIZE * scaleMin);
        number->setPosition(placeNumber(floe->getPos(), type, direction));
        playLayer->addChild(number, NUMBER_Z);
        labels->append(number);
    }

    feedback = engine::Sprite::createWithSpriteFrameName("text4.png");
    placeTopLeft(feedback, scaleMin, {761 * scaleX, 764 * scaleY});
    playLayer->addChild(feedback, FEEDBACK_Z);
    feedback->setVisible(false);
}

void GameIce::reset() {
    fishTimer = 0;
    // A new level's first touch is not held back by the last touch of the one before.
    lastTouchTime = -TOUCH_DEBOUNCE;
    bool first = true;
    for (IceFloe* floe : *floes) {
        floe->reset();
        floe->goIdle();
        if (first) {
            floe->goBlink();
            first = false;
        }
    }
    for (engine::Sprite* star : *rewardStars) {
        star->setVisible(false);
    }
    head->setVisible(false);
    feedback->setVisible(false);
    nextNumber = 0;
}

void GameIce::tick(float dt) {
    fishTimer += dt;
    if (fishTimer <= FISH_JUMP_INTERVAL) {
        return;
    }
    // The debounce measures from the last touch across the clock's restart; anything longer
    // ago than the debounce is as good as never.
    lastTouchTime = std::max(lastTouchTime - fishTimer, -TOUCH_DEBOUNCE);
    fishTimer = 0;
    Fish* jumper = engine::random32() % 2 == 0 ? fishOrange : fishBlue;
    jumper->goJump();
}

void GameIce::appear(engine::Sprite* sprite) {
    // The pop-in scales are relative to the window's scale, so the reward keeps its size.
    const float full = scaleMin;
    sprite->setScale(0.1f * full);
    sprite->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 1.2f * full),
        engine::ScaleTo::create(0.2f, 0.8f * full),
        engine::ScaleTo::create(0.2f, 1.2f * full),
        engine::ScaleTo::create(0.2f, 1.0f * full),
    }));
}
