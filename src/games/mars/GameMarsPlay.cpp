// Playing a Mars level: the counters, the tick with its time limit and the flying helmet, the
// touches and their scoring, and the winning sequence of the ship and the hero.
#include "games/mars/GameMars.h"
#include "games/mars/MarsFrameNames.h"
#include "games/mars/MarsWorlds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float FRAME_TIME = static_cast<float>(1.0 / 24);
constexpr float HELMET_SPIN_FRAME_TIME = static_cast<float>(1.0 / 16);
constexpr int TOUCH_RING_ZORDER = 350;
constexpr int HELMET_ZORDER = 250;
constexpr int COUNTER_ZORDER = -1;
constexpr int TOUCH_RING_FRAMES = 15;
// The welcome ends on this frame and the take-off starts from it, so the ship's picture carries on
// without a jump.
constexpr int SHIP_WELCOME_LAST = 30;
constexpr float LEVEL_FAILED_DELAY = 3.0F;
constexpr float TAKE_OFF_SOUND_DELAY = 2.0F;
constexpr float TAKE_OFF_REST = 1.5F;
// Second 61 is the last one shown: at 61.9 the level still runs, at 62.0 tick() calls timeOut().
constexpr int LAST_TIME_PICTURE = 61;
// The helmet halves its distance to the ship on every fifth tick.
constexpr int HELMET_TICKS_PER_STEP = 5;
// In window points, compared after scaling, so it does not grow or shrink with the layer.
constexpr float HELMET_ARRIVED = 5;

constexpr const char* kTapCorrect = "mars/sounds/Tap_Correct.mp3";
constexpr const char* kPinkAlien = "mars/sounds/Pink_alien.mp3";
constexpr const char* kMiss = "mars/sounds/Marsian_miss_alien.mp3";
constexpr const char* kTimeOut = "mars/sounds/Marsian_Game_end_time_out.mp3";
constexpr const char* kTakeOff = "mars/sounds/Spaceship_Take_Off.mp3";

[[nodiscard]] engine::FiniteTimeAction* frameAnimation(const std::vector<std::string>& names,
                                                       float frameTime) {
    return engine::Animate::create(engine::Animation::createWithFrameNames(names, frameTime));
}

// "martian_090109.png" to "martian_090114.png".
[[nodiscard]] std::vector<std::string> helmetJumpFrames() {
    std::vector<std::string> names;
    // Six frames, 09 to 14; the two-digit padding turns 9 into "09".
    for (int number = 9; number <= 14; ++number) {
        char name[32] = {};
        std::snprintf(name, sizeof name, "martian_0901%02d.png", number);
        names.emplace_back(name);
    }
    return names;
}

[[nodiscard]] std::string timeFrame(int seconds) {
    return "time" + std::to_string(seconds) + ".png";
}

} // namespace

void GameMars::addItemsCommon() {
    counterBack = engine::Sprite::createWithSpriteFrameName("counterBack.png");
    counterBack->setScale(scaleMin);
    counterBack->setAnchorPoint({0, 1});
    counterBack->setPosition(1050 * scaleX, 780 * scaleY);
    overlayLayer->addChild(counterBack, COUNTER_ZORDER);
    // The anchor (0, 1) makes this the top left corner of the counter picture. The time and the
    // label are offset from it by scaleMin, the picture's own scale, so they keep their places on
    // it when scaleX and scaleY differ.
    const engine::Vec2 corner = counterBack->position();

    timeCounter = engine::Sprite::createWithSpriteFrameName(timeFrame(1));
    timeCounter->setScale(scaleMin);
    timeCounter->setAnchorPoint({0, 1});
    timeCounter->setPosition(corner.x + 161 * scaleMin, corner.y - 117 * scaleMin);
    overlayLayer->addChild(timeCounter, COUNTER_ZORDER);

    touchRing = engine::Sprite::createWithSpriteFrameName(mars::numberedFrame("touch", 1));
    touchRing->setScale(scaleMin);
    touchRing->setPosition(612 * scaleX, 520 * scaleY);
    touchRing->setVisible(false);
    addChild(touchRing, TOUCH_RING_ZORDER);

    helmet = engine::Sprite::createWithSpriteFrameName("kask1.png");
    helmet->setScale(scaleMin);
    helmet->setAnchorPoint({0, 1});
    helmet->setPosition(612 * scaleX, 520 * scaleY);
    helmet->setVisible(false);
    overlayLayer->addChild(helmet, HELMET_ZORDER);

    counterLabel = engine::Label::create("", "fonts/CCZoinks.ttf", 33 * scaleMin);
    counterLabel->setColor({255, 255, 255});
    counterLabel->setPosition(corner.x + 50 * scaleMin, corner.y - 56 * scaleMin);
    overlayLayer->addChild(counterLabel, COUNTER_ZORDER);
    updateCounterText();
}

