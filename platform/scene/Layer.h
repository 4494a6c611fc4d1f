#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Touch.h"

namespace engine {

// A full-window node that can take touches and the device back key. Content size is the
// window size, anchor (0, 0), position (0, 0).
//
// Layers whose touches are enabled get every touch that no menu took, in the order they
// enabled touches, whether or not they are visible, as long as they are on the stage. The back
// key goes to every layer on the stage whose keys are enabled.
class Layer : public Node {
  public:
    [[nodiscard]] static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setKeysEnabled(bool enabled);
    [[nodiscard]] bool areKeysEnabled() const { return keysEnabled_; }

    virtual void onTouchesBegan(const TouchSet& touches);
    virtual void onTouchesMoved(const TouchSet& touches);
    virtual void onTouchesEnded(const TouchSet& touches);
    virtual void onTouchesCancelled(const TouchSet& touches);
    // The device back key.
    virtual void onBackKey();

    void onEnter() override;
    void onExit() override;

  private:
    bool touchEnabled_ = false;
    bool keysEnabled_ = false;
};

} // namespace engine
