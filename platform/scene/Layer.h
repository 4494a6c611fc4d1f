#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Touch.h"

#include <cstdint>

namespace engine {

class InputLayers;

// A full-window node that can take touches and the device back key. Content size is the
// window size, anchor (0, 0), position (0, 0).
//
// Layers whose touches are enabled get every touch that no menu took, in the order they
// enabled touches (not the order they entered the stage), whether or not they are visible, as
// long as they are on the stage. The back key goes to every layer on the stage whose keys are
// enabled, in the order they enabled them.
//
// A modal layer on the stage and shown (it and its ancestors visible) takes the input alone:
// menus are looked for only inside it, and touches and the back key go only to it and the
// layers inside it. With several on the stage, the one made modal last takes it. Hidden, it
// holds nothing back (and gets the back key as any layer does).
class Layer : public Node {
  public:
    [[nodiscard]] static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setKeysEnabled(bool enabled);
    [[nodiscard]] bool areKeysEnabled() const { return keysEnabled_; }
    void setModal(bool modal);
    [[nodiscard]] bool isModal() const { return modal_; }

    virtual void onTouchesBegan(const TouchSet& touches);
    virtual void onTouchesMoved(const TouchSet& touches);
    virtual void onTouchesEnded(const TouchSet& touches);
    virtual void onTouchesCancelled(const TouchSet& touches);
    // The device back key.
    virtual void onBackKey();

    void onEnter() override;
    void onExit() override;

  private:
    // Switches one kind of input; a layer on the stage is registered or let go at once.
    void switchInput(InputLayers& layers, bool& enabled, std::uint64_t& enableOrder, bool wanted);

    bool touchEnabled_ = false;
    bool keysEnabled_ = false;
    bool modal_ = false;
    // When the input was last enabled: the layers get it in this order.
    std::uint64_t touchEnableOrder_ = 0;
    std::uint64_t keysEnableOrder_ = 0;
    std::uint64_t modalOrder_ = 0;
};

} // namespace engine
