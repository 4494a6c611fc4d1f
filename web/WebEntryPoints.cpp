// The web host's entry points: what the page's JavaScript (host-page.js) calls, in the part
// the Java host's native methods play on a device. Everything runs on the page's one thread,
// from its frame loop and its event handlers. No C++ exception leaves: each body runs through
// guardEntry.

#include "PageContext.h"
#include "entry/EntryGuard.h"
#include "entry/LibraryContext.h"
#include "platform/base/Log.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <string>

namespace {

PageContext& pageContext() {
    static PageContext context;
    return context;
}

void deliverTouch(engine::TouchPhase phase, int id, float x, float y) {
    LibraryContext::instance().touches(phase, {{id, {x, y}}});
}

} // namespace

extern "C" {

// Starts the library on the page's canvas of `width` x `height` device pixels, with the asset
// tree under `assetRoot`. `fixedStep` 0 follows the clock; tests give 1/60 s and a seed, so
// that a run is the same as a headless desktop run with that seed. The console shows only
// warnings unless `verbose`, as the desktop launcher does. False when no WebGL context can be
// had.
EMSCRIPTEN_KEEPALIVE bool gamesStart(int width, int height, const char* assetRoot, double fixedStep,
                                     unsigned seed, bool verbose) {
    return guardEntry("gamesStart", false, [&] {
        engine::setEchoWarningsOnly(!verbose);
        engine::EngineConfig& config = LibraryContext::instance().engineConfig();
        config.assetRoot = assetRoot;
        config.headless = false;
        config.audioOutput = true;
        config.fixedStep = fixedStep;
        config.seed = seed;
        if (!pageContext().create()) {
            return false;
        }
        LibraryContext::instance().surfaceCreated(width, height);
        return true;
    });
}

// The canvas took a new size (the window was resized or turned): the library's context
// re-creation at that size, as the desktop window does.
EMSCRIPTEN_KEEPALIVE void gamesResize(int width, int height) {
    guardEntry("gamesResize", [&] { LibraryContext::instance().surfaceCreated(width, height); });
}

// The browser restored the WebGL context it had lost: a new context, and the library's
// context re-creation in it.
EMSCRIPTEN_KEEPALIVE void gamesContextRestored(int width, int height) {
    guardEntry("gamesContextRestored", [&] {
        if (pageContext().recreate()) {
            LibraryContext::instance().surfaceCreated(width, height);
        }
    });
}

// Runs and draws one frame; true once the application has ended.
EMSCRIPTEN_KEEPALIVE bool gamesFrame() {
    return guardEntry("gamesFrame", false, [&] {
        LibraryContext::instance().renderFrame();
        return LibraryContext::instance().hasEnded();
    });
}

// One finger, in canvas pixels with the origin top-left.
EMSCRIPTEN_KEEPALIVE void gamesTouchBegan(int id, float x, float y) {
    guardEntry("gamesTouchBegan", [&] { deliverTouch(engine::TouchPhase::Began, id, x, y); });
}
EMSCRIPTEN_KEEPALIVE void gamesTouchMoved(int id, float x, float y) {
    guardEntry("gamesTouchMoved", [&] { deliverTouch(engine::TouchPhase::Moved, id, x, y); });
}
EMSCRIPTEN_KEEPALIVE void gamesTouchEnded(int id, float x, float y) {
    guardEntry("gamesTouchEnded", [&] { deliverTouch(engine::TouchPhase::Ended, id, x, y); });
}
EMSCRIPTEN_KEEPALIVE void gamesTouchCancelled(int id, float x, float y) {
    guardEntry("gamesTouchCancelled",
               [&] { deliverTouch(engine::TouchPhase::Cancelled, id, x, y); });
}

// The device back key: Escape or the browser's back button.
EMSCRIPTEN_KEEPALIVE void gamesBack() {
    guardEntry("gamesBack", [&] { LibraryContext::instance().backKey(); });
}

// The page was hidden / shown again.
EMSCRIPTEN_KEEPALIVE void gamesPause() {
    guardEntry("gamesPause", [&] { LibraryContext::instance().enteredBackground(); });
}
EMSCRIPTEN_KEEPALIVE void gamesResume() {
    guardEntry("gamesResume", [&] { LibraryContext::instance().willEnterForeground(); });
}

// Test interface: the scene dump (see SceneDump.h) as JSON, empty before the library runs;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gamesDumpScene() {
    static std::string dump;
    dump = guardEntry("gamesDumpScene", std::optional<std::string>(), [&] {
               return LibraryContext::instance().dumpScene();
           }).value_or("");
    return dump.c_str();
}

// Test interface: the current picture as a PNG file in the page's file system.
EMSCRIPTEN_KEEPALIVE bool gamesSaveScreenshot(const char* pngPath) {
    return guardEntry("gamesSaveScreenshot", false,
                      [&] { return LibraryContext::instance().saveScreenshot(pngPath); });
}

} // extern "C"

// The page starts the library (gamesStart) once the first assets are in place; the runtime
// stays after main returns.
int main() {
    return 0;
}
