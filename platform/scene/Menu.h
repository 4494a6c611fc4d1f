#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace engine {

class MenuItem;

// A container of image buttons, served before the layers: it takes a touch that begins on one
// of its enabled, visible items while the menu and all its ancestors are visible, shows the
// pressed picture while the finger stays on the item and fires the item's handler when the
// finger lifts on it. A taken touch never reaches the layers. Position (0, 0), anchor (0, 0),
// content size of the window; items are placed in its space.
class Menu : public Node {
  public:
    [[nodiscard]] static Menu* create(const std::vector<MenuItem*>& items);
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The topmost enabled, visible item under a window point, if the menu can take touches.
    [[nodiscard]] MenuItem* itemForTouch(Vec2 worldPoint) const;
    // Whether the menu and all its ancestors are visible.
    [[nodiscard]] bool isShownOnStage() const;

  private:
    bool enabled_ = true;
};

} // namespace engine