void GameMars::updateCounterText() {
    char text[32] = {};
    // Counts down: with a target of 20 and 3 tapped it reads "17 X", and a pink tap raises it
    // again. It stops at 0, since reaching the target ends the scoring.
    std::snprintf(text, sizeof text, "%d X", targetCount - tappedCount);
    counterLabel->setText(text);
}

// Needs the nodes of addItemsCommon() and the new level's targetCount, which the counter text
// reads. The period clock is not touched here; initLevels() restarts it.
void GameMars::reset() {
    gameOver = false;
    playTime = 0;
    tappedCount = 0;
    // A helmet of an earlier level, cut off by its end, must not fly to this level's ship.
    helmetFlying = false;
    // Also drops a pending endKaskAnim(), which would set helmetFlying again.
    helmet->stopAllActions();
    helmet->setVisible(false);
    timeCounter->setSpriteFrame(timeFrame(1));
    updateCounterText();
}

void GameMars::tick(float dt) {
    // The flight comes before the gameOver test because the helmet of the winning tap is still on
    // its way then, and its arrival is what leads to the winning sequence.
    if (helmetFlying) {
        engine::log("_animateKask start");
        // The old count is tested, so a flight moves on its first tick, then on the 5th, 10th and
        // so on after it. From 400 points away the distances are 200, 100, 50, 25, 12.5, 6.25 and
        // 3.125, arriving on the seventh step. Steps count ticks, not dt, so the speed follows the
        // frame rate.
        const int ticks = helmetTicks++;
        if (ticks % HELMET_TICKS_PER_STEP == 0) {
            const engine::Vec2 aim = scenery().helmetTarget;
            const engine::Vec2 target{aim.x * scaleX, aim.y * scaleY};
            const engine::Vec2 from = helmet->position();
            const engine::Vec2 to{from.x + (target.x - from.x) / 2,
                                  from.y + (target.y - from.y) / 2};
            helmet->setPosition(to);
            // The vertical test is signed: a helmet below its target counts as there once it
            // is above the ship.
            if (std::fabs(to.x - target.x) < HELMET_ARRIVED && to.y - target.y < HELMET_ARRIVED) {
                helmetFlying = false;
                helmet->setVisible(false);
                helmet->setScale(scaleMin);
                animateShip1();
            }
        }
    }
    if (gameOver) {
        return;
    }
    // Advanced before the appearances, which stamp each martian shown with playTime.
    playTime += dt;
    stepAppearances(dt);

    int seconds = static_cast<int>(std::floor(playTime));
    // The pictures start at 1, so 0.4 and 1.7 seconds both show time1.png.
    if (seconds == 0) {
        seconds = 1;
    }
    if (seconds <= LAST_TIME_PICTURE) {
        timeCounter->setSpriteFrame(timeFrame(seconds));
    } else {
        timeOut();
    }
}

