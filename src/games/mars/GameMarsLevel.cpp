// Building a Mars level from the level table, and the appearance scheduler that shows and hides
// its martians on the period clock.
#include "games/mars/GameMars.h"
#include "games/mars/MarsTables.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Layer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Appends the cycles of one wave: slot i of n starts at firstStart + i * rise / (n - 1) and
// ends at firstEnd + i * fall / (n - 1), in single precision.
void addWave(engine::Array<GameMarsCycle>& cycles, const mars::Wave& wave, float firstStart,
             float firstEnd, float rise, float fall) {
    const auto gaps = static_cast<float>(wave.slotCount - 1);
    for (int slot = 0; slot < wave.slotCount; ++slot) {
        const auto i = static_cast<float>(slot);
        const float start = firstStart + i * rise / gaps;
        const float end = firstEnd + i * fall / gaps;
        for (int n = 0; n < wave.slots[static_cast<std::size_t>(slot)]; ++n) {
            auto* cycle = GameMarsCycle::create();
            cycle->initWithStartTime(start, end, static_cast<int>(cycles.size()));
            cycles.append(cycle);
        }
    }
}

} // namespace

void GameMars::initLevels() {
    resetLevel();
    wrongTapPenalty = 20;
    targetCount = level + 19;
    riseTime = 4;
    fallTime = 3;
    cycles = engine::Array<GameMarsCycle>::create();
    periodClock = 0;
    shownSincePink = 0;

    const mars::LevelRow& row = mars::levelRow(level);
    world = row.world;
    pinkEvery = row.pinkEvery;
    riseTime = row.rise;
    fallTime = row.fall;
    addWave(*cycles, row.wave1, 0, riseTime, riseTime, fallTime);
    addWave(*cycles, row.wave2, riseTime + fallTime, 2 * riseTime + fallTime, riseTime, fallTime);

    addWorldTextures();
    addItemsWorld();
    movePinkToTheEnd();
}

void GameMars::resetLevel() {
    if (items) {
        items->clear();
    }
    playLayer->removeAllChildren(true);
    ship = nullptr;
    stars = nullptr;
    planet2 = nullptr;
    planet1 = nullptr;
    hero = nullptr;
}

void GameMars::movePinkToTheEnd() {
    // The walk advances past the place of a pink martian it has just moved away, so the martian
    // that slid into that place is looked at only on a later round of the list.
    std::vector<engine::Ref<GameMarsItem>> order(items->begin(), items->end());
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (!order[index]->getGood()) {
            engine::Ref<GameMarsItem> pink = order[index];
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
            order.push_back(pink);
        }
    }
    items->clear();
    for (const auto& martian : order) {
        items->append(martian.get());
    }
}

void GameMars::stepAppearances(float dt) {
    periodClock += dt;
    for (GameMarsCycle* cycle : *cycles) {
        if (!cycle->isShowed()) {
            if (periodClock > cycle->getStartTime()) {
                cycle->setShowed(true);
                GameMarsItem* martian = nullptr;
                if (pinkEvery != 0 && shownSincePink == pinkEvery - 1) {
                    martian = getRandomItem(false);
                    shownSincePink = -1;
                } else {
                    martian = getRandomItem(true);
                }
                if (martian) {
                    martian->show(playTime);
                    cycle->setItem(martian);
                    ++shownSincePink;
                }
            }
        } else if (!cycle->isEnded()) {
            if (periodClock > cycle->getEndTime()) {
                cycle->setEnded(true);
                if (cycle->getItem() && cycle->getItem()->getShowed()) {
                    cycle->getItem()->hide();
                }
            }
        }
    }
    if (periodClock > 2 * riseTime + 2 * fallTime) {
        periodClock = 0;
        for (GameMarsCycle* cycle : *cycles) {
            cycle->setShowed(false);
            cycle->setEnded(false);
            cycle->setItem(nullptr);
        }
    }
}

GameMarsItem* GameMars::getRandomItem(bool good) {
    if ((good && hidedGood() <= 0) || (!good && hidedBad() <= 0)) {
        return nullptr;
    }
    const auto qualifies = [this, good](const GameMarsItem* martian) {
        return martian->getGood() == good && !martian->getShowed() &&
               !isShowedId(martian->getId(), !good);
    };
    // A free martian whose partner is up does not qualify. With at most ten martians up among
    // nineteen or twenty positions one always does, but a landscape where none did must not
    // hang the frame.
    if (std::none_of(items->begin(), items->end(), qualifies)) {
        return nullptr;
    }
    engine::Random& random = engine::Engine::current().random();
    const auto count = static_cast<std::uint32_t>(items->size());
    for (;;) {
        GameMarsItem* martian = items->at(random.next() % count);
        if (qualifies(martian)) {
            return martian;
        }
    }
}

bool GameMars::isShowedId(int id, bool good) const {
    for (const GameMarsItem* martian : *items) {
        if (martian->getId() == id && martian->getGood() == good) {
            return martian->getShowed();
        }
    }
    return false;
}

int GameMars::hidedGood() const {
    int count = 0;
    for (const GameMarsItem* martian : *items) {
        count += martian->getGood() && !martian->getShowed() ? 1 : 0;
    }
    return count;
}

int GameMars::hidedBad() const {
    int count = 0;
    for (const GameMarsItem* martian : *items) {
        count += !martian->getGood() && !martian->getShowed() ? 1 : 0;
    }
    return count;
}

int GameMars::hidedCount() const {
    int count = 0;
    for (const GameMarsItem* martian : *items) {
        count += martian->getShowed() ? 0 : 1;
    }
    return count;
}
