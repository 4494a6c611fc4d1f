/*
 * Turns map points into taps and reads actors from the running layer, so tests steer through
 * touches; `walkTo` chains conversion, tap and wait.
 */
#include "platformer_game/PlatformerTestSupport.h"

#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatMonster.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

// Matches the header's `extern template`: including sources link to this one instantiation.
template class GameTest<GamePlatformer>;

platformer::PlatDuck& PlatformerTest::duck(int index) const {
    return *layer().duck(index);
}

engine::Vec2 PlatformerTest::duckAt(int index) const {
    return duck(index).position();
}

// A snapshot of pointers: later changes to the layer's list don't show in it.
std::vector<platformer::PlatMonster*> PlatformerTest::monsters() const {
    const auto& list = *layer().monsterList();
    return {list.begin(), list.end()};
}

std::vector<engine::Sprite*> PlatformerTest::coins() const {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* c : *layer().coinList()) {
        found.push_back(c);
    }
    return found;
}

engine::Vec2 PlatformerTest::mapPoint(float x, float y) const {
    const platformer::PlatPoint p = layer().navigator().toLayer(x, y);
    return {p.x, p.y};
}

void PlatformerTest::touch(engine::Vec2 point) {
    game.tap(point);
}

bool PlatformerTest::walkTo(float mapX, float mapY, double maxSeconds) {
    touch(mapPoint(mapX, mapY));
    // Gives the walk a frame to begin, since `moving` still false would end the wait at once.
    game.frames(1);
    // True says that the walk stopped, not that it reached the point.
    return runUntil([this] { return !layer().navigator().moving; }, maxSeconds);
}
