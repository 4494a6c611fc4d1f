// Playing a platformer level: the start row, the per-frame tick, the followers' trail, the
// drawing order, touches and the tubes.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/PlatStep.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "games/platformer/actors/PlatMonster.h"
#include "games/platformer/actors/PlatState.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int DUCK_COUNT = 3;
// The lowest of these is still above the z-order of everything else that the level puts in
// playLayer.
constexpr int FRONT_DEPTH = 502;
constexpr int MIDDLE_DEPTH = 501;
constexpr int BACK_DEPTH = 500;

} // namespace

using platformer::PHASE_STANDING;
using platformer::PHASE_TUBE_DOWN;
using platformer::PHASE_TUBE_UP;
using platformer::PlatDuck;
using platformer::PlatState;

// The lead duck comes first, as the navigator expects. There must be three ducks, so callers check
// the size beforehand.
std::array<platformer::PlatWalker*, 3> GamePlatformer::walkers() const {
    return {ducks->at(0), ducks->at(1), ducks->at(2)};
}

void GamePlatformer::showCoinCount() {
    if (coinLabel != nullptr) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", coinsTaken);
        coinLabel->setText(text);
    }
}

// Puts a built level back to its beginning without making new nodes. missionIndex has to be 0 and
// the friends opaque before updateGameFase runs: it shows the friend that missionIndex points to,
// and checkMission passes over friends with an opacity of 250 or less.
void GamePlatformer::reset() {
    coinsTaken = 0;
    showCoinCount();
    gameOver = false;
    nav.stop();
    missionIndex = 0;
    // A finger still down from the level before would otherwise keep every touch away.
    touchDown = false;
    for (engine::Sprite* f : *friends) {
        f->setOpacity(255);
    }
    for (engine::Sprite* coin : *coins) {
        // Stopped first, since an action still running could change the opacity or visibility
        // again after they are restored.
        coin->stopAllActions();
        coin->setOpacity(255);
        coin->setVisible(true);
        coin->setSpriteFrame("29_point_coin_anim0001.png");
    }
    for (platformer::PlatFeed* icon : missionIcons) {
        if (icon != nullptr) {
            icon->setState(platformer::FEED_TO_COME);
        }
    }
    updateGameFase();
    resetDucks();
}

// goStartPos reads blinkAtStart, so the flag is cleared only afterwards and the ducks blink for
// this one start. Clearing killing lets tick and touches work again.
void GamePlatformer::resetDucks() {
    goStartPos();
    blinkAtStart = false;
    killing = false;
}

// Fills the trail with maxSteps made-up states along the start row, then stands the ducks on it.
// With a full trail the followers move from the first step of the walk instead of waiting for the
// lead duck to lay a path.
void GamePlatformer::goStartPos() {
    trail.clear();
    const float startX = 150 * scaleX;
    const float y = 526 * scaleY;
    const float spacing = (250 * scaleX - 150 * scaleX) / platformer::maxSteps;
    for (int i = 0; static_cast<float>(i) < platformer::maxSteps; ++i) {
        PlatState* state = PlatState::create();
        state->initWithXAndYAndScale(startX + static_cast<float>(i) * spacing, y, false,
                                     platformer::PHASE_FLOOR);
        trail.emplace_back(state);
    }
    if (ducks->size() < DUCK_COUNT) {
        return;
    }
    // The lead duck takes the newest state, the second the middle and the third the oldest. If
    // maxSteps were 40, these would be places 39, 19 and 0, at 247.5, 197.5 and 150 design units.
    const int places[DUCK_COUNT] = {static_cast<int>(platformer::maxSteps - 1),
                                    static_cast<int>(platformer::maxSteps / 2 - 1), 0};
    for (int j = 0; j < DUCK_COUNT; ++j) {
        PlatDuck* d = ducks->at(j);
        d->setD(0, 0);
        const PlatState* place = trail.at(places[j]).get();
        d->setPosition(place->getX(), place->getY());
        d->setScale(1.2f * scaleMin);
        d->setRotation(0);
        d->setVisible(true);
        d->goStatic();
        if (blinkAtStart) {
            d->goBlink();
        }
    }
}

// Monsters move first, then the ducks, so that checkKilling compares positions of the same frame.
void GamePlatformer::tick(float dt) {
    if (killing || gameOver || ducks->size() < DUCK_COUNT) {
        return;
    }
    for (platformer::PlatMonster* monster : *monsters) {
        monster->tick(dt);
    }
    const auto lineUp = walkers();
    nav.walkRoad(dt, lineUp, *this);
    // The walk can end in several ways, and this stands the followers after any of them. The phase
    // test keeps goStatic from being called anew on every idle frame.
    if (!nav.moving) {
        for (int j = 1; j < DUCK_COUNT; ++j) {
            if (ducks->at(j)->getFase() != PHASE_STANDING) {
                ducks->at(j)->goStatic();
            }
        }
    }
    checkKilling();
}

