// The four friends of a level, found in order, and their icons in the status bar.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/PlatPlacements.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

#include <algorithm>

namespace {

// Progress through the friends is held in missionIndex, from which updateGameFase derives the
// friend just found, the next one and the icon states. Finding a friend raises the index; the
// found friend then blinks for a second before the next one appears and starts pulsing. With the
// last friend found, the level ends instead. This opacity has to stay at 250 or below, so that
// checkMission ignores a found friend while its blink makes it visible.
constexpr std::uint8_t FOUND_FRIEND_OPACITY = 200;

} // namespace

using platformer::FEED_FOUND;
using platformer::FEED_LOOKED_FOR;
using platformer::FEED_TO_COME;
using platformer::PHASE_PIPE;
using platformer::PHASE_SLOPE_LEFT;
using platformer::PlatDuck;

void GamePlatformer::updateGameFase() {
    foundTarget = nullptr;
    for (engine::Sprite* f : *friends) {
        f->setVisible(false);
    }
    // With missionIndex 2, foundTarget is the second friend and nextTarget the third; icons 0 and
    // 1 show found, 2 looked for and 3 to come. At 0 there is no found friend, so the first one is
    // activated without a blink.
    const int found = std::min(missionIndex, platformer::FRIENDS_PER_LEVEL);
    engine::Sprite* const steps[] = {firstTarget, secondTarget, thirdTarget, fourthTarget};
    foundTarget = found > 0 ? steps[found - 1] : nullptr;
    nextTarget = found < platformer::FRIENDS_PER_LEVEL ? steps[found] : nullptr;
    for (int icon = 0; icon < platformer::FRIENDS_PER_LEVEL; ++icon) {
        if (missionIcons[icon] != nullptr) {
            const int state = icon < found    ? FEED_FOUND
                              : icon == found ? FEED_LOOKED_FOR
                                              : FEED_TO_COME;
            missionIcons[icon]->setState(state);
        }
    }
    if (found == platformer::FRIENDS_PER_LEVEL) {
        audio().playEffect("platformers/sounds/Succes.mp3");
        gameOver = true;
        goStartPos();
        for (PlatDuck* d : *ducks) {
            d->goEndGame();
        }
        endGame();
        return;
    }
    if (foundTarget == nullptr) {
        activateMissionTarget();
        return;
    }
    foundTarget->setOpacity(FOUND_FRIEND_OPACITY);
    // Ends the endless pulse begun by activateMissionTarget. It has to precede runAction, or it
    // would cancel the new blink too.
    foundTarget->stopAllActions();
    // The found friend is hidden, so its blink starts from hidden and ends hidden.
    foundTarget->runAction(engine::Sequence::create(
        {engine::Blink::create(1, 4), engine::CallFunc::create([this] { hideAfterBlink(); })}));
}

void GamePlatformer::hideAfterBlink() {
    if (foundTarget != nullptr) {
        foundTarget->setVisible(false);
    }
    activateMissionTarget();
}

void GamePlatformer::activateMissionTarget() {
    if (nextTarget == nullptr) {
        return;
    }
    nextTarget->setVisible(true);
    // Read before the pulse starts, since s is the size it returns to: a scale of 0.5 swings
    // between 0.5 and 0.6 once a second.
    const float s = nextTarget->scale();
    nextTarget->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 1.2f * s), engine::ScaleTo::create(0.5f, s)})));
}

void GamePlatformer::checkMission() {
    if (anyPiping() || anyWillBePiping()) {
        return;
    }
    for (PlatDuck* d : *ducks) {
        if (d->getFase() == PHASE_PIPE || d->getFase() == PHASE_SLOPE_LEFT) {
            // Gives up the whole check, not just this duck; ducks earlier in the list have already
            // been tested.
            return;
        }
        const double w = d->getSize().width * scaleMin;
        const double h = d->getSize().height * scaleMin;
        const double dx = d->getX();
        const double dy = d->getY();
        for (engine::Sprite* f : *friends) {
            if (!f->isVisible() || f->opacity() <= 250) {
                continue;
            }
            const engine::Size box = f->boundingBox().size;
            const double fx = f->position().x;
            const double fy = f->position().y;
            // The friend's position is its centre, so half widths add up: a duck 100 wide touches
            // a friend 60 wide within 80 on either side. The box follows the pulse, so the reach
            // varies slightly.
            if (dx + w / 2 >= fx - box.width / 2 && dx - w / 2 <= fx + box.width / 2 &&
                dy + 1.25 * h >= fy - box.height / 2 && dy <= fy + box.height / 2) {
                ++missionIndex;
                audio().playEffect("platformers/sounds/Find_things_platformer.mp3");
                updateGameFase();
                // updateGameFase has changed which friends are visible, so the search stops here
                // and one call advances the mission by one step at most.
                return;
            }
        }
    }
}

void GamePlatformer::endGame() {
    levelPassed();
}
