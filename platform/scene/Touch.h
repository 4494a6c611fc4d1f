#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace engine {

// One finger. `location` is in window coordinates with the origin bottom-left (the
// platform's top-left pixels have already been flipped); `id` stays the same from began to
// ended or cancelled.
struct Touch {
    int id = 0;
    Vec2 location;
};

using TouchSet = std::vector<Touch>;

// Where a finger is in its gesture.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace engine
