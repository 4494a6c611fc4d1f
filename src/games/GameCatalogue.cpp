/*
 * Maps a game number to the function that builds its scene, handing back the function without
 * calling it, so a lookup creates nothing.
 */
#include "games/GameCatalogue.h"

#include "games/coins/GameCoin.h"
#include "games/dots/GameDots.h"
#include "games/ice/GameIce.h"
#include "games/mars/GameMars.h"
#include "games/platformer/GamePlatformer.h"

#include <array>

namespace games {

namespace {

struct GameEntry {
    int number;
    SceneFactory scene;
};

constexpr std::array kGames{
    GameEntry{1, &GameMars::scene},       GameEntry{2, &GameDots::scene},
    GameEntry{3, &GamePlatformer::scene}, GameEntry{4, &GameCoin::scene},
    GameEntry{5, &GameIce::scene},
};

} // namespace

SceneFactory sceneFactory(int number) {
    // The first matching row wins, so numbers must be unique; their order does not matter.
    for (const GameEntry& game : kGames) {
        if (game.number == number) {
            return game.scene;
        }
    }
    return nullptr;
}

} // namespace games
