#pragma once

#include "platform/scene/Scene.h"

namespace engine {

// A scene that cross-fades from the running scene to `incoming` over `duration` seconds, then
// hands over to it. At its start the old scene gets onExitTransitionStarted and the new one
// onEnter; at its end the old one gets onExit and the new one onEnterTransitionFinished.
// No touches are delivered while it runs. It is drawn as a fade through black: the old scene
// darkens over the first half, the new one brightens out of black over the second.
class CrossFade : public Scene {
  public:
    [[nodiscard]] static CrossFade* create(float duration, Scene* incoming);
    ~CrossFade() override;

    [[nodiscard]] Scene* incoming() const { return incoming_; }
    // The scene fading out, while the fade runs (null before it starts and after it ends).
    [[nodiscard]] Scene* outgoing() const { return outgoing_; }
    [[nodiscard]] float duration() const { return duration_; }

  private:
    CrossFade() = default;
    friend class Director;

    Scene* incoming_ = nullptr; // retained
    Scene* outgoing_ = nullptr; // retained while fading
    float duration_ = 0;
    double elapsed_ = 0; // summed in double so that n steps of 1/60 s end on frame n
};

} // namespace engine
