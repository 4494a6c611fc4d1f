#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace platformer {

// The states of a friend's icon in the status bar.
inline constexpr int FEED_TO_COME = 1;
inline constexpr int FEED_LOOKED_FOR = 2;
inline constexpr int FEED_FOUND = 3;

// One friend's icon in the status bar. It shows the frame of its family with the letter of its
// state: "A" a friend still to come, "B" the friend being looked for, "C" a friend found.
class PlatFeed : public engine::Sprite {
  public:
    // An icon showing the named frame; null when the frame is not in the frame cache.
    [[nodiscard]] static PlatFeed* create(const char* frameName);

    // Anchors the icon at its top-left corner at `position`; `state` is kept, not shown.
    void initialize(const char* iconBase, engine::Vec2 position, int state);
    void setState(int state);
    [[nodiscard]] int getInitialState() const { return initialState; }

  private:
    PlatFeed() = default;

    int initialState = FEED_TO_COME;
    std::string iconBase;
};

} // namespace platformer
