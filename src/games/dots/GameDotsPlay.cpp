// Playing a dot-to-dot level: the awaited dot, the touch test, correct and wrong touches, the
// joined lines and the star burst.
#include "games/dots/DotTables.h"
#include "games/dots/DotsLook.h"
#include "games/dots/FrameNames.h"
#include "games/dots/GameDots.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/render/LineDrawing.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <cmath>

namespace {

constexpr int DRAWING_COMPLETE = ::dots::DOTS_PER_DRAWING;
constexpr float LEVEL_END_DELAY = 5.0f;
// The hit area reaches this far beyond a dot's box to the left and below (in window pixels,
// whatever the window's scale) ...
constexpr float HIT_MARGIN_BEFORE = 20;
// ... and this far to the right and above.
constexpr float HIT_MARGIN_AFTER = 60;
constexpr int EXPLOSION_FRAMES = 15;
constexpr float EXPLOSION_FRAME_TIME = 1.0f / 12.0f;
constexpr float BLINK_HALF_PERIOD = 1.0f;
// Tags of the actions a dot runs, so that a new one replaces the one of its kind that runs.
constexpr int BLINK_TAG = 1;
constexpr int PULSE_TAG = 2;
constexpr int SHAKE_TAG = 3;
// After a wrong touch the awaited dot swells to this part of its size and back, about its
// centre ...
constexpr float PULSE_GROWTH = 1.4f;
constexpr float PULSE_HALF_TIME = 0.15f;
// ... and the touched dot shakes sideways by this many design pixels, four swings.
constexpr float SHAKE_REACH = 7;
constexpr float SHAKE_SWING_TIME = 0.05f;

void playEffect(const char* path) {
    engine::Engine::current().audio().playEffect(path);
}

} // namespace

void GameDots::reset() {
    // With nextDot at 0 no dot counts as just joined, so showNextDot() starts no star burst.
    nextDot = 0;
    // A lock left over from an earlier gesture would make onTouchesBegan() ignore the new level's
    // touches.
    touchLocked = false;
    showNextDot();
}

// Repaints the whole row from nextDot, not just what changed. With nextDot = 3, dots 0 to 2 become
// joined, dot 3 starts to blink, dots 4 to 14 are pending and the star bursts over letter picture
// 2. Call it once per change of nextDot: a repeated call stacks another blink on the awaited dot
// and, once a dot is joined, restarts the burst.
void GameDots::showNextDot() {
    const float lift = std::trunc(4 * scaleX);
    for (int i = 0; i < ::dots::DOTS_PER_DRAWING; ++i) {
        engine::Sprite* dot = dots->at(i);
        engine::Label* letter = bottomLetters->at(i);
        if (nextDot == i + 1) {
            engine::Sprite* label = dotLabels->at(i);
            const engine::Vec2 corner = label->position();
            const engine::Size box = label->boundingBox().size;
            // The letter picture is anchored at its top-left corner and y grows upwards, so the
            // burst starts half a box further left and a quarter box higher. A 40 x 40 picture at
            // (100, 200) puts it at (80, 210).
            showExplosion({corner.x - box.width / 2, corner.y + box.height / 4});
            label->setVisible(false);
        }
        if (i < nextDot) {
            dot->setSpriteFrame(::dots::JOINED_DOT_FRAME);
            // Opacity 0 hides the dot and also takes it out of the touch test in onTouchesBegan().
            // The node stays in place because dotCentre() still needs its position and size.
            dot->setOpacity(0);
            letter->setColor(::dots::JOINED_LETTER_COLOR);
        } else if (i == nextDot) {
            dot->setSpriteFrame(::dots::AWAITED_DOT_FRAME);
            blinkDot(dot);
            letter->setColor(::dots::AWAITED_LETTER_COLOR);
            const engine::Vec2 corner = letter->position();
            const engine::Size box = letter->boundingBox().size;
            // Bottom letters are anchored at their bottom-left corner, so half the box leads to
            // the centre; `lift` then raises the marker slightly.
            letterMarker->setPosition(corner.x + box.width / 2, corner.y + box.height / 2 + lift);
        } else {
            dot->setSpriteFrame(::dots::PENDING_DOT_FRAME);
            letter->setColor(::dots::PENDING_LETTER_COLOR);
        }
    }
}

