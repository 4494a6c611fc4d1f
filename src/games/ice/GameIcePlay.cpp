// Playing an ice floe level: the touch rules, correct and wrong taps, the feedback steps and
// the ends of a level.
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/Penguin.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float LEVEL_PASSED_DELAY = 5;
constexpr float LEVEL_FAILED_DELAY = 3;
// How far a floe's number drops when the floe is answered correctly, in design pixels.
constexpr float NUMBER_DROP = 6;

// A feedback step: the word's frame and where its top-left corner goes, in design pixels.
struct FeedbackStep {
    const char* frame;
    engine::Vec2 position;
};
// The row number is the step: the first three rows go with the reward stars of the same index and
// the last one with the dog's head.
constexpr FeedbackStep FEEDBACK_STEPS[::ice::FEEDBACK_STEPS] = {
    {"text1.png", {831, 764}},
    {"text2.png", {812, 764}},
    {"text3.png", {796, 764}},
    {"text4.png", {761, 764}},
};

} // namespace

// Writes `index` only on a hit, so callers must check the result before using it. Before a level
// is built, or after its nodes are forgotten, there is no floe array and nothing is hit.
IceFloe* GameIce::floeAt(engine::Vec2 point, int& index) const {
    if (!floes) {
        return nullptr;
    }
    for (std::size_t i = 0; i < floes->size(); ++i) {
        IceFloe* floe = floes->at(i);
        if (!floe->getDisabled() && floe->killingArea().contains(point)) {
            index = static_cast<int>(i);
            return floe;
        }
    }
    return nullptr;
}

const engine::Touch* GameIce::followedTouch(const engine::TouchSet& touches) const {
    // With no finger down any touch will do, which is how a first touch gets through; after that
    // only the remembered id counts.
    if (!touchActive) {
        return touches.empty() ? nullptr : &touches.front();
    }
    for (const engine::Touch& touch : touches) {
        if (touch.id == touchId) {
            return &touch;
        }
    }
    return nullptr;
}

void GameIce::onTouchesBegan(const engine::TouchSet& touches) {
    if (!isPlaying() || touchActive || touches.empty()) {
        return;
    }
    // The difference also holds across a restart of the clock: a touch at 4.9 with the restart at
    // 5.0 is kept as -0.1, so a touch at 0.1 is refused (0.2 s) and one at 0.25 is taken (0.35 s).
    if (std::fabs(lastTouchTime - fishTimer) < TOUCH_DEBOUNCE) {
        return;
    }
    const engine::Touch& touch = touches.front();
    // The finger is claimed before the floes are checked, so a touch on open water also shuts out
    // other fingers and restarts the debounce.
    touchActive = true;
    touchId = touch.id;
    lastTouchTime = fishTimer;
    int index = 0;
    IceFloe* floe = floeAt(touch.location, index);
    if (!floe) {
        return;
    }
    if (touchedFloe && touchedFloe != floe) {
        touchedFloe->goIdle();
    }
    touchedFloe = floe;
    touchedIndex = index;
    floe->goTouch();
    touching = true;
}

void GameIce::onTouchesMoved(const engine::TouchSet& touches) {
    const engine::Touch* touch = followedTouch(touches);
    if (!isPlaying() || !touching || !touch) {
        return;
    }
    // A finger that slides onto another floe gives up the tap.
    int index = 0;
    IceFloe* floe = floeAt(touch->location, index);
    // Sliding over open water finds no floe and keeps the tap. After a slide onto another floe
    // touchActive stays set, so the same finger cannot begin a new tap until it is lifted.
    if (floe && floe != touchedFloe) {
        touchedFloe->goIdle();
        touchedFloe = nullptr;
        touching = false;
    }
}

