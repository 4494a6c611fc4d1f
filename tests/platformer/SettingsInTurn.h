#pragma once

#include "games/platformer/PlatNetwork.h"

#include <ostream>

namespace platformer {

// A world and the layer's scale factors, as a game on some screen would set them.
struct PlatSetting {
    int world;
    float sx;
    float sy;
};

// Settings for one network object to go through in turn: each changes only the world or only
// the scale, so that whatever the network works out in advance must be redone by that one call.
// They cover a small phone, the design screen, a large tablet and a window so large that ends
// one map unit apart no longer meet.
inline constexpr PlatSetting SETTINGS_IN_TURN[] = {
    {1, 1, 1}, {2, 1, 1},    {2, 0.6f, 0.75f}, {3, 0.6f, 0.75f},
    {3, 1, 1}, {3, 2, 1.8f}, {1, 2, 1.8f},     {1, 7, 7},
};

// Bring `network` from its present setting to `setting`, by only the calls that change something.
inline void changeTo(PlatNetwork& network, const PlatSetting& setting) {
    if (network.world() != setting.world) {
        network.setWorld(setting.world);
    }
    if (network.sx() != setting.sx || network.sy() != setting.sy) {
        network.setScale(setting.sx, setting.sy);
    }
}

inline std::ostream& operator<<(std::ostream& out, const PlatSetting& setting) {
    return out << "world " << setting.world << " at " << setting.sx << " x " << setting.sy;
}

} // namespace platformer
