#include "games/GameCatalogue.h"

#include "games/dots/GameDots.h"
#include "games/platformer/GamePlatformer.h"

#include <array>

namespace games {

namespace {

struct GameEntry {
    int number;
    SceneFactory scene;
};

constexpr std::array kGames{
    GameEntry{2, &GameDots::scene},
    GameEntry{3, &GamePlatformer::scene},
};

} // namespace

SceneFactory sceneFactory(int number) {
    for (const GameEntry& game : kGames) {
        if (game.number == number) {
            return game.scene;
        }
    }
    return nullptr;
}

} // namespace games
