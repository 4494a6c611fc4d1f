#pragma once

#include "harness/NodeQueries.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/render/Backend.h"
#include "platform/scene/Touch.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

// Runs the real game library in the test process, as the Java host would: the host activity
// lives in the process's Java VM (see HostJvm) and the library's entry points are called
// directly. Headless, with a fixed step of 1/60 s and the generated asset tree, so every run
// is reproducible for its seed.
//
// Positions are window coordinates with the origin bottom-left, y up - what the scene graph
// uses; the harness turns them into the host's top-left pixels. Each harness keeps its own
// progress store for its whole life, so shutdown() and start() again is a restart of the
// application with the player's progress kept. The autorelease pool drains at the end of
// every frame and after every input call.
//
//     GameHarness game;
//     game.start(2);
//     game.seconds(1);
//     game.tapNode(*game.findByFile("buttons/play_normal.png").at(0));
class GameHarness {
  public:
    static constexpr double kFrameStep = 1.0 / 60.0;

    // Captures the log from now on; creates the process's Java VM if this is the first one.
    GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    // Shuts the library down and deletes the progress store.
    ~GameHarness();

    // --- life of the library --------------------------------------------------------------
    // Configures the host to name `game` (with this harness's store; the call log starts
    // empty) and starts the library with a window of width x height: JNI_OnLoad, the engine
    // settings, then the surface-created entry, which runs the loading screen. Runs no frame.
    // A running library is shut down first.
    void start(int game, int width = 1280, int height = 800, std::uint32_t seed = 1);
    // What draws from the next start on (the launcher's --renderer): GLES by default, or the
    // software renderer.
    void useBackend(engine::Backend backend) { backend_ = backend; }
    // Ends the library cleanly (nativeShutdown); the store is kept.
    void shutdown();
    // Whether every frame draws (the default, so that tests can read pixels) or, as in a
    // headless session, only a screenshot does. Taken at the next start().
    void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
    // shutdown() and start() with the same game, size and seed.
    void restart();
    // The asset tree the next start() uses (the generated one when empty).
    void useAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
    [[nodiscard]] bool isStarted() const { return started_; }
    // How many calls into the library this harness has made: starts, shutdowns, frames, input
    // and context losses. Scenes are replaced and nodes freed only inside one of them (or inside
    // a call a test makes into a game object itself), so what a search of the scene found at
    // one count is still there at the same count.
    [[nodiscard]] std::uint64_t libraryCalls() const { return libraryCalls_; }

    // --- time -----------------------------------------------------------------------------
    void frames(int count);
    // As many frames as `duration` seconds hold (rounded to the nearest frame).
    void seconds(double duration);

    // --- input ----------------------------------------------------------------------------
    // Points are in the scenes' coordinates: the window's, origin bottom-left, less the bars
    // round the drawing area when the window's shape has them (a point outside the area is
    // on a bar).
    // Finger 0 down, one frame, finger 0 up at the same place (no frame after).
    void tap(engine::Vec2 point);
    void tap(float x, float y) { tap({x, y}); }
    // Taps the centre of the node's box in the window.
    void tapNode(const engine::Node& node);
    void touchDown(int id, engine::Vec2 point);
    void touchMove(int id, engine::Vec2 point);
    void touchUp(int id, engine::Vec2 point);
    void touchCancel(int id, engine::Vec2 point);
    // The device back key.
    void back();
    // The application goes to the background / comes back.
    void pause();
    void resume();
    // The GL context is lost and re-created: the surface-created entry is called again, with
    // the same size or with a new one (a turned device), which touches then use as well.
    void loseContext();
    void loseContext(int width, int height);

    // --- the scene ------------------------------------------------------------------------
    // Replaces whatever runs by `scene` (without a transition) and runs one frame, so that
    // the scene runs on return. For screens tested outside a game.
    void runScene(engine::Scene* scene);
    [[nodiscard]] engine::Scene* runningScene() const;
    [[nodiscard]] engine::Engine& engine() const;
    [[nodiscard]] std::vector<engine::Node*> findByClass(std::string_view className) const;
    [[nodiscard]] std::vector<engine::Sprite*> findByFrame(std::string_view frameName) const;
    [[nodiscard]] std::vector<engine::Sprite*> findByFile(std::string_view fileName) const;
    [[nodiscard]] std::vector<engine::Label*> findByText(std::string_view text) const;
    // The scene dump as the host receives it (this takes the audio journal).
    [[nodiscard]] std::string dumpScene() const;
    bool saveScreenshot(const std::string& pngPath) const;
    // Whether the library ended the application.
    [[nodiscard]] bool hasEnded() const;

    // --- what came out ----------------------------------------------------------------------
    // The audio calls since the last take.
    [[nodiscard]] std::vector<engine::AudioEngine::JournalEntry> takeAudioJournal() const;
    // Every log line (without its tag) since the harness was made or the log was taken.
    [[nodiscard]] const std::vector<std::string>& logLines() const { return log_; }
    [[nodiscard]] std::vector<std::string> takeLog();
    // How many log lines start with `prefix`.
    [[nodiscard]] std::size_t countLogLines(std::string_view prefix) const;

    // --- the host ---------------------------------------------------------------------------
    // The bridge calls the host received since the last take ("setInt Dots_level 2").
    [[nodiscard]] std::vector<std::string> takeHostCalls() const;
    // The host's stored progress as JSON ({"Dots_level": 2}).
    [[nodiscard]] std::string hostStoreJson() const;
    // The value the host stores under `key`, if any (read without a bridge call).
    [[nodiscard]] std::optional<int> storedInt(std::string_view key) const;
    // True once after the library asked the host to leave (goBack, goToOtherActivity).
    [[nodiscard]] bool takeComeBackRequest() const;
    // Makes the host name `game` to the next loading screen (recorded as "setGameId").
    void selectGameOnHost(int game) const;
    [[nodiscard]] const std::filesystem::path& storePath() const { return storePath_; }

  private:
    void requireStarted(const char* call) const;
    void drainAutoreleasePool() const;
    // A point of the scenes' coordinates in the window's top-left pixels.
    [[nodiscard]] engine::Vec2 toPlatform(engine::Vec2 point) const;

    void touch(engine::TouchPhase phase, int id, engine::Vec2 point);

    std::filesystem::path assetRoot_;
    std::filesystem::path storeFolder_;
    std::filesystem::path storePath_;
    std::vector<std::string> log_;
    std::unique_ptr<engine::LogCapture> capture_;
    bool started_ = false;
    std::uint64_t libraryCalls_ = 0;
    int game_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t seed_ = 1;
    bool drawEveryFrame_ = true;
    engine::Backend backend_ = engine::Backend::Gles;
};