void GameDots::blinkDot(engine::Sprite* dot) {
    dot->stopActionByTag(BLINK_TAG);
    auto* blink = engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(BLINK_HALF_PERIOD, 255),
                                  engine::FadeTo::create(BLINK_HALF_PERIOD, 0)}));
    blink->setTag(BLINK_TAG);
    dot->runAction(blink);
}

engine::Rect GameDots::dotRestBox(int index) const {
    const engine::Sprite* dot = dots->at(index);
    const engine::Vec2 corner = dotRestCorner(index);
    const engine::Size size{dot->contentSize().width * scaleMin,
                            dot->contentSize().height * scaleMin};
    return {{corner.x, corner.y - size.height}, size};
}

engine::Vec2 GameDots::dotRestCorner(int index) const {
    return placeOnWindow(::dots::dotsArr[(level - 1) * ::dots::DOTS_PER_DRAWING + index]);
}

void GameDots::settleDot(int index) {
    engine::Sprite* dot = dots->at(index);
    dot->stopActionByTag(PULSE_TAG);
    dot->stopActionByTag(SHAKE_TAG);
    dot->setScale(scaleMin);
    dot->setPosition(dotRestCorner(index));
}

void GameDots::pulseDot(int index) {
    settleDot(index);
    engine::Sprite* dot = dots->at(index);
    const engine::Rect rest = dotRestBox(index);
    // Scale and corner move together, so the centre stays where it is all the way.
    const engine::Vec2 swollenCorner{rest.minX() - rest.size.width * (PULSE_GROWTH - 1) / 2,
                                     rest.maxY() + rest.size.height * (PULSE_GROWTH - 1) / 2};
    auto* pulse = engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(PULSE_HALF_TIME, PULSE_GROWTH * scaleMin),
                                engine::MoveTo::create(PULSE_HALF_TIME, swollenCorner)}),
         engine::Spawn::create({engine::ScaleTo::create(PULSE_HALF_TIME, scaleMin),
                                engine::MoveTo::create(PULSE_HALF_TIME, dotRestCorner(index))})});
    pulse->setTag(PULSE_TAG);
    dot->runAction(pulse);
}

void GameDots::shakeDot(int index) {
    settleDot(index);
    engine::Sprite* dot = dots->at(index);
    const engine::Vec2 rest = dotRestCorner(index);
    const float reach = SHAKE_REACH * scaleMin;
    auto* shake = engine::Sequence::create(
        {engine::MoveTo::create(SHAKE_SWING_TIME, {rest.x + reach, rest.y}),
         engine::MoveTo::create(SHAKE_SWING_TIME, {rest.x - reach, rest.y}),
         engine::MoveTo::create(SHAKE_SWING_TIME, {rest.x + reach, rest.y}),
         engine::MoveTo::create(SHAKE_SWING_TIME, rest)});
    shake->setTag(SHAKE_TAG);
    dot->runAction(shake);
}

void GameDots::onTouchesBegan(const engine::TouchSet& touches) {
    if (!isPlaying() || nextDot == DRAWING_COMPLETE || touchLocked || touches.empty()) {
        return;
    }
    touchLocked = true;
    const engine::Vec2 point = touches.front().location;
    for (int i = 0; i < ::dots::DOTS_PER_DRAWING; ++i) {
        engine::Sprite* dot = dots->at(i);
        // Where the dot rests: a pulse or a shake changes what the player sees, never where a
        // touch counts.
        const engine::Rect box = dotRestBox(i);
        const engine::Rect hitArea{{box.minX() - HIT_MARGIN_BEFORE, box.minY() - HIT_MARGIN_BEFORE},
                                   {box.size.width + HIT_MARGIN_BEFORE + HIT_MARGIN_AFTER,
                                    box.size.height + HIT_MARGIN_BEFORE + HIT_MARGIN_AFTER}};
        if (dot->opacity() == 0 || !hitArea.contains(point)) {
            continue;
        }
        if (i == nextDot) {
            dot->stopAllActions();
            settleDot(i);
            goOk();
        } else {
            goWrong(i);
        }
        return;
    }
}

