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

void playEffect(const char* path) {
    engine::Engine::current().audio().playEffect(path);
}

} // namespace

void GameDots::reset() {
    nextDot = 0;
    touchLocked = false;
    showNextDot();
}

void GameDots::showNextDot() {
    const float lift = std::trunc(4 * scaleX);
    for (int i = 0; i < ::dots::DOTS_PER_DRAWING; ++i) {
        engine::Sprite* dot = dots->at(i);
        engine::Label* letter = bottomLetters->at(i);
        if (nextDot == i + 1) {
            engine::Sprite* label = dotLabels->at(i);
            const engine::Vec2 corner = label->position();
            const engine::Size box = label->boundingBox().size;
            showExplosion({corner.x - box.width / 2, corner.y + box.height / 4});
            label->setVisible(false);
        }
        if (i < nextDot) {
            dot->setSpriteFrame(::dots::JOINED_DOT_FRAME);
            dot->setOpacity(0);
            letter->setColor(::dots::JOINED_LETTER_COLOR);
        } else if (i == nextDot) {
            dot->setSpriteFrame(::dots::AWAITED_DOT_FRAME);
            blinkDot(dot);
            letter->setColor(::dots::AWAITED_LETTER_COLOR);
            const engine::Vec2 corner = letter->position();
            const engine::Size box = letter->boundingBox().size;
            letterMarker->setPosition(corner.x + box.width / 2, corner.y + box.height / 2 + lift);
        } else {
            dot->setSpriteFrame(::dots::PENDING_DOT_FRAME);
            letter->setColor(::dots::PENDING_LETTER_COLOR);
        }
    }
}

void GameDots::blinkDot(engine::Sprite* dot) {
    dot->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(BLINK_HALF_PERIOD, 255),
                                  engine::FadeTo::create(BLINK_HALF_PERIOD, 0)})));
}

void GameDots::onTouchesBegan(const engine::TouchSet& touches) {
    if (!isPlaying() || nextDot == DRAWING_COMPLETE || touchLocked || touches.empty()) {
        return;
    }
    touchLocked = true;
    const engine::Vec2 point = touches.front().location;
    for (int i = 0; i < ::dots::DOTS_PER_DRAWING; ++i) {
        engine::Sprite* dot = dots->at(i);
        const engine::Rect box = dot->boundingBox();
        const engine::Rect hitArea{{box.minX() - HIT_MARGIN_BEFORE, box.minY() - HIT_MARGIN_BEFORE},
                                   {box.size.width + HIT_MARGIN_BEFORE + HIT_MARGIN_AFTER,
                                    box.size.height + HIT_MARGIN_BEFORE + HIT_MARGIN_AFTER}};
        if (dot->opacity() == 0 || !hitArea.contains(point)) {
            continue;
        }
        if (i == nextDot) {
            dot->stopAllActions();
            goOk();
        } else {
            goWrong();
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
    ++nextDot;
    if (nextDot == DRAWING_COMPLETE) {
        letterMarker->setVisible(false);
        showNextDot();
        playEffect("dot2dot/sounds/finished_dot.mp3");
        char name[128] = {};
        drawingFrameName(name, "tegning_0%db.png", "tegning_%db.png");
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

void GameDots::goWrong() {
    playEffect("dot2dot/sounds/wrong_dot.mp3");
    // The running blink is left alone: each wrong touch stacks one more on the awaited dot.
    blinkDot(dots->at(nextDot));
}

engine::Vec2 GameDots::dotCentre(int index) const {
    const engine::Sprite* dot = dots->at(index);
    const engine::Vec2 corner = dot->position();
    const engine::Size box = dot->boundingBox().size;
    return {corner.x + box.width / 2, corner.y - box.height / 2};
}

std::vector<GameDots::Line> GameDots::joinedLines() const {
    std::vector<Line> lines;
    if (!dots || nextDot == DRAWING_COMPLETE) {
        return lines;
    }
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
    engine::gl::blendFunc(engine::BlendFactor::One, engine::BlendFactor::OneMinusSrcAlpha);
    engine::gl::enableBlending(true);
    engine::gl::lineWidth(4 * scaleMax);
    for (const Line& line : joinedLines()) {
        engine::gl::drawLine(line.from, line.to);
    }
}

void GameDots::showExplosion(engine::Vec2 topLeft) {
    explosion->stopAllActions();
    auto* burst = engine::Animate::create(engine::Animation::createWithFrameNames(
        ::dots::numberedFrameNames("explo%d.png", 1, EXPLOSION_FRAMES), EXPLOSION_FRAME_TIME));
    explosion->setPosition(topLeft);
    explosion->setVisible(true);
    explosion->runAction(
        engine::Sequence::create({burst, engine::CallFunc::create([this] { endExplosion(); })}));
}

void GameDots::endExplosion() {
    explosion->setVisible(false);
}
