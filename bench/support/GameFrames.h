#pragma once

// A game's frame benchmark on both drawing backends and in a large window, in one run:
//
//     benchsupport::FrameMoment myMoment(GameHarness& game, benchsupport::WindowSize size) {
//         game.start(2, size.width, size.height);
//         ...                                  // bring the game to the moment measured
//         return {[&game] { game.frames(1); }};
//     }
//     const bool registered = benchsupport::registerGameFrames("myFrame", myMoment);
//
// registers, with the games' frame options:
//   "myFrame/gles" and "myFrame/software"   one frame at 1280 x 800;
//   "myFrame/software/2560x1600"            one frame at 2560 x 1600 on the software renderer,
//       its counters beside their goals: "cpu_ms" (the frame's CPU time, goal "goal_cpu_ms"
//       8 ms) and "per_pixel_vs_1280x800" (its CPU time per pixel over that of the same moment
//       at 1280 x 800, measured in the same run just before; goal "goal_per_pixel" 1.3).
#include "harness/GameHarness.h"
#include "platform/render/Backend.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace benchsupport {

struct WindowSize {
    int width;
    int height;
};

// The moment a frame benchmark measures, once the game was brought there.
struct FrameMoment {
    // One frame, the touches it gets included: what is timed.
    std::function<void()> frame;
    // Runs before every frame, untimed: brings the moment back where it ran its course (a
    // story played again, ducks sent walking again). May be empty.
    std::function<void()> upkeep;
    // Adds counters of the moment after the timing (how many martians were up). May be empty.
    std::function<void(benchmark::State&)> report;
};

// Starts `game` (its backend set already) at `size` and brings it to the moment measured.
using PrepareMoment = std::function<FrameMoment(GameHarness& game, WindowSize size)>;

// Registers the three benchmarks above. Returns true, for a namespace-scope initialiser.
bool registerGameFrames(const std::string& name, PrepareMoment prepare);

} // namespace benchsupport