void GameDots::onTouchesEnded(const engine::TouchSet&) {
    touchLocked = false;
}

void GameDots::onTouchesCancelled(const engine::TouchSet&) {
    touchLocked = false;
}

void GameDots::goOk() {
    // Counted first, so that showNextDot() treats the touched dot as joined and bursts the star
    // over its letter.
    ++nextDot;
    if (nextDot == DRAWING_COMPLETE) {
        letterMarker->setVisible(false);
        // nextDot is now 15 and matches no index, so this call joins the last dot and awaits no
        // other.
        showNextDot();
        playEffect("dot2dot/sounds/finished_dot.mp3");
        char name[128] = {};
        drawingFrameName(name, "tegning_0%db.png", "tegning_%db.png");
        // Only the frame of the outline sprite changes; its scale and position stay. Level 3 shows
        // "tegning_03b.png", level 12 "tegning_12b.png".
        drawing->setSpriteFrame(name);
        // Stored now, so that leaving during the five seconds keeps the next level unlocked.
        levelWon();
        scheduleOnce(
            LEVEL_END_TIMER, [this](float) { levelPassed(); }, LEVEL_END_DELAY);
        return;
    }
    playEffect("dot2dot/sounds/correct_dot.mp3");
    showNextDot();
}

void GameDots::goWrong(int touchedDot) {
    playEffect("dot2dot/sounds/wrong_dot.mp3");
    // The blink starts afresh in place of the running one, so a dot runs at most one blink,
    // one pulse and one shake however many wrong touches come.
    blinkDot(dots->at(nextDot));
    pulseDot(nextDot);
    shakeDot(touchedDot);
}

engine::Vec2 GameDots::dotCentre(int index) const {
    const engine::Rect box = dotRestBox(index);
    return {box.minX() + box.size.width / 2, box.maxY() - box.size.height / 2};
}

std::vector<GameDots::Line> GameDots::joinedLines() const {
    std::vector<Line> lines;
    if (!dots || nextDot == DRAWING_COMPLETE) {
        return lines;
    }
    // Gives one line fewer than there are joined dots: with nextDot = 3 the lines run 0 to 1 and 1
    // to 2, and with 0 or 1 there are none.
    for (int i = 0; i + 1 < nextDot; ++i) {
        lines.push_back({dotCentre(i), dotCentre(i + 1)});
    }
    return lines;
}

void GameDots::draw(engine::Renderer& renderer) {
    GameLayer::draw(renderer);
    if (nextDot == DRAWING_COMPLETE) {
        return;
    }
    engine::gl::setDrawColor({0, 0, 0, 255});
    // With the colour's alpha at 255 this blend covers what lies below with solid black.
    engine::gl::blendFunc(engine::BlendFactor::One, engine::BlendFactor::OneMinusSrcAlpha);
    engine::gl::enableBlending(true);
    engine::gl::lineWidth(4 * scaleMax);
    for (const Line& line : joinedLines()) {
        engine::gl::drawLine(line.from, line.to);
    }
}

void GameDots::showExplosion(engine::Vec2 topLeft) {
    // Also drops the earlier burst's closing endExplosion() call, which would otherwise hide the
    // new burst part-way when two dots are joined in quick succession. A burst lasts 15 frames of
    // 1/12 s, or 1.25 s.
    explosion->stopAllActions();
    auto* burst = engine::Animate::create(engine::Animation::createWithFrameNames(
        ::dots::numberedFrameNames("explo%d.png", 1, EXPLOSION_FRAMES), EXPLOSION_FRAME_TIME));
    explosion->setPosition(topLeft);
    // The endExplosion() of an earlier burst leaves the sprite hidden.
    explosion->setVisible(true);
    explosion->runAction(
        engine::Sequence::create({burst, engine::CallFunc::create([this] { endExplosion(); })}));
}

void GameDots::endExplosion() {
    explosion->setVisible(false);
}
