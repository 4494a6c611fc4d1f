#pragma once

#include "platform/scene/Node.h"

namespace engine {

// The root of what the director runs. Its content size is the window size, anchor (0, 0).
class Scene : public Node {
  public:
    [[nodiscard]] static Scene* create();
    bool init() override;
};

} // namespace engine
