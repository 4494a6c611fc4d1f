// Playing the coin game: press, lift, drag and drop, the swap and the home test, the rewards
// and the finale of the five stories.
#include "games/coins/CoinTables.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameAudio.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float LIFT_AFTER_HOLD = 0.2f;
constexpr float LIFT_AFTER_MOVE = 2;
// These limits matter mainly for a locked picture, which stays pressed however long it is held. A
// movable one is lifted by a reported move of 2 points or a tick past 0.2 s, and its release then
// counts as a drop.
constexpr float TAP_DISTANCE = 10;
constexpr float TAP_TIME = 1;
// A drop farther than this from every place, in design points, returns the picture.
constexpr float FARTHEST_TARGET = 1000;
constexpr int PRESSED_Z = 300;

constexpr const char* CORRECT_SOUND = "coins/sounds/Place_coin_correct.mp3";
constexpr const char* WRONG_SOUND = "coins/sounds/Place_coin_wrong.mp3";
constexpr const char* MISS_SOUND = "coins/sounds/Miss_hole.mp3";
constexpr const char* PICK_UP_SOUND = "coins/sounds/Pick_up_coin.mp3";
constexpr const char* SUCCESS_SOUND = "coins/sounds/Succes.mp3";

// What the n-th placement awards (n = 1 to 4); the fifth awards nothing more.
struct Reward {
    const char* word;
    // Design x of the word's left edge; every word stands at y = 387.
    float wordX;
};
constexpr Reward REWARDS[] = {
    {"OK.png", 418}, {"FLOT.png", 411}, {"SUPER.png", 408}, {"PERFEKT.png", 400}};
constexpr float WORD_Y = 387;
// Must equal the length of REWARDS, which nextLevel() indexes up to this count. It is also the
// placement that starts the finale.
constexpr int REWARD_COUNT = 4;

// The pop-in, as factors of the reward's size on the 1280 x 800 design screen.
constexpr float POP_START = 0.1f;
// The last factor is the resting size. With scaleMin 0.5 the scale starts at 0.05 and goes through
// 0.36, 0.24 and 0.36 to 0.3, in 0.8 s altogether.
constexpr float POP_STEPS[] = {0.72f, 0.48f, 0.72f, 0.6f};
constexpr float POP_STEP_TIME = 0.2f;

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// The intro counts as up while its pointer is set, whereas the end screen can exist hidden, so its
// visibility decides.
bool GameCoin::screenIsUp() const {
    return introScreen != nullptr || (endScreen != nullptr && endScreen->isVisible());
}

void GameCoin::reset() {
    for (engine::Sprite* coin : *coins) {
        coin->setVisible(false);
    }
    for (GameCoinItem* item : *items) {
        item->reset();
    }
    head->setVisible(false);
    placedCount = 0;
    // A finger lifted while a screen is up is ignored by onTouchesEnded(), so the touch has to be
    // freed here or the next round would accept no press.
    touchActive = false;
    coinTaken = false;
    pressing = false;
    selected = nullptr;
    randomizeItems();
}

void GameCoin::randomizeItems() {
    const std::uint32_t row = engine::random32() % ::coins::START_ARRANGEMENT_COUNT;
    for (int i = 0; i < ::coins::ITEM_COUNT; ++i) {
        // Entry i of the row is the place index for picture i. Using place() itself matters, since
        // check() and dropSelected() compare positions for equality.
        items->at(i)->setPosition(place(::coins::arrStart[row][i]));
    }
}

void GameCoin::tick(float dt) {
    if (screenIsUp() || !pressing) {
        return;
    }
    // Time adds up frame by frame: at 0.03 s a tick, the seventh tick reaches 0.21 s and lifts.
    // For a locked picture it keeps running, for the tap test at release.
    holdTime += dt;
    if (holdTime > LIFT_AFTER_HOLD && selected && selected->movable) {
        coinTaken = true;
        pressing = false;
        audio().playEffect(PICK_UP_SOUND);
        selected->takeCoin();
    }
}

