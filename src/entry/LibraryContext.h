#pragma once

#include "platform/engine/Engine.h"
#include "platform/scene/Touch.h"

#include <memory>
#include <optional>
#include <string>

class GamesApplication;

// All state of the library between the host's calls: the engine settings the host chose and
// the application object. The entry points create it on their first call; shutdown() ends the
// engine and forgets it, so that the next call starts the library afresh in the same process.
class LibraryContext {
  public:
    // The context, created on first use.
    [[nodiscard]] static LibraryContext& instance();
    // Ends the engine (the running scene is dropped without its handlers) and forgets the
    // context and Settings::selectedGame.
    static void shutdown();

    LibraryContext(const LibraryContext&) = delete;
    LibraryContext& operator=(const LibraryContext&) = delete;
    ~LibraryContext();

    // Settings for the engine, taken when the first surface is created. A host that sets none
    // gets the real clock, as a device needs; tests and headless runs ask for a fixed step.
    [[nodiscard]] engine::EngineConfig& engineConfig() { return config_; }
    // A window draws every frame. A headless run draws only when a screenshot asks for the
    // picture (the scene, timers, input and audio run as before), unless this asks for every
    // frame, as for timing the renderer. Taken when the engine starts.
    void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }

    // The host's GL surface was created with this size. The first time the engine starts with
    // a view of that size and the application launches. After that, when the host kept its GL
    // context (the same one is current, at the same size) and a scene runs, that scene goes on
    // as it was: the host came back from a pause with nothing lost. Otherwise the GL context
    // was re-created, at this size (which may differ from the last): the view takes the size,
    // drawing state and textures are reloaded, "event_come_to_foreground" is posted and the
    // application launches again with a new loading screen, measured at the new size.
    void surfaceCreated(int width, int height);

    // Touches in window pixels, origin top-left.
    void touches(engine::TouchPhase phase, const engine::TouchSet& touches);
    void renderFrame();
    void backKey();
    void enteredBackground();
    void willEnterForeground();

    // The current picture as a PNG file (drawn first when frames have run without drawing);
    // false without a frame or when writing failed.
    bool saveScreenshot(const std::string& pngPath);
    // The scene dump (see SceneDump.h), or nothing before the engine runs.
    [[nodiscard]] std::optional<std::string> dumpScene();
    // The next window event in the host's words ("down ID X Y", "move ID X Y", "up ID X Y",
    // "back", "lose-context", "pause", "resume", "resize W H", "quit"; positions and sizes in
    // window pixels, origin top-left), or nothing.
    [[nodiscard]] std::optional<std::string> pollWindowEvent();
    [[nodiscard]] bool hasEnded() const;

  private:
    LibraryContext() = default;
    [[nodiscard]] static engine::EngineConfig hostDefaults();
    void start(int width, int height);
    void recreateContext(int width, int height);
    [[nodiscard]] bool keepsRunningScene(int width, int height) const;

    engine::EngineConfig config_ = hostDefaults();
    bool drawEveryFrame_ = false;
    std::unique_ptr<GamesApplication> application_;
};
