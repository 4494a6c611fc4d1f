// Monsters touching ducks and the kill sequence; the lead duck picking up coins.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatMonster.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Contact between rectangles decides here when the ducks die and when a coin is won. A single hit
// by a dangerous monster sends all the ducks through one sequence: the walk stops, they blink,
// they rotate and rise, and a counter reaching DUCK_COUNT resets them. Coins are tested against
// the lead duck alone, and a coin's opacity records that it has been taken.
constexpr int DUCK_COUNT = 3;
// Has to stay at 250 or below, the limit under which checkCoins skips a coin as taken; 249 of 255
// still leaves its animation visible.
constexpr std::uint8_t TAKEN_COIN_OPACITY = 249;

} // namespace

using platformer::PHASE_PIPE;
using platformer::PHASE_SLOPE_LEFT;
using platformer::PlatDuck;
using platformer::PlatMonster;

bool GamePlatformer::touches(const PlatDuck& d, PlatMonster& m) const {
    // The duck's picture is scaled with the window; its reach follows, and equals its content
    // size on the design screen.
    const double w = d.getSize().width * scaleMin;
    const double h = d.getSize().height * scaleMin;
    const engine::Vec2 anchor = d.anchorPoint();
    // Half the picture's width counts, split around the anchor: with w = 100 and anchor.x = 0.4
    // the duck reaches 30 to the right and 20 to the left.
    const double right = 0.5 * w * (1 - anchor.x);
    const double left = 0.5 * w * anchor.x;
    const double dx = d.getX();
    const double dy = d.getY();
    const double mx = m.position().x;
    const double my = m.position().y;
    const engine::Rect area = m.killingArea();
    const double rx = area.origin.x;
    const double ry = area.origin.y;
    const double rw = area.size.width;
    const double rh = area.size.height;
    // In this case rx and rw are both offsets from the monster's position: mx = 500, rx = 10 and
    // rw = 80 give a span from 510 to 580.
    if (m.constKilling()) {
        return dx + right >= mx + rx && dx - left <= mx + rw &&
               dy + 0.6 * h * (1 - anchor.y) >= my - rh && dy - 0.6 * h * anchor.y <= my + ry;
    }
    const double mh = m.boundingBox().size.height;
    // Here rw is a width added to rx, and the duck's vertical reach uses 0.8 of its height instead
    // of 0.6.
    return dx + right >= mx + 1.1 * rx && dx - left <= mx + rx + rw &&
           dy + 0.8 * h * (1 - anchor.y) >= my - mh &&
           dy - 0.8 * h * anchor.y <= my + ry - 0.3 * mh;
}

void GamePlatformer::checkKilling() {
    if (anyPiping() || anyWillBePiping()) {
        return;
    }
    for (PlatDuck* d : *ducks) {
        if (d->getPiping()) {
            continue;
        }
        for (PlatMonster* m : *monsters) {
            if (!m->isDangerous() || !touches(*d, *m)) {
                continue;
            }
            char sound[64];
            std::snprintf(sound, sizeof sound, "platformers/sounds/Monster%u.mp3",
                          engine::random32() % 5 + 1);
            audio().playEffect(sound);
            killThemAll();
            // Leaving both loops at the first hit starts the sequence once, even when several
            // ducks are touched.
            return;
        }
        d->setOpacity(255);
    }
}

void GamePlatformer::killThemAll() {
    // killingFase2 counts up from zero to DUCK_COUNT, so a leftover count would upset the moment
    // of the reset.
    killedDucks = 0;
    killing = true;
    nav.stop();
    killingFase1();
}

void GamePlatformer::killingFase1() {
    for (PlatDuck* d : *ducks) {
        d->goStatic();
    }
    ducks->at(1)->runAction(engine::Blink::create(1, 3));
    ducks->at(2)->runAction(engine::Blink::create(1, 3));
    // Only the lead duck's blink carries the callback, so endKillingFase1 runs once for all three.
    ducks->at(0)->runAction(engine::Sequence::create(
        {engine::Blink::create(1, 3), engine::CallFunc::create([this] { endKillingFase1(); })}));
}

void GamePlatformer::endKillingFase1() {
    for (PlatDuck* d : *ducks) {
        d->goRotateAndUp();
    }
}

void GamePlatformer::killingFase2() {
    ++killedDucks;
    if (killedDucks == DUCK_COUNT) {
        resetDucks();
    }
}

void GamePlatformer::checkCoins() {
    PlatDuck* lead = ducks->at(0);
    if (anyPiping() || anyWillBePiping() || lead->getFase() == PHASE_PIPE ||
        lead->getFase() == PHASE_SLOPE_LEFT) {
        return;
    }
    const engine::Size duckBox = lead->boundingBox().size;
    const double lx = lead->getX();
    const double ly = lead->getY();
    for (engine::Sprite* coin : *coins) {
        if (!coin->isVisible() || coin->opacity() <= 250) {
            continue;
        }
        const engine::Size coinBox = coin->boundingBox().size;
        const double cx = coin->position().x;
        const double cy = coin->position().y;
        const bool taken = lx + duckBox.width / 2.0 >= cx &&
                           lx - duckBox.width / 2.0 <= cx + coinBox.width &&
                           ly + 1.25 * duckBox.height >= cy && ly <= cy + coinBox.height;
        if (!taken) {
            continue;
        }
        // The coin stays in the list, and this opacity keeps later calls from counting it again.
        // The loop goes on, so one call can take several coins.
        coin->setOpacity(TAKEN_COIN_OPACITY);
        ++coinsTaken;
        showCoinCount();
        std::vector<std::string> frames;
        for (int frame = 5; frame <= 15; ++frame) {
            char name[64];
            std::snprintf(name, sizeof name, "29_point_coin_anim00%02d.png", frame);
            frames.emplace_back(name);
        }
        coin->runAction(
            engine::Animate::create(engine::Animation::createWithFrameNames(frames, 1.0f / 24)));
        audio().playEffect("platformers/sounds/Treassure_Found.mp3");
    }
}
