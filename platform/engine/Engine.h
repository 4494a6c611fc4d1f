#pragma once

#include "platform/render/Backend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AssetRoot;
class AutoreleasePool;
class Director;
class Scheduler;
class ActionManager;
class TextureCache;
class SpriteFrameCache;
class FontCache;
class AudioEngine;
class NotificationCenter;
class Random;
class View;

// How an engine instance runs. Tests and headless runs use a fixed step so that every run
// is reproducible.
struct EngineConfig {
    // Folder that relative asset paths ("loading.png", "dot2dot/dotsgfx.plist") resolve in.
    std::string assetRoot = ".";
    // Draw into an offscreen target instead of a window.
    bool headless = true;
    // The renderer asked for by name: GLES wherever a context can be had (the host's current
    // one first), else SDL's software renderer; or the software renderer alone. None (the
    // default) takes GLES unless the GL driver is a software rasterizer (View::create).
    std::optional<Backend> backend;
    // Seconds per frame; 0 uses the real clock.
    double fixedStep = 1.0 / 60.0;
    std::uint32_t seed = 1;
    // Open an audio device through SDL_mixer; when it cannot open, audio stays silent.
    bool audioOutput = false;
};

// All state of one running engine: director, timers, actions, caches, audio, notifications,
// random source and the shared view. There is at most one at a time; the entry points create
// it and tests create one per test, so the library can be started again in one process. The
// engine sits above the parts it owns: it installs each of them as the current one of its kind
// (base/Current.h), which is how the lower folders reach one another's services.
class Engine {
  public:
    // Creates the current engine; fails with a message if one exists already.
    static Engine& start(const EngineConfig& config);
    // Destroys the current engine (the running scene is dropped without its handlers).
    static void shutdown();
    [[nodiscard]] static bool isRunning();
    // The current engine; aborts with a message naming Engine::start when there is none.
    [[nodiscard]] static Engine& current();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] const EngineConfig& config() const { return config_; }
    // Resolves an asset path against the asset root (absolute paths are kept).
    [[nodiscard]] std::string assetPath(const std::string& relative) const;

    [[nodiscard]] AutoreleasePool& autoreleasePool() { return *pool_; }
    [[nodiscard]] Director& director() { return *director_; }
    [[nodiscard]] Scheduler& scheduler() { return *scheduler_; }
    [[nodiscard]] ActionManager& actionManager() { return *actions_; }
    [[nodiscard]] TextureCache& textureCache() { return *textures_; }
    [[nodiscard]] SpriteFrameCache& spriteFrameCache() { return *frames_; }
    [[nodiscard]] FontCache& fontCache() { return *fonts_; }
    [[nodiscard]] AudioEngine& audio() { return *audio_; }
    [[nodiscard]] NotificationCenter& notifications() { return *notifications_; }
    [[nodiscard]] Random& random() { return *random_; }
    // The shared GL view: a window, or an offscreen surface when headless.
    [[nodiscard]] View& sharedView() { return *view_; }

  private:
    explicit Engine(const EngineConfig& config);
    // Makes `service` the current one of its kind and hands it back to be kept.
    template <class Service>
    static std::unique_ptr<Service> installed(std::unique_ptr<Service> service);
    // Leaves no service of these kinds current.
    template <class... Services> static void forgetServices();

    EngineConfig config_;
    // Declared in teardown order (last destroyed first): the pool and the director go before
    // the caches their objects point into.
    std::unique_ptr<AssetRoot> assets_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<View> view_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> frames_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<AutoreleasePool> pool_;
    std::unique_ptr<Director> director_;
};

} // namespace engine
