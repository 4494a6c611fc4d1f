#pragma once

#include "platform/scene/Layer.h"

#include <cstdint>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// The loading screen: shows the backdrop and a turning spinner, asks the host which game to
// run and, once its entering transition has finished, cross-fades into that game's scene.
// A game number without a game leaves it up, spinner turning, until the application is left.
class HelloWorld : public engine::Layer {
  public:
    // A new scene holding a loading screen.
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static HelloWorld* create();

    bool init() override;
    // Asks the host for the game number, keeps it in Settings::selectedGame and starts the
    // loading animation.
    void onEnter() override;
    // Dispatches to the game the host named.
    void onEnterTransitionFinished() override;
    // Stops the spinner's timer before the scene goes.
    void onExitTransitionStarted() override;
    // The back key does nothing on the loading screen.
    void onBackKey() override;

    // Adds the backdrop and the spinner and schedules tick every 0.1 s.
    void addLoadingAnimation();
    // Turns the spinner 8 degrees further; the angle is never wrapped.
    void tick(float dt);
    // Replaces the scene by game `number`'s scene through a 0.5 s cross-fade; nothing happens
    // for a number without a game.
    void runSelectedGame(int number);

  private:
    HelloWorld() = default;

    engine::Sprite* spinner = nullptr;
    float spinAngle = 0;
    std::int32_t gameNumber = 0;
};