// The result points into `touches`, so it is good only while that set lives. touchId keeps its
// value after a touch ends, which is why callers test touchActive as well.
const engine::Touch* GameCoin::activeTouch(const engine::TouchSet& touches) const {
    for (const engine::Touch& touch : touches) {
        if (touch.id == touchId) {
            return &touch;
        }
    }
    return nullptr;
}

void GameCoin::onTouchesBegan(const engine::TouchSet& touches) {
    if (screenIsUp() || touchActive || touches.empty() || !items) {
        return;
    }
    const engine::Touch& touch = touches.front();
    // Claimed even when no picture is hit, so a second finger cannot start a press until this one
    // lifts.
    touchActive = true;
    touchId = touch.id;
    touchStart = touch.location;
    engine::log("x:= %f, y:= %f", touchStart.x, touchStart.y);
    // Where boxes overlap, the first picture in array order is taken, whatever the drawing order.
    for (GameCoinItem* item : *items) {
        const engine::Rect box = item->boundingBox();
        if (!box.contains(touchStart)) {
            continue;
        }
        engine::log("x1=%f, y1=%f", box.size.width, box.size.height);
        placedThisMove = false;
        holdTime = 0;
        pressing = true;
        item->touchPoint = touchStart;
        // Kept for the drop: a failed drop returns the picture here, and a swap sends the other
        // picture here.
        dragOrigin = item->position();
        selected = item;
        reorderChild(item, PRESSED_Z);
        return;
    }
}

void GameCoin::onTouchesMoved(const engine::TouchSet& touches) {
    const engine::Touch* touch = activeTouch(touches);
    if (screenIsUp() || !touchActive || touch == nullptr || selected == nullptr) {
        return;
    }
    const engine::Vec2 point = touch->location;
    if (!coinTaken && pressing) {
        // A press lifts the picture once the finger has moved; the picture follows from the
        // next move on.
        if (selected->movable && distance(selected->touchPoint, point) >= LIFT_AFTER_MOVE) {
            pressing = false;
            coinTaken = true;
            selected->takeCoin();
        }
    } else if (coinTaken) {
        const engine::Size box = selected->boundingBox().size;
        // Centres the box on the finger for a picture anchored at its top-left corner: a finger at
        // (400, 300) and a box of 100 by 80 give the position (350, 340).
        selected->setPosition(point.x - box.width / 2, point.y + box.height / 2);
    }
}

void GameCoin::onTouchesEnded(const engine::TouchSet& touches) {
    const engine::Touch* touch = activeTouch(touches);
    if (screenIsUp() || !touchActive || touch == nullptr) {
        return;
    }
    touchActive = false;
    if (pressing) {
        touchEnd = touch->location;
        if (distance(touchStart, touchEnd) < TAP_DISTANCE && holdTime < TAP_TIME) {
            playStoryWithSound(selected);
        }
        pressing = false;
    } else if (coinTaken) {
        dropSelected();
    }
}

// Unlike the other touch handlers this one ignores screenIsUp(), so a cancelled touch is freed
// even under a screen. A press that was not yet a lift ends without a story.
void GameCoin::onTouchesCancelled(const engine::TouchSet& touches) {
    if (!touchActive || activeTouch(touches) == nullptr) {
        return;
    }
    touchActive = false;
    pressing = false;
    if (coinTaken && selected) {
        selected->setPosition(dragOrigin);
        selected->putCoin();
        coinTaken = false;
        selected = nullptr;
    }
}