void GameMars::timeOut() {
    // The level is lost: taps until the failed end screen score nothing and store nothing.
    gameOver = true;
    // A penalty can jump the clock from 45 to 65 seconds, which would leave picture 45 standing;
    // this puts the last one up.
    timeCounter->setSpriteFrame(timeFrame(LAST_TIME_PICTURE));
    longEffect = audio().playEffect(kTimeOut);
    scheduleOnce(
        LEVEL_FAILED_TIMER, [this](float) { levelFailed(); }, LEVEL_FAILED_DELAY);
    // The failure timer has its own name and keeps running. A helmet in flight stops where it is,
    // since its flight is moved by tick(); reset() hides it for the next level.
    unschedule(TICK_TIMER);
}

void GameMars::onTouchesBegan(const engine::TouchSet& touches) {
    if (!isPlaying() || touchActive || gameOver || touches.empty()) {
        return;
    }
    // Taken on a miss as well, so one finger gives one tap until it is lifted or cancelled. Of
    // several touches arriving together the first alone counts.
    touchActive = true;
    const engine::Vec2 point = touches.front().location;
    bool hit = false;
    // The first shown martian in list order whose box holds the point takes the tap, so where
    // boxes overlap the order of `items` decides.
    for (GameMarsItem* martian : *items) {
        if (martian->getShowed() && hits(*martian, point)) {
            tapMartian(*martian, point);
            hit = true;
            break;
        }
    }
    if (!hit) {
        audio().playEffect(kMiss);
    }
    animateTouch(point);
}

bool GameMars::hits(const GameMarsItem& martian, engine::Vec2 point) const {
    // The design box of the picture, not its drawn size (1.25 sx by 1.04 sy): the left 80 %
    // and the top 96 % of what the player sees.
    const engine::Vec2 corner = martian.position();
    const engine::Size size = martian.contentSize();
    // The position is the top left corner and y grows upwards, so the box runs right and down from
    // it. With scaleX 0.5, a width of 200 and the corner at x 300, x must lie strictly between 300
    // and 400.
    return point.x > corner.x && point.y < corner.y && point.x < corner.x + size.width * scaleX &&
           point.y > corner.y - size.height * scaleY;
}

void GameMars::tapMartian(GameMarsItem& martian, engine::Vec2 point) {
    // Clears the shown flag at once, so a second tap cannot score the same appearance.
    martian.hideFast();
    if (!martian.getGood()) {
        --tappedCount;
        audio().playEffect(kPinkAlien);
        if (tappedCount < 0) {
            tappedCount = 0;
        }
        // The penalty applies even when the count was already zero: 0 tapped at 30 seconds becomes
        // 0 tapped at 50. The limit is not tested here; the next tick() does that.
        playTime += static_cast<float>(wrongTapPenalty);
    } else {
        audio().playEffect(kTapCorrect);
        ++tappedCount;
        animateKask(point);
    }
    updateCounterText();
    if (tappedCount >= targetCount) {
        // Stops the play clock, so no time-out can overtake a won level, but leaves the tick
        // scheduled for the last helmet.
        gameOver = true;
        // Stored now: the back key during the ship's and the hero's sequence loses nothing.
        levelWon();
    }
}

void GameMars::onTouchesEnded(const engine::TouchSet&) {
    touchActive = false;
}

void GameMars::onTouchesCancelled(const engine::TouchSet&) {
    touchActive = false;
}

void GameMars::animateTouch(engine::Vec2 point) {
    // Drops the previous ring's endtouchAnim(), which would otherwise hide the new ring before its
    // 15 frames (0.625 seconds) are over.
    touchRing->stopAllActions();
    touchRing->setPosition(point);
    touchRing->setVisible(true);
    touchRing->runAction(engine::Sequence::create(
        {frameAnimation(mars::numberedFrames("touch", 1, TOUCH_RING_FRAMES), FRAME_TIME),
         engine::CallFunc::create([this] { endtouchAnim(); })}));
}

void GameMars::endtouchAnim() {
    touchRing->setVisible(false);
}