// The trail is a queue of the lead duck's past states. Each step adds the newest, and the
// followers replay older ones. With a full trail of 40, the second duck takes index 20, which is
// 19 steps behind the lead, and the third takes index 0, which is 39 behind.
void GamePlatformer::moveFollowers(bool footstepDue) {
    PlatDuck* lead = ducks->at(0);
    PlatState* state = PlatState::create();
    state->initWithXAndYAndScale(lead->getX(), lead->getY(), lead->isFlipX(), lead->getFase());
    // Dropping the oldest before adding keeps the trail from growing past maxSteps, which the
    // index sums below depend on.
    if (static_cast<float>(trail.size()) >= platformer::maxSteps) {
        trail.pop_front();
    }
    trail.emplace_back(state);
    const float count = static_cast<float>(trail.size());
    // While the trail is still shorter than this, the follower stays where it is.
    if (count >= platformer::maxSteps / 2) {
        const auto index = static_cast<std::size_t>(count - platformer::maxSteps / 2);
        replayState(*ducks->at(1), *trail.at(index), footstepDue);
    }
    if (count >= platformer::maxSteps) {
        const auto index = static_cast<std::size_t>(count - platformer::maxSteps);
        replayState(*ducks->at(2), *trail.at(index), footstepDue);
    }
}

void GamePlatformer::replayState(PlatDuck& follower, const PlatState& state, bool footstepDue) {
    // A tube ride starts from where the follower stands: its own ride takes it down or up.
    const bool tubeRide = state.getFase() == PHASE_TUBE_DOWN || state.getFase() == PHASE_TUBE_UP;
    const engine::Vec2 at =
        tubeRide ? follower.position() : engine::Vec2{state.getX(), state.getY()};
    follower.setState(at, state.getScale(), state.getFase(), false);
    if (footstepDue) {
        follower.refreshSound();
    }
}

// On equal heights the earlier duck is kept, because the comparison is strict.
PlatDuck* GamePlatformer::getDuckMinY() const {
    PlatDuck* lowest = ducks->at(0);
    for (PlatDuck* d : *ducks) {
        if (d->getY() < lowest->getY()) {
            lowest = d;
        }
    }
    return lowest;
}

PlatDuck* GamePlatformer::getDuckMaxY() const {
    PlatDuck* highest = ducks->at(0);
    for (PlatDuck* d : *ducks) {
        if (d->getY() > highest->getY()) {
            highest = d;
        }
    }
    return highest;
}

// Compares ducks and not heights, so with three ducks there is always one left over. If all stand
// equally high, the lead duck is both lowest and highest, and this returns the second duck.
PlatDuck* GamePlatformer::getDuckMiddleY() const {
    const PlatDuck* lowest = getDuckMinY();
    const PlatDuck* highest = getDuckMaxY();
    for (PlatDuck* d : *ducks) {
        if (d != lowest && d != highest) {
            return d;
        }
    }
    return nullptr;
}

// Draws lower ducks in front of higher ones: heights of 500, 520 and 540 get depths 502, 501 and
// 500.
void GamePlatformer::updateDepths() {
    PlatDuck* lowest = getDuckMinY();
    PlatDuck* middle = getDuckMiddleY();
    PlatDuck* highest = getDuckMaxY();
    // In this order, so that a duck that is both the lowest and the highest ends at the back.
    for (const auto& [d, depth] : {std::pair{lowest, FRONT_DEPTH}, std::pair{middle, MIDDLE_DEPTH},
                                   std::pair{highest, BACK_DEPTH}}) {
        if (d != nullptr && d->zOrder() != depth) {
            playLayer->reorderChild(d, depth);
        }
    }
}

// Only standing is applied to all ducks. Any other phase goes to the lead duck alone, and the
// followers receive it later from the trail, when they reach the place where the lead changed.
void GamePlatformer::setFase(int phase) {
    if (phase == PHASE_STANDING) {
        for (PlatDuck* d : *ducks) {
            d->setFase(phase);
        }
        return;
    }
    ducks->at(0)->setFase(phase);
}

// Takes one finger at a time: touchDown blocks further touches until an end or a cancel clears it.
// A touch refused here leaves touchDown as it was.
void GamePlatformer::onTouchesBegan(const engine::TouchSet& touches) {
    // After the pictures were given up for other content there is no level to play.
    if (!isPlaying() || touchDown || touches.empty() || !ducks || ducks->size() < DUCK_COUNT) {
        return;
    }
    if (anyWillBePiping() || killing) {
        return;
    }
    touchDown = true;
    const engine::Vec2 at = convertToNodeSpace(touches.front().location);
    // The result can be ignored: when no road is found the navigator has stopped, and the next
    // tick stands the followers.
    const auto lineUp = walkers();
    (void)nav.makeTouch(at.x, at.y, lineUp);
}

void GamePlatformer::onTouchesEnded(const engine::TouchSet&) {
    // Lifted on any screen: a finger that rests through the end of a level must not keep the
    // next level's touches away.
    touchDown = false;
}

void GamePlatformer::onTouchesCancelled(const engine::TouchSet&) {
    touchDown = false;
}

// Flags all three ducks together. While any flag is still set another call changes nothing, new
// touches are refused and checkMission finds no friends.
void GamePlatformer::willPipe() {
    if (anyWillBePiping()) {
        return;
    }
    for (PlatDuck* d : *ducks) {
        d->setWillPiping();
    }
}

bool GamePlatformer::anyPiping() const {
    for (const PlatDuck* d : *ducks) {
        if (d->getPiping()) {
            return true;
        }
    }
    return false;
}

bool GamePlatformer::anyWillBePiping() const {
    for (const PlatDuck* d : *ducks) {
        if (d->isWillPiping()) {
            return true;
        }
    }
    return false;
}

// Stands the followers at once instead of on the next tick. The lead duck is left as it is, for
// the caller to handle.
void GamePlatformer::cancelTarget() {
    nav.stop();
    ducks->at(1)->goStatic();
    ducks->at(2)->goStatic();
}