void GameCoin::dropSelected() {
    const engine::Vec2 at = selected->position();
    // The place nearest the drop decides, within a reach of design points, so that the game
    // plays the same at every window size. A drop nearest a locked picture, or nearer its own
    // start than any place, goes back; it never swaps with a farther third picture.
    float best = FARTHEST_TARGET * scaleMin;
    int nearest = -1;
    for (int i = 0; i < ::coins::ITEM_COUNT; ++i) {
        const float d = distance(place(i), at);
        // Strictly nearer: on a tie the lower place keeps it.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    int chosen = -1;
    GameCoinItem* target = nullptr;
    if (nearest != -1 && best < distance(dragOrigin, at)) {
        for (GameCoinItem* item : *items) {
            if (item != selected && item->movable && item->position() == place(nearest)) {
                target = item;
                chosen = nearest;
                break;
            }
        }
    }
    engine::log("minid: %d", chosen);

    GameCoinItem* dropped = selected;
    coinTaken = false;
    selected = nullptr;
    if (target == nullptr) {
        dropped->setPosition(dragOrigin);
        dropped->putCoin();
        audio().playEffect(WRONG_SOUND);
        return;
    }
    target->setPosition(dragOrigin);
    target->putCoin();
    dropped->setPosition(place(chosen));
    dropped->putCoin();
    target->check();
    dropped->check();
    if (!placedThisMove) {
        audio().playEffect(MISS_SOUND);
    }
}

// Called from check(), possibly twice for one swap. The second placement shows "FLOT.png" at x 411
// and coin index 1; the fourth shows the head. A fifth is only counted.
void GameCoin::nextLevel() {
    placedThisMove = true;
    ++placedCount;
    if (placedCount > REWARD_COUNT) {
        return;
    }
    const Reward& reward = REWARDS[placedCount - 1];
    feedback->setPosition(letterboxPoint(reward.wordX, WORD_Y));
    feedback->setVisible(true);
    appear(placedCount < REWARD_COUNT ? coins->at(placedCount - 1) : head);
    audio().playEffect(CORRECT_SOUND);
    // Four are enough: with the pictures on five different places, the last one can only be at its
    // own.
    if (placedCount == REWARD_COUNT) {
        playFeedback();
    }
    feedback->setSpriteFrame(reward.word);
}

void GameCoin::appear(engine::Sprite* sprite) {
    sprite->setVisible(true);
    // Ends an earlier pop-in, whose scaling would otherwise compete with the new one.
    sprite->stopAllActions();
    sprite->setScale(POP_START * scaleMin);
    std::vector<engine::FiniteTimeAction*> steps;
    for (float size : POP_STEPS) {
        steps.push_back(engine::ScaleTo::create(POP_STEP_TIME, size * scaleMin));
    }
    sprite->runAction(engine::Sequence::create(steps));
}

void GameCoin::playFeedback() {
    if (placedCount != REWARD_COUNT) {
        return;
    }
    for (GameCoinItem* item : *items) {
        // Also stops stories still running from a tap, so they cannot report an end into the
        // finale.
        item->showFirstFrame();
    }
    // Story ends are counted during play too, so the count has to restart here.
    finaleIndex = 0;
    playSelectedAnimation(0);
}

void GameCoin::playSelectedAnimation(int k) {
    // The table holds indexes from zero, so picture 4 is index 3.
    playStoryWithSound(items->at(::coins::finaleOrder[k]));
}

void GameCoin::playStoryWithSound(GameCoinItem* item) {
    item->playStory();
    // Only one story sound is kept: voiceEffect holds the handle of the latest, and stopping it
    // keeps two stories from speaking at once.
    audio().stopEffect(voiceEffect);
    char sound[64];
    std::snprintf(sound, sizeof sound, "coins/sounds/Coin%d.mp3", item->id);
    voiceEffect = audio().playEffect(sound);
}

void GameCoin::onAnimationItemEnd() {
    ++finaleIndex;
    if (placedCount < REWARD_COUNT) {
        return;
    }
    if (finaleIndex < ::coins::ITEM_COUNT) {
        playSelectedAnimation(finaleIndex);
    } else if (finaleIndex == ::coins::ITEM_COUNT) {
        // Once: a story that a tap restarted during the finale may still end after this.
        audio().playEffect(SUCCESS_SOUND);
        roundFinished();
    }
}
