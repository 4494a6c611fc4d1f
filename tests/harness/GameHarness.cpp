/*
 * Plays the Java host for the game library by calling its JNI entry points straight from the
 * test's thread. start() passes the settings and opens the session; input, frames and scene
 * queries then go through requireStarted(), which aborts without a session. Calls that can change
 * the scene raise libraryCalls_, and input calls drain the autorelease pool because no frame does
 * it for them. The log and the store folder belong to the harness rather than the session, so they
 * outlast shutdown() and restart().
 */
#include "harness/GameHarness.h"

#include "entry/NativeEntryPoints.h"
#include "harness/HostJvm.h"
#include "host/JavaText.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>

namespace {

// The process id keeps parallel test processes apart and the counter keeps harnesses in one
// process apart: the second harness of process 4711 gets games-harness-4711-2.
std::filesystem::path makeStoreFolder() {
    static std::atomic<int> harnesses{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("games-harness-" + std::to_string(::getpid()) + "-" + std::to_string(++harnesses));
    // Process ids are reused, so a folder left by an earlier run may have this name; its progress
    // must not leak into the new store.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// The initialisers rely on the declaration order in the class: storeFolder_ comes before
// storePath_, which is built from it, and log_ before capture_, whose callback appends to it. The
// callback keeps this, so the harness must stay at its address.
GameHarness::GameHarness()
    : storeFolder_(makeStoreFolder()), storePath_(storeFolder_ / "progress.properties"),
      capture_(std::make_unique<engine::LogCapture>(
          [this](const std::string& /*tag*/, const std::string& line) { log_.push_back(line); })) {
    (void)HostJvm::vm();
}

// The library shuts down while the capture is still there, and the folder goes last, once no
// session uses it. The error_code overload keeps a failed deletion from throwing out of the
// destructor.
GameHarness::~GameHarness() {
    shutdown();
    capture_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(storeFolder_, ignored);
}

// The arguments are stored for restart() and loseContext(). The settings are passed again on every
// start and come before nativeInit, which opens the session with them.
void GameHarness::start(int game, int width, int height, std::uint32_t seed) {
    shutdown();
    game_ = game;
    width_ = width;
    height_ = height;
    seed_ = seed;
    HostJvm::configureForTests(storePath_.string(), game);
    ++libraryCalls_;

    JNIEnv* env = HostJvm::env();
    // No Java method returns here to release the local references made below, so the call opens a
    // frame for them.
    LocalFrame frame(env);
    // A VM calls this itself when Java loads a library; here the library is linked in, so it is
    // called by hand on each start. A wrong version fails the test but does not stop the start.
    EXPECT_EQ(JNI_OnLoad(HostJvm::vm(), nullptr), JNI_VERSION_1_4);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetAssetRoot(
        env, nullptr,
        JavaText::newString(env, assetRoot_.empty() ? GAMES_ASSET_DIR : assetRoot_.c_str()));
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetHeadless(env, nullptr, JNI_TRUE);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetDrawEveryFrame(
        env, nullptr, drawEveryFrame_ ? JNI_TRUE : JNI_FALSE);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetRenderer(
        env, nullptr, JavaText::newString(env, engine::nameOf(backend_)));
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetFixedStep(env, nullptr, kFrameStep);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSetSeed(env, nullptr, seed);
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit(env, nullptr, width, height);
    // This must come before the drain, which reaches the pool through engine() and would abort
    // while started_ is false.
    started_ = true;
    drainAutoreleasePool();
}

// Does nothing without a session, so start() and the destructor can call it unconditionally.
void GameHarness::shutdown() {
    if (!started_) {
        return;
    }
    ++libraryCalls_;
    LocalFrame frame(HostJvm::env());
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeShutdown(HostJvm::env(), nullptr);
    started_ = false;
}

// The size is the latest one: after loseContext(800, 1280) the restart is at 800 x 1280.
void GameHarness::restart() {
    start(game_, width_, height_, seed_);
}

void GameHarness::frames(int count) {
    requireStarted("frames");
    JNIEnv* env = HostJvm::env();
    for (int i = 0; i < count; ++i) {
        ++libraryCalls_;
        // One frame per pass, so that local references do not pile up over a long run.
        LocalFrame frame(env);
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeRender(env, nullptr);
    }
}

// seconds(0.5) runs 30 frames; 0.02 s is 1.2 steps and runs one, 0.005 s is 0.3 and runs none.
void GameHarness::seconds(double duration) {
    frames(static_cast<int>(std::lround(duration / kFrameStep)));
}

// The frame between lets the game see the finger held before it lifts. libraryCalls() rises by
// three.
void GameHarness::tap(engine::Vec2 point) {
    touchDown(0, point);
    frames(1);
    touchUp(0, point);
}

// The centre is worked out once, before the touch, so the finger lifts at the same place even if
// the node moves or is freed during the frame.
void GameHarness::tapNode(const engine::Node& node) {
    tap(worldCentre(node));
}

void GameHarness::touchDown(int id, engine::Vec2 point) {
    touch(engine::TouchPhase::Began, id, point);
}

void GameHarness::touchMove(int id, engine::Vec2 point) {
    touch(engine::TouchPhase::Moved, id, point);
}

void GameHarness::touchUp(int id, engine::Vec2 point) {
    touch(engine::TouchPhase::Ended, id, point);
}

void GameHarness::touchCancel(int id, engine::Vec2 point) {
    touch(engine::TouchPhase::Cancelled, id, point);
}

// The entry points take parallel arrays of ids, x and y. Each call sends one finger, so a gesture
// with two fingers is a series of calls with different ids.
void GameHarness::touch(engine::TouchPhase phase, int id, engine::Vec2 point) {
    requireStarted("touch");
    ++libraryCalls_;
    JNIEnv* env = HostJvm::env();
    LocalFrame frame(env);
    jintArray ids = env->NewIntArray(1);
    jfloatArray xs = env->NewFloatArray(1);
    jfloatArray ys = env->NewFloatArray(1);
    const jint idValue = id;
    const engine::Vec2 pixel = toPlatform(point);
    const jfloat x = pixel.x;
    const jfloat y = pixel.y;
    env->SetIntArrayRegion(ids, 0, 1, &idValue);
    env->SetFloatArrayRegion(xs, 0, 1, &x);
    env->SetFloatArrayRegion(ys, 0, 1, &y);
    switch (phase) {
    case engine::TouchPhase::Began:
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesBegin(env, nullptr, ids, xs, ys);
        break;
    case engine::TouchPhase::Moved:
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesMove(env, nullptr, ids, xs, ys);
        break;
    case engine::TouchPhase::Ended:
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesEnd(env, nullptr, ids, xs, ys);
        break;
    case engine::TouchPhase::Cancelled:
        Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeTouchesCancel(env, nullptr, ids, xs, ys);
        break;
    }
    // Objects autoreleased by the touch handlers would otherwise wait for the end of the next
    // frame. An object the test created and does not hold can go here as well.
    drainAutoreleasePool();
}

void GameHarness::back() {
    requireStarted("back");
    ++libraryCalls_;
    LocalFrame frame(HostJvm::env());
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeKeyBack(HostJvm::env(), nullptr);
    drainAutoreleasePool();
}

void GameHarness::pause() {
    requireStarted("pause");
    ++libraryCalls_;
    LocalFrame frame(HostJvm::env());
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnPause(HostJvm::env(), nullptr);
    drainAutoreleasePool();
}

void GameHarness::resume() {
    requireStarted("resume");
    ++libraryCalls_;
    LocalFrame frame(HostJvm::env());
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeOnResume(HostJvm::env(), nullptr);
    drainAutoreleasePool();
}

void GameHarness::loseContext() {
    loseContext(width_, height_);
}

// Calls nativeInit again without a shutdown, so the session and its settings stay. The new size is
// kept for restart() and for the next loss without a size.
void GameHarness::loseContext(int width, int height) {
    requireStarted("loseContext");
    ++libraryCalls_;
    width_ = width;
    height_ = height;
    LocalFrame frame(HostJvm::env());
    Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeInit(HostJvm::env(), nullptr, width, height);
    drainAutoreleasePool();
}

// Raises libraryCalls() by two, once for the replacement and once for the frame.
void GameHarness::runScene(engine::Scene* scene) {
    requireStarted("runScene");
    ++libraryCalls_;
    engine().director().replaceScene(scene);
    frames(1);
}

engine::Scene* GameHarness::runningScene() const {
    requireStarted("runningScene");
    return engine().director().runningScene();
}

engine::Engine& GameHarness::engine() const {
    requireStarted("engine");
    return engine::Engine::current();
}

// The leading :: picks the free function; without it the name would find this member, which takes
// no root node.
std::vector<engine::Node*> GameHarness::findByClass(std::string_view className) const {
    return ::findByClass(runningScene(), className);
}

std::vector<engine::Sprite*> GameHarness::findByFrame(std::string_view frameName) const {
    return ::findByFrame(runningScene(), frameName);
}

std::vector<engine::Sprite*> GameHarness::findByFile(std::string_view fileName) const {
    return ::findByFile(runningScene(), fileName);
}

std::vector<engine::Label*> GameHarness::findByText(std::string_view text) const {
    return ::findByText(runningScene(), text);
}

std::string GameHarness::dumpScene() const {
    requireStarted("dumpScene");
    JNIEnv* env = HostJvm::env();
    LocalFrame frame(env);
    auto* dump = Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeDumpScene(env, nullptr);
    // The text is copied out while the frame still holds the Java string; if there is none, the
    // dump is empty.
    return JavaText::toUtf8(env, dump).value_or(std::string());
}

bool GameHarness::saveScreenshot(const std::string& pngPath) const {
    requireStarted("saveScreenshot");
    JNIEnv* env = HostJvm::env();
    LocalFrame frame(env);
    return Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeSaveScreenshot(
               env, nullptr, JavaText::newString(env, pngPath.c_str())) == JNI_TRUE;
}

bool GameHarness::hasEnded() const {
    requireStarted("hasEnded");
    return Java_org_tvk_lorin_kestle_sw_GamesRenderer_nativeHasEnded(HostJvm::env(), nullptr) ==
           JNI_TRUE;
}

// Needs a running session, so take the journal before shutdown(); the log can still be read after
// it.
std::vector<engine::AudioEngine::JournalEntry> GameHarness::takeAudioJournal() const {
    return engine().audio().takeJournal();
}

std::vector<std::string> GameHarness::takeLog() {
    return std::exchange(log_, {});
}

// Leaves the lines in place, unlike takeLog(). An empty prefix counts them all.
std::size_t GameHarness::countLogLines(std::string_view prefix) const {
    std::size_t count = 0;
    for (const std::string& line : log_) {
        if (line.starts_with(prefix)) {
            ++count;
        }
    }
    return count;
}

// The host lives in the process's VM, so this and the store queries below also work after
// shutdown().
std::vector<std::string> GameHarness::takeHostCalls() const {
    return HostJvm::takeCallLog();
}

std::string GameHarness::hostStoreJson() const {
    return HostJvm::storeAsJson();
}

std::optional<int> GameHarness::storedInt(std::string_view key) const {
    // The store is one flat JSON object of whole numbers: {"Dots_level": 2, "Ice_level": 3}.
    const std::string json = hostStoreJson();
    // The quotes keep a key such as "level" from matching inside "Dots_level".
    const std::string quotedKey = "\"" + std::string(key) + "\"";
    std::size_t at = json.find(quotedKey);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // In {"Dots_level": 2} the quoted key starts at 1 and is 12 long, so the search goes from 13
    // over the colon and the space to the 2 at 15. from_chars then stops at the brace.
    at = json.find_first_not_of(" :", at + quotedKey.size());
    int value = 0;
    const char* end = json.data() + json.size();
    // The npos test comes first, as no pointer may be formed from it. A value that is no number or
    // does not fit an int counts as absent, which differs from a stored 0.
    if (at == std::string::npos ||
        std::from_chars(json.data() + at, end, value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

bool GameHarness::takeComeBackRequest() const {
    return HostJvm::takeComeBackRequest();
}

void GameHarness::selectGameOnHost(int game) const {
    HostJvm::setGameId(game);
}

// Ends the whole test process, since callers return references and values that do not exist
// without a session. The name printed is that of the inner call: tap() too early reports "touch",
// findByText() reports "runningScene".
void GameHarness::requireStarted(const char* call) const {
    if (!started_) {
        std::fprintf(stderr, "GameHarness::%s needs a started library: call start() first\n", call);
        std::abort();
    }
}

void GameHarness::drainAutoreleasePool() const {
    engine().autoreleasePool().drain();
}

engine::Vec2 GameHarness::toPlatform(engine::Vec2 point) const {
    return engine().director().drawingArea().toPlatform(point);
}
