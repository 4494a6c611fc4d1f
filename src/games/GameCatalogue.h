#pragma once

namespace engine {
class Scene;
} // namespace engine

// The games of the collection by the host's game number (1 Mars, 2 dot-to-dot, 3 platformer,
// 4 coin, 5 ice floe). The loading screen asks it; each game adds its row in GameCatalogue.cpp.
namespace games {

// Makes a new scene holding the game's layer.
using SceneFactory = engine::Scene* (*)();

// The scene factory of game `number`, or null for a number without a game.
[[nodiscard]] SceneFactory sceneFactory(int number);

} // namespace games
