#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "screens/ScaleFactors.h"
#include "screens/StartGameDelegate.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

// The intro screen every game opens with: a dimmed window, a yellow panel, the game's content
// picture, and a back and a play button side by side below it. It knows nothing of the game:
// the owner decides what the buttons do through `delegate`.
//
// Calling order: create(), addContentImageName(...), set `delegate`, add the layer to the
// game. The buttons must not be pressed before `delegate` is set.
class StartGameLayer : public engine::Layer, public StartGameDelegate, protected ScaleFactors {
  public:
    [[nodiscard]] static StartGameLayer* create();
    ~StartGameLayer() override;

    // Dimming, panel and the two buttons; fails only if the base layer set-up fails.
    bool init() override;

    // Adds the game's content picture, scaled by smin, 20 window pixels above the centre.
    void addContentImageName(const char* fileName);

    // Play button: delegate->onStartGameSelected().
    void onPlayGameSelect(engine::MenuItem* sender);
    // Back button: delegate->onIntroScreenBackSelect().
    void backPressedCallback(engine::MenuItem* sender);

    // Receives the buttons; not owned.
    StartGameDelegate* delegate = nullptr;

  private:
    StartGameLayer() = default;
    // The window's factors, not the node's own scale.
    using ScaleFactors::scaleX;
    using ScaleFactors::scaleY;

    // The yellow panel; a child of the layer.
    engine::Sprite* background = nullptr;
};