void GameMars::animateKask(engine::Vec2 point) {
    // One helmet: a new good tap takes it back from wherever it was.
    helmet->stopAllActions();
    // The flight is no action, so stopping the actions does not end it. Left true, tick() would
    // drag the helmet away during its quarter-second jump. An interrupted flight loses no point,
    // as the tap was counted in tapMartian().
    helmetFlying = false;
    helmet->setPosition(point.x - 366 * scaleX, point.y + 350 * scaleY);
    helmet->setVisible(true);
    helmet->runAction(
        engine::Sequence::create({frameAnimation(helmetJumpFrames(), FRAME_TIME),
                                  engine::CallFunc::create([this] { endKaskAnim(); })}));
    helmetTicks = 0;
}

void GameMars::endKaskAnim() {
    animateKask2();
}

void GameMars::animateKask2() {
    helmet->runAction(engine::Sequence::create(
        {frameAnimation({"kask1.png", "kask2.png", "kask3.png"}, HELMET_SPIN_FRAME_TIME),
         engine::CallFunc::create([this] { endKaskAnim2(); })}));
    // Starting from 0 makes the very next tick take the first step. The three spin frames last
    // 3/16 of a second; the flight goes on after them until tick() finds the helmet at the ship.
    helmetTicks = 0;
    helmetFlying = true;
}

void GameMars::endKaskAnim2() {}

void GameMars::animateShip1() {
    // A ship still welcoming the helmet before starts again with this one.
    ship->stopAllActions();
    ship->setVisible(true);
    ship->runAction(engine::Sequence::create(
        {frameAnimation(mars::numberedFrames(scenery().shipPrefix, 1, SHIP_WELCOME_LAST),
                        FRAME_TIME),
         engine::CallFunc::create([this] { endShipAnim1(); })}));
}

void GameMars::endShipAnim1() {
    // Tested when the welcome ends, so ordinary helmets stop here and the target reached lets the
    // hero go.
    if (tappedCount >= targetCount) {
        animateMouse();
    }
}

void GameMars::animateMouse() {
    const mars::WorldScenery& look = scenery();
    // An earlier helmet's welcome can also end after the winning tap and start the jump. Stopping
    // first keeps it to one jump at a time, with one endMouseAnim() pending.
    hero->stopAllActions();
    hero->setVisible(true);
    hero->runAction(engine::Sequence::create(
        {frameAnimation(
             mars::numberedFrames(look.heroPrefix, look.heroJumpFirst, look.heroJumpLast),
             FRAME_TIME),
         engine::CallFunc::create([this] { endMouseAnim(); })}));
}

void GameMars::endMouseAnim() {
    hero->setVisible(false);
    animateShip2();
}

void GameMars::animateShip2() {
    ship->stopAllActions();
    ship->setVisible(true);
    // Runs on the layer, beside the ship's own sequence, so stopping the ship's actions does not
    // silence it. Abandoning the take-off means stopping the actions of both.
    runAction(engine::Sequence::create({engine::DelayTime::create(TAKE_OFF_SOUND_DELAY),
                                        engine::CallFunc::create([this] { playShipSoound(); })}));
    // The ship vanishes after its last frame, and the level is passed 1.5 seconds later, leaving
    // the empty landscape in view for that time.
    ship->runAction(engine::Sequence::create(
        {frameAnimation(
             mars::numberedFrames(scenery().shipPrefix, SHIP_WELCOME_LAST, scenery().shipLastFrame),
             FRAME_TIME),
         engine::CallFunc::create([this] { hideShip(); }), engine::DelayTime::create(TAKE_OFF_REST),
         engine::CallFunc::create([this] { endShipAnim(); })}));
}

void GameMars::playShipSoound() {
    longEffect = audio().playEffect(kTakeOff);
}

void GameMars::hideShip() {
    ship->setVisible(false);
}

void GameMars::endShipAnim() {
    ship->setVisible(false);
    levelPassed();
}
