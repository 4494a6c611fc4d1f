// One frame of updates of a crowded scene: 2,000 sprites, each walking through a 12-frame
// animation forever and bobbing with an eased move sequence, every other one also fading in
// and out, and every fifth one running a one-shot sequence with a call-back that starts it
// again. No view is attached, so the frame is the update steps and the drain alone.
#include "WalkFrames.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/Director.h"
#include "platform/scene/InstantActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int spriteCount = 2000;
constexpr int walkFrames = 12;

// Moves the sprite along a short path and calls itself again at the end, as game actors do.
void patrol(engine::Sprite* sprite) {
    sprite->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.7f, {12, 0}), engine::DelayTime::create(0.1f),
         engine::MoveBy::create(0.7f, {-12, 0}),
         engine::CallFunc::create([sprite] { patrol(sprite); })}));
}

void BM_EngineUpdateFrame(benchmark::State& state) {
    engine::Engine::start({});
    engine::Director& director = engine::Engine::current().director();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    const std::vector<std::string> names = addWalkFrames(walkFrames);
    engine::Animation* walk = engine::Animation::createWithFrameNames(names, 1.0f / 24);

    for (int i = 0; i < spriteCount; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(names.front());
        sprite->setPosition(static_cast<float>(i % 64) * 20, static_cast<float>(i / 64) * 25);
        scene->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
        const float rise = 0.8f + static_cast<float>(i % 7) * 0.1f;
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::EaseInOut::create(engine::MoveBy::create(rise, {0, 23}), 2),
             engine::EaseInOut::create(engine::MoveBy::create(rise, {0, -23}), 2)})));
        if (i % 2 == 0) {
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::FadeTo::create(1, 0), engine::FadeTo::create(1, 255)})));
        }
        if (i % 5 == 0) {
            patrol(sprite);
        }
    }
    // Past the start, so every kind of action is under way.
    for (int i = 0; i < 90; ++i) {
        director.drawFrame();
    }

    for (auto _ : state) {
        director.drawFrame();
    }
    state.counters["sprites"] = spriteCount;
    engine::Engine::shutdown();
}
BENCHMARK(BM_EngineUpdateFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
