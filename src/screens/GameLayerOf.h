#pragma once

#include "platform/scene/Scene.h"
#include "screens/GameLayer.h"

// The factories every game offers, written once. A game derives from GameLayerOf<itself>,
// befriends it so that only these factories make its layer, and instantiates it in its own
// source file (`template class GameLayerOf<Game>;` there, `extern template` in its header),
// where the game's members are complete.
template <class Game> class GameLayerOf : public GameLayer {
  public:
    // A new game layer, set up and autoreleased; null when its set-up fails.
    [[nodiscard]] static Game* create();
    // A new scene holding a new game layer: what the games catalogue starts.
    [[nodiscard]] static engine::Scene* scene();

  protected:
    using GameLayer::GameLayer;
};

template <class Game> Game* GameLayerOf<Game>::create() {
    auto* layer = new Game();
    return engine::finishCreate(layer, layer->init());
}

template <class Game> engine::Scene* GameLayerOf<Game>::scene() {
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}
