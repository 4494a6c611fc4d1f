#pragma once

#include <string>

namespace engine {
class Engine;
}

// The state a session script or a test inspects, as one JSON object:
//   {"scene": NODE or null,
//    "director": {"paused", "ended", "transition", "area" [x,y,w,h] (where the scenes are
//                 drawn in the window: all of it unless bars surround them)},
//    "audio": {"music": path or null, "musicPaused", "effects": [paths],
//              "calls": [{"call", "file", "handle", "frame"}], "callsLeftOut"}}
// A NODE holds "class", "tag", "z", "position" [x,y], "anchor" [x,y], "scale" [x,y],
// "rotation", "visible", "opacity", "size" [w,h], "box" [x,y,w,h] (its content rectangle in
// window coordinates with the origin bottom-left, axis-aligned), "flip" [x,y] (sprites),
// "color" [r,g,b] (sprites, labels, colour layers), "actions" (how many run on it), "frame", "file"
// (sprites), "text" (labels), "enabled" (menu items) - null where the node has none - and
// "children" in drawing order. While a cross-fade runs the scene is the fade, whose "outgoing" and
// "incoming" are the two scenes the player sees (null where the fade has none). The audio journal
// is taken: "effects" lists the effects played since the previous dump and "calls" the latest (at
// most 64) audio calls since then, oldest first, each with its file (or null), its handle (0 where
// the call has none) and the number of frames run before it; "callsLeftOut" counts the older ones
// left out.
[[nodiscard]] std::string dumpScene(engine::Engine& engine);
