/*
 * Keeps one engine and one application object alive between separate host calls, behind a context
 * that is built on demand and can be dropped again. surfaceCreated() launches the application,
 * lets the running scene go on, or rebuilds what the GL context held. Until a launch has set
 * application_, frame, input, lifecycle and query calls do nothing or report nothing. Settings in
 * config_ must be in place before start(), which hands them to the engine once.
 */
#include "entry/LibraryContext.h"

#include "entry/GamesApplication.h"
#include "entry/JsonWriter.h"
#include "entry/SceneDump.h"
#include "host/Settings.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/render/LineDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/render/View.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

// Returns the owning pointer by reference, so that instance() can fill it and shutdown() can empty
// it. Neither takes a lock, so both belong on the one thread that makes the host's calls.
std::unique_ptr<LibraryContext>& currentContext() {
    static std::unique_ptr<LibraryContext> context;
    return context;
}

// Words and numbers are parted by single spaces: finger 3 pressed at (12.5, 0.1) becomes "down 3
// 12.5 0.1".
std::string describe(const engine::WindowEvent& event) {
    using Type = engine::WindowEvent::Type;
    const auto finger = [&event](const char* word) {
        return std::string(word) + ' ' + std::to_string(event.id) + ' ' +
               shortestNumberText(event.position.x) + ' ' + shortestNumberText(event.position.y);
    };
    switch (event.type) {
    case Type::FingerDown:
        return finger("down");
    case Type::FingerMove:
        return finger("move");
    case Type::FingerUp:
        return finger("up");
    case Type::Back:
        return "back";
    case Type::LoseContext:
        return "lose-context";
    case Type::Resize:
        return "resize " + shortestNumberText(event.size.width) + ' ' +
               shortestNumberText(event.size.height);
    case Type::Pause:
        return "pause";
    case Type::Resume:
        return "resume";
    case Type::Quit:
        return "quit";
    }
    // Reached only by a type that none of the cases names; the host is then told to quit.
    return "quit";
}

} // namespace

// Initialises config_ in each new context, so after shutdown() the settings fall back to these
// values.
engine::EngineConfig LibraryContext::hostDefaults() {
    engine::EngineConfig config;
    // Frames come as fast as the host's display paces them; game time follows the clock.
    config.fixedStep = 0;
    return config;
}

LibraryContext& LibraryContext::instance() {
    std::unique_ptr<LibraryContext>& context = currentContext();
    if (!context) {
        // The constructor is private, which std::make_unique could not call.
        context.reset(new LibraryContext());
    }
    return *context;
}

// Resetting the pointer runs the destructor, and does nothing without a context. The selected game
// lives outside the context and has to be cleared separately.
void LibraryContext::shutdown() {
    currentContext().reset();
    Settings::selectedGame = 0;
}

// The application goes first, while the engine still runs; left to member destruction it would
// outlive the engine. The engine may never have started, when the host only changed settings.
LibraryContext::~LibraryContext() {
    application_.reset();
    if (engine::Engine::isRunning()) {
        engine::Engine::shutdown();
    }
}

void LibraryContext::surfaceCreated(int width, int height) {
    // The order matters: the current engine is asked for its view only once it is known to run.
    const bool firstStart =
        !engine::Engine::isRunning() || !engine::Engine::current().director().hasView();
    if (firstStart) {
        start(width, height);
    } else if (keepsRunningScene(width, height)) {
        engine::log("nativeInit: the GL context was kept at %d x %d; the running scene goes on",
                    width, height);
    } else {
        recreateContext(width, height);
    }
}

// Needs a running engine, which surfaceCreated() has checked. A surface turned from 1280 x 720 to
// 720 x 1280 fails the size test and leads to recreateContext(). The null test must stand before
// the look at the children.
bool LibraryContext::keepsRunningScene(int width, int height) const {
    engine::Engine& engine = engine::Engine::current();
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    const engine::Scene* running = engine.director().runningScene();
    // After leaving for other content the scene is empty: the loading screen starts again.
    return engine.sharedView().keepsContext() && engine.sharedView().frameSize() == size &&
           running != nullptr && !running->children().empty();
}

void LibraryContext::start(int width, int height) {
    if (!engine::Engine::isRunning()) {
        engine::Engine::start(config_);
    }
    // Only a headless run without drawEveryFrame_ switches this off; a window gives true whatever
    // the flag says.
    engine::Engine::current().director().setDrawsEveryFrame(drawEveryFrame_ || !config_.headless);
    // The size is set before run(), so the application launches with the view already measured.
    engine::Engine::current().sharedView().setFrameSize(
        {static_cast<float>(width), static_cast<float>(height)});
    if (!application_) {
        application_ = std::make_unique<GamesApplication>();
    }
    application_->run();
}

void LibraryContext::recreateContext(int width, int height) {
    engine::Engine& engine = engine::Engine::current();
    // The new surface may have another size (a turned device, a resized window): the drawing
    // target is made at that size before the pictures are uploaded to it again, and the new
    // loading screen and game measure it.
    engine.sharedView().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    engine::gl::resetLineState();
    engine.sharedView().recreateContext();
    // Uploads need the new context, so this comes after recreateContext().
    engine.textureCache().reloadAllTextures();
    engine.notifications().post("event_come_to_foreground");
    engine.director().restoreDefaultDrawState();
    // The same application object is launched again; only its run() is repeated.
    application_->run();
}

void LibraryContext::touches(engine::TouchPhase phase, const engine::TouchSet& touches) {
    if (!application_) {
        return;
    }
    engine::Engine::current().director().touches(phase, touches);
}

void LibraryContext::renderFrame() {
    if (application_) {
        engine::Engine::current().director().drawFrame();
    }
}

void LibraryContext::backKey() {
    if (application_) {
        engine::Engine::current().director().backKey();
    }
}

void LibraryContext::enteredBackground() {
    if (application_) {
        application_->onEnteredBackground();
    }
}

void LibraryContext::willEnterForeground() {
    if (application_) {
        application_->onWillEnterForeground();
    }
}

bool LibraryContext::saveScreenshot(const std::string& pngPath) {
    if (!application_) {
        return false;
    }
    engine::Engine& engine = engine::Engine::current();
    // In a headless run the last drawn picture may be older than the scene, so it is brought up to
    // date before it is saved.
    engine.director().drawIfBehind();
    return engine.sharedView().renderer().saveScreenshot(pngPath);
}

std::optional<std::string> LibraryContext::dumpScene() {
    if (!application_) {
        return std::nullopt;
    }
    // The leading :: selects the free function; the plain name would find this member instead.
    return ::dumpScene(engine::Engine::current());
}

// Hands over one event per call, so a host empties the queue by calling until it gets nothing.
std::optional<std::string> LibraryContext::pollWindowEvent() {
    if (!application_) {
        return std::nullopt;
    }
    const std::optional<engine::WindowEvent> event =
        engine::Engine::current().sharedView().pollEvent();
    if (!event) {
        return std::nullopt;
    }
    return describe(*event);
}

bool LibraryContext::hasEnded() const {
    // Before a launch the left side is false and the engine, which may not exist yet, is not
    // asked.
    return application_ && engine::Engine::current().director().hasEnded();
}