void GameIce::onTouchesEnded(const engine::TouchSet& touches) {
    if (!followedTouch(touches)) {
        return;
    }
    // Cleared before the play check, so that a finger lifted while the game is not playing does
    // not block later touches.
    touchActive = false;
    if (!isPlaying() || !touching || !touchedFloe) {
        return;
    }
    // The reference outlives the pointer: answerCorrect and answerWrong both clear touchedFloe
    // while they work.
    IceFloe& floe = *touchedFloe;
    floe.goIdle();
    touching = false;
    // Wherever the finger is lifted, the touch taps the floe it began on.
    if (floe.getId() == nextNumber) {
        // Ids count from 0 and the labels from 1: after two correct taps nextNumber is 2, which is
        // the floe showing 3.
        answerCorrect(floe);
    } else {
        answerWrong(floe);
    }
}

void GameIce::onTouchesCancelled(const engine::TouchSet& touches) {
    if (!followedTouch(touches)) {
        return;
    }
    touchActive = false;
    if (touching && touchedFloe) {
        touchedFloe->goIdle();
    }
    touching = false;
    touchedFloe = nullptr;
}

void GameIce::answerCorrect(IceFloe& floe) {
    audio().playEffect("ice/sounds/ice_Tap_Ice.mp3");
    floe.goCorrect();
    if (static_cast<std::size_t>(touchedIndex) < labels->size()) {
        engine::Label* number = labels->at(static_cast<std::size_t>(touchedIndex));
        const engine::Vec2 at = number->position();
        // With its floe, which is drawn at smin.
        number->setPosition(at.x, at.y - NUMBER_DROP * scaleMin);
    }
    touchedFloe = nullptr;
    // Counted before nextLevel runs, because the thresholds there are numbers of correct taps
    // including this one.
    ++nextNumber;
    penguin1->goHappy();
    penguin2->goHappy();
    nextLevel();
}

void GameIce::answerWrong(IceFloe& floe) {
    audio().playEffect("ice/sounds/ice_Ice_Sinking.mp3");
    // Only the tapped floe sinks here; lostGame then sinks the ones answered before it.
    floe.goWrong();
    if (static_cast<std::size_t>(touchedIndex) < labels->size()) {
        labels->at(static_cast<std::size_t>(touchedIndex))->setVisible(false);
    }
    touchedFloe = nullptr;
    penguin1->goSad();
    penguin2->goSad();
    lostGame();
}

void GameIce::nextLevel() {
    const int* thresholds = ::ice::feedbackThresholds[level - 1];
    for (int step = 0; step < ::ice::FEEDBACK_STEPS; ++step) {
        if (thresholds[step] != nextNumber) {
            continue;
        }
        const FeedbackStep& shown = FEEDBACK_STEPS[step];
        feedback->setPosition(shown.position.x * scaleX, shown.position.y * scaleY);
        const bool last = step == ::ice::FEEDBACK_STEPS - 1;
        engine::Sprite* reward = last ? head : rewardStars->at(static_cast<std::size_t>(step));
        reward->setVisible(true);
        appear(reward);
        if (last) {
            audio().playEffect("ice/sounds/ice_allok.mp3");
            // Stored now: the back key during the wait for the end screen loses nothing.
            levelWon();
            scheduleOnce(
                LEVEL_PASSED_TIMER, [this](float) { levelPassed(); }, LEVEL_PASSED_DELAY);
        }
        feedback->setSpriteFrame(shown.frame);
        feedback->setVisible(true);
        return;
    }
}

void GameIce::lostGame() {
    // The handle is kept so that building the next attempt or leaving the game can cut the sound
    // short.
    voiceEffect = audio().playEffect("ice/sounds/Marsian_Game_end_time_out.mp3");
    for (std::size_t i = 0; i < floes->size(); ++i) {
        IceFloe* floe = floes->at(i);
        if (floe->getCorrect()) {
            floe->goWrong();
            // Labels exist only for the numbered floes, so the label array can be shorter than the
            // floe array.
            if (i < labels->size()) {
                labels->at(i)->setVisible(false);
            }
        }
        // With every floe disabled floeAt finds nothing, so touches during the wait for the end
        // screen cannot answer again or schedule a second ending.
        floe->setDisabled();
    }
    scheduleOnce(
        LEVEL_FAILED_TIMER, [this](float) { levelFailed(); }, LEVEL_FAILED_DELAY);
}
