#include "platform/engine/Engine.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Current.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Random.h"
#include "platform/render/View.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/FontCache.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The one engine of the process; the entry points and the tests start and shut it down.
Engine* runningEngine = nullptr;
} // namespace

template <class... Services> void Engine::forgetServices() {
    (Current<Services>::install(nullptr), ...);
}

template <class Service>
std::unique_ptr<Service> Engine::installed(std::unique_ptr<Service> service) {
    Current<Service>::install(service.get());
    return service;
}

Engine& Engine::start(const EngineConfig& config) {
    if (runningEngine != nullptr) {
        std::fprintf(stderr, "Engine::start: an engine is running already; call "
                             "Engine::shutdown before starting another\n");
        std::abort();
    }
    auto* engine = new Engine(config);
    return *engine;
}

void Engine::shutdown() {
    // The engine and its services stay current while it is destroyed: freed nodes still reach
    // its managers.
    delete runningEngine;
    runningEngine = nullptr;
    forgetServices<AssetRoot, Random, NotificationCenter, AutoreleasePool, View, AudioEngine,
                   FontCache, TextureCache, SpriteFrameCache, ActionManager, Scheduler, Director>();
}

bool Engine::isRunning() {
    return runningEngine != nullptr;
}

Engine& Engine::current() {
    if (runningEngine == nullptr) {
        std::fprintf(stderr, "Engine::current: no engine is running; call Engine::start "
                             "first\n");
        std::abort();
    }
    return *runningEngine;
}

Engine::Engine(const EngineConfig& config) : config_(config) {
    // Current from the start, so that the members' constructors may already reach the engine.
    runningEngine = this;
    assets_ = installed(std::make_unique<AssetRoot>(config.assetRoot));
    random_ = installed(std::make_unique<Random>(config.seed));
    notifications_ = installed(std::make_unique<NotificationCenter>());
    pool_ = installed(std::make_unique<AutoreleasePool>());
    view_ = installed(View::create(config.headless, config.backend));
    audio_ = installed(std::make_unique<AudioEngine>(config.audioOutput));
    fonts_ = installed(std::make_unique<FontCache>());
    textures_ = installed(std::make_unique<TextureCache>());
    frames_ = installed(std::make_unique<SpriteFrameCache>());
    actions_ = installed(std::make_unique<ActionManager>());
    scheduler_ = installed(std::make_unique<Scheduler>());
    director_ = installed(std::make_unique<Director>(config.fixedStep));
    audio_->setFrameClock([director = director_.get()] { return director->frameCount(); });
}

Engine::~Engine() {
    // Scenes go without their handlers; then everything the pool, the timers and the actions
    // still hold, while every manager is alive for the destructors that run meanwhile. The
    // members then go in reverse order of declaration.
    director_->setView(nullptr);
    pool_->drain();
    scheduler_->clear();
    actions_->clear();
    while (pool_->size() > 0) {
        pool_->drain();
    }
}

std::string Engine::assetPath(const std::string& relative) const {
    return assets_->resolve(relative);
}

} // namespace engine
