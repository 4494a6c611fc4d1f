#pragma once

#include "harness/GameTest.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class GamePlatformer;
namespace platformer {
class PlatDuck;
class PlatMonster;
} // namespace platformer
namespace engine {
class Sprite;
} // namespace engine

// The platformer run through the harness, with the steps a player takes to reach a level and
// the level's actors as the player sees them.
class PlatformerTest : public GameTest<GamePlatformer> {
  protected:
    static constexpr int kPlatformerGame = 3;

    PlatformerTest() : GameTest(kPlatformerGame, "the platformer", {"GamePlatformer: no"}) {}

    void startPlatformer(int width = 1280, int height = 800, std::uint32_t seed = 1) {
        startGame(width, height, seed);
    }
    [[nodiscard]] platformer::PlatDuck& duck(int index) const;
    [[nodiscard]] engine::Vec2 duckAt(int index) const;
    [[nodiscard]] std::vector<platformer::PlatMonster*> monsters() const;
    [[nodiscard]] std::vector<engine::Sprite*> coins() const;
    // A map point of the network in window coordinates.
    [[nodiscard]] engine::Vec2 mapPoint(float x, float y) const;
    // A finger taps the window at `point` and is lifted; one frame.
    void touch(engine::Vec2 point);
    // Touches the map point and waits until the walk has ended (at most `maxSeconds`).
    bool walkTo(float mapX, float mapY, double maxSeconds = 20);
};

extern template class GameTest<GamePlatformer>;
