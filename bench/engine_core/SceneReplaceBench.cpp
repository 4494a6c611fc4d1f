// Replacing a crowded scene: N sprites, each walking through a frame animation and bobbing with
// a move sequence, give way to an empty scene. The frame that performs the replacement runs the
// old scene's leaving handlers and clean-up and frees it; its cost should grow with N, not N².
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
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int walkFrames = 8;

engine::Scene* crowdedScene(int sprites, const std::vector<std::string>& names,
                            engine::Animation* walk) {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < sprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(names.front());
        sprite->setPosition(static_cast<float>(i % 64) * 20, static_cast<float>(i / 64) * 25);
        scene->addChild(sprite);
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.8f, {0, 23}), engine::MoveBy::create(0.8f, {0, -23})})));
    }
    return scene;
}

void BM_ReplaceCrowdedScene(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    engine::Engine::start({});
    engine::Director& director = engine::Engine::current().director();
    const std::vector<std::string> names = addWalkFrames(walkFrames);
    engine::Animation* walk = engine::Animation::createWithFrameNames(names, 1.0f / 24);
    walk->retain();
    director.runWithScene(engine::Scene::create());
    director.drawFrame();

    for (auto _ : state) {
        state.PauseTiming();
        director.replaceScene(crowdedScene(sprites, names, walk));
        director.drawFrame();
        director.drawFrame();
        director.replaceScene(engine::Scene::create());
        state.ResumeTiming();
        director.drawFrame();
    }
    state.counters["sprites"] = sprites;
    walk->release();
    engine::Engine::shutdown();
}
BENCHMARK(BM_ReplaceCrowdedScene)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
