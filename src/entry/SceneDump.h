#pragma once

#include <string>

namespace engine {
class Engine;
}

// The state a session script or a test inspects, as one JSON object:
//   {"scene": NODE or null,
//    "director": {"paused", "ended", "transition"},
//    "audio": {"music": path or null, "musicPaused", "effects": [paths]}}
// A NODE holds "class", "tag", "z", "position" [x,y], "anchor" [x,y], "scale" [x,y],
// "rotation", "visible", "opacity", "size" [w,h], "box" [x,y,w,h] (its content rectangle in
// window coordinates, axis-aligned), "frame", "file" (sprites), "text" (labels), "enabled"
// (menu items) - null where the node has none - and "children" in drawing order.
// "effects" lists the effects played since the previous dump: the audio journal is taken.
[[nodiscard]] std::string dumpScene(engine::Engine& engine);
