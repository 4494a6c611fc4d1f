// One frame of updates at growing scene sizes, against a plain loop over arrays that performs
// the same motions (a looping eight-frame walk and a bob up and down). Both run in the same
// benchmark, so the ratio counter compares them under the same load; the engine's cost per
// sprite should stay within a small multiple of the plain loop at every size.
#include "WalkFrames.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/Director.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The engine scene and the plain loop both take their walk and bob from these values, so changing
// one keeps the two sides doing equal work. `step` drives the plain loop alone; the engine's
// `drawFrame` takes no time from here.
constexpr int walkFrames = 8;
constexpr float frameDelay = 1.0f / 24;
constexpr float bobSeconds = 0.8f;
constexpr float bobHeight = 23;
constexpr float step = 1.0f / 60;

// The same motions written as plain arrays, one entry per sprite.
struct PlainMotions {
    // Entry i of each array belongs to the same sprite. `bobLeg` is 0 on the way up and 1 on the
    // way down.
    std::vector<float> walkElapsed, bobElapsed, x, y, bobStartY;
    std::vector<int> shownFrame, bobLeg;
    // Borrowed pointers, not owned.
    std::vector<const engine::SpriteFrame*> frame;

    // Everything starts at zero except `shownFrame`: -1 makes the first update store a frame even
    // when the index is 0.
    explicit PlainMotions(std::size_t count)
        : walkElapsed(count), bobElapsed(count), x(count), y(count), bobStartY(count),
          shownFrame(count, -1), bobLeg(count), frame(count) {}

    // Expects `dt` shorter than a walk loop and a bob leg, since each timer is wound back at most
    // once per call.
    void update(float dt, const std::vector<engine::SpriteFrame*>& frames) {
        const float walkSeconds = frameDelay * walkFrames;
        for (std::size_t i = 0; i < walkElapsed.size(); ++i) {
            walkElapsed[i] += dt;
            if (walkElapsed[i] >= walkSeconds) {
                walkElapsed[i] -= walkSeconds;
                // Without this reset, index 0 would not exceed the last shown 7 and the walk would
                // stick on its final frame.
                shownFrame[i] = -1;
            }
            // One loop lasts 8/24 s, so 0.05 s in gives 0.05 / 0.333 * 8 = 1.2, frame 1. The `min`
            // keeps the index inside the table at the end of the loop.
            const int index = std::min(walkFrames - 1,
                                       static_cast<int>(walkElapsed[i] / walkSeconds * walkFrames));
            if (index > shownFrame[i]) {
                shownFrame[i] = index;
                frame[i] = frames[static_cast<std::size_t>(index)];
            }
            bobElapsed[i] += dt;
            if (bobElapsed[i] >= bobSeconds) {
                bobElapsed[i] -= bobSeconds;
                bobLeg[i] ^= 1;
                // Here `y` still holds the previous update's height, so the new leg carries on
                // from there; this must come before `y` is overwritten below.
                bobStartY[i] = y[i];
            }
            const float delta = bobLeg[i] == 0 ? bobHeight : -bobHeight;
            // Halfway up the first leg, at 0.4 s, this gives 0 + 23 * 0.5 = 11.5.
            y[i] = bobStartY[i] + delta * (bobElapsed[i] / bobSeconds);
        }
    }
};

void BM_UpdateAgainstPlainLoop(benchmark::State& state) {
    const auto sprites = static_cast<std::size_t>(state.range(0));
    engine::Engine::start({});
    engine::Director& director = engine::Engine::current().director();
    const std::vector<std::string> names = addWalkFrames(walkFrames);
    // In the order of `names`, so that a walk index picks its frame directly.
    std::vector<engine::SpriteFrame*> frames;
    for (const std::string& name : names) {
        frames.push_back(engine::Engine::current().spriteFrameCache().spriteFrameByName(name));
    }
    engine::Animation* walk = engine::Animation::createWithFrameNames(names, frameDelay);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    for (std::size_t i = 0; i < sprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(names.front());
        // Rows of 64: sprite 130 lands in column 2, row 2, at (40, 50).
        sprite->setPosition(static_cast<float>(i % 64) * 20, static_cast<float>(i / 64) * 25);
        scene->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(bobSeconds, {0, bobHeight}),
                                      engine::MoveBy::create(bobSeconds, {0, -bobHeight})})));
    }
    PlainMotions plain(sprites);
    // Thirty unmeasured frames carry the plain loop through 0.5 s, past its first walk wrap.
    for (int i = 0; i < 30; ++i) {
        director.drawFrame();
        plain.update(step, frames);
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, plainTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        director.drawFrame();
        const auto middle = Clock::now();
        plain.update(step, frames);
        // Makes the results count as used, so the compiler cannot drop the loop's writes; done
        // before `end` is read so that those writes fall inside the timed span.
        benchmark::DoNotOptimize(plain.y.data());
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        engineTime += middle - start;
        plainTime += end - middle;
        // Only the engine's share is reported as the benchmark's time; the plain loop shows up in
        // the counters alone.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["plain_us"] =
        std::chrono::duration<double, std::micro>(plainTime).count() / iterations;
    // A ratio of summed times, not a mean of per-frame ratios, so one odd frame weighs little. 900
    // us against 300 us a frame would give 3.
    state.counters["ratio"] = std::chrono::duration<double>(engineTime).count() /
                              std::chrono::duration<double>(plainTime).count();
    engine::Engine::shutdown();
}
// Runs 500, then the powers of two from 512 to 16384, then 32000. `UseManualTime` is what makes
// the library take the time set in the loop.
BENCHMARK(BM_UpdateAgainstPlainLoop)
    ->RangeMultiplier(2)
    ->Range(500, 32000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
