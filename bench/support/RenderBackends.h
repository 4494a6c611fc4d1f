#pragma once

// Frame benchmarks on both drawing backends side by side, so that one run reports both.
//
//     void myFrame(benchmark::State& state, engine::Backend backend) {
//         GameHarness game;
//         game.useBackend(backend);  // or EngineConfig::backend for an engine of its own
//         ...
//         for (auto _ : state) {
//             game.frames(1);
//             benchsupport::finishDrawing(backend);
//         }
//         benchsupport::countDrawCalls(state, game.engine().sharedView().renderer());
//     }
//     const auto registered = benchsupport::forEveryBackend("myFrame", myFrame, [](auto* b) {
//         b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
//     });
//
// registers "myFrame/gles" and "myFrame/software". Link the target with bench_support (it
// carries this folder's include path).
#include "platform/render/Backend.h"
#include "platform/render/GlesRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>

namespace benchsupport {

// Waits until the frame is drawn: a GL driver may still be drawing when the calls return,
// and the time it takes belongs to the frame.
inline void finishDrawing(engine::Backend backend) {
    if (backend == engine::Backend::Gles) {
        glFinish();
    }
}

// Reports the draw calls of the last frame as the "draw_calls" counter (GLES only: the
// software renderer does not count them).
inline void countDrawCalls(benchmark::State& state, engine::Renderer& renderer) {
    if (const auto* gles = dynamic_cast<const engine::GlesRenderer*>(&renderer)) {
        state.counters["draw_calls"] = gles->drawCallsInLastFrame();
    }
}

// Registers `frame` once per backend under "<name>/<backend>" and lets `configure` set each
// one's options (unit, repetitions). Returns true, for a namespace-scope initialiser.
template <class Frame, class Configure>
bool forEveryBackend(const std::string& name, Frame frame, Configure configure) {
    for (const engine::Backend backend : {engine::Backend::Gles, engine::Backend::Software}) {
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
            (name + "/" + engine::nameOf(backend)).c_str(),
            [frame, backend](benchmark::State& state) { frame(state, backend); });
        configure(registered);
    }
    return true;
}

// The options of a game's frame benchmark: milliseconds, three repetitions of a second each,
// their aggregates only.
inline void gameFrameOptions(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

} // namespace benchsupport
