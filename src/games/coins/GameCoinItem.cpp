/*
 * Switches one picture between its still look and its lift, put-down and story animations, and
 * reports arrivals and finished stories to the delegate. The animations are built once in
 * intialize, which must therefore run before a look is played, and are reused by each later
 * action. The movable flag links the moves to the rounds: check clears it when the picture is home
 * and reset sets it again. The cloud is a separate sprite on the game's layer, so stopping the
 * picture's actions leaves a puff running.
 */
#include "games/coins/GameCoinItem.h"

#include "games/coins/NumberedNames.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/Layer.h"

#include <cstdio>

namespace {

constexpr int LIFT_FRAMES = 7;
constexpr float LIFT_FRAME_TIME = 1.0f / 24.0f;
constexpr float STORY_FRAME_TIME = 1.0f / 12.0f;
constexpr int CLOUD_FRAMES = 20;
constexpr float CLOUD_FRAME_TIME = 1.0f / 12.0f;
constexpr int CLOUDS_Z = 700;
// Where the cloud's top-left corner stands from the picture's, in the cloud's own pixels.
constexpr float CLOUD_LEFT = 75;
constexpr float CLOUD_ABOVE = 125;

} // namespace

GameCoinItem::GameCoinItem() = default;

GameCoinItem::~GameCoinItem() = default;

GameCoinItem* GameCoinItem::create(const char* frameName) {
    auto* item = new GameCoinItem();
    // Initialised without a frame and given one by name afterwards, so the result of the
    // initialisation does not depend on whether that name exists.
    const bool ready = item->initWithFrame(nullptr);
    item->setSpriteFrame(frameName);
    return engine::finishCreate(item, ready);
}

void GameCoinItem::intialize(engine::Vec2 point, int pictureId, int frames, engine::Layer* layer) {
    homePosition = point;
    id = pictureId;
    storyFrames = frames;
    movable = true;
    setPosition(point);

    char pattern[64];
    // The doubled percent sign survives this pass as a plain %d: id 3 gives "coin3_%d.png", which
    // numberedNames then fills with the frame numbers.
    std::snprintf(pattern, sizeof pattern, "coin%d_%%d.png", id);
    story = engine::Animation::createWithFrameNames(coins::numberedNames(pattern, 1, storyFrames),
                                                    STORY_FRAME_TIME);
    std::snprintf(pattern, sizeof pattern, "frame%d_%%d.png", id);
    lift = engine::Animation::createWithFrameNames(coins::numberedNames(pattern, 1, LIFT_FRAMES),
                                                   LIFT_FRAME_TIME);
    // The range runs from 7 down to 1, so the put-down is the lift in reverse without frames of
    // its own.
    putDown = engine::Animation::createWithFrameNames(coins::numberedNames(pattern, LIFT_FRAMES, 1),
                                                      LIFT_FRAME_TIME);
    cloudPuff = engine::Animation::createWithFrameNames(
        coins::numberedNames("clouds%d.png", 1, CLOUD_FRAMES), CLOUD_FRAME_TIME);

    clouds = engine::Sprite::createWithSpriteFrameName("clouds1.png");
    clouds->setAnchorPoint({0, 1});
    clouds->setVisible(false);
    layer->addChild(clouds, CLOUDS_Z);
}

void GameCoinItem::reset() {
    stopAllActions();
    movable = true;
    showFramedPicture();
}

void GameCoinItem::check() {
    const engine::Vec2 at = position();
    // Exact: the game only ever places a picture at the very points it computed for the places.
    if (at.x != homePosition.x || at.y != homePosition.y) {
        return;
    }
    // Locked before the delegate hears of it, so code run from nextLevel already sees this picture
    // as not movable.
    movable = false;
    if (delegate) {
        delegate->nextLevel();
    }
    playClouds();
}

void GameCoinItem::playClouds() {
    const engine::Vec2 at = position();
    const float scale = clouds->scale();
    clouds->setVisible(true);
    // The offsets are scaled with the cloud: at scale 0.5 a picture at (100, 700) gets its cloud
    // at (62.5, 762.5).
    clouds->setPosition(at.x - CLOUD_LEFT * scale, at.y + CLOUD_ABOVE * scale);
    clouds->stopAllActions();
    clouds->runAction(engine::Animate::create(cloudPuff.get()));
}

void GameCoinItem::playStory() {
    stopAllActions();
    runAction(engine::Sequence::create({engine::Animate::create(story.get()),
                                        engine::CallFunc::create([this] { endStoryAnim(); })}));
}

void GameCoinItem::endStoryAnim() {
    if (delegate) {
        delegate->onAnimationItemEnd();
    }
}

void GameCoinItem::showFirstFrame() {
    stopAllActions();
    char name[128] = {};
    std::snprintf(name, sizeof name, "coin%d_%d.png", id, 1);
    setSpriteFrame(name);
}

void GameCoinItem::takeCoin() {
    stopAllActions();
    runAction(engine::Animate::create(lift.get()));
}

void GameCoinItem::putCoin() {
    runAction(engine::Sequence::create({engine::Animate::create(putDown.get()),
                                        engine::CallFunc::create([this] { endPutAnim(); })}));
}

void GameCoinItem::endPutAnim() {
    showFramedPicture();
}

void GameCoinItem::showFramedPicture() {
    char file[128] = {};
    std::snprintf(file, sizeof file, "coins/frames/sframe%d.png", id);
    engine::Texture* texture = engine::Engine::current().textureCache().addImage(file);
    // Read before the frame is replaced: the size left by the previous look becomes the new
    // frame's size, so the picture keeps its extent and its top-left corner stays on its place.
    const engine::Size size = contentSize();
    setSpriteFrame(engine::SpriteFrame::create(texture, {{0, 0}, size}, false, {0, 0}, size));
}
