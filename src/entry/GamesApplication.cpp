/*
 * Connects the application's life-cycle events to the current engine: the launch prepares the
 * director and starts the first scene, and the background events act on the director first and the
 * music second.
 */
#include "entry/GamesApplication.h"

#include "app/HelloWorld.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Director.h"
#include "screens/EndScreenLayer.h"
#include "screens/ScaleFactors.h"

namespace {
constexpr double kFrameInterval = 1.0 / 60.0;
}

bool GamesApplication::onLaunchFinished() {
    engine::Engine& engine = engine::Engine::current();
    engine::Director& director = engine.director();
    director.setView(&engine.sharedView());
    director.setAllowedAspects(ScaleFactors::kLayoutAspects);
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    // Handed over as a function, not a scene, so that each call makes a new loading screen.
    EndScreenLayer::setLoadingScreenFactory(&HelloWorld::scene);
    // Comes last, so that the view, aspects and frame interval are in place before the first scene
    // is built.
    director.runWithScene(HelloWorld::scene());
    return true;
}

void GamesApplication::onEnteredBackground() {
    engine::Engine& engine = engine::Engine::current();
    engine.director().pause();
    engine::log("GamesApplication::onEnteredBackground");
    engine.audio().pauseBackgroundMusic();
}

void GamesApplication::onWillEnterForeground() {
    engine::Engine& engine = engine::Engine::current();
    engine.director().resume();
    engine::log("GamesApplication::onWillEnterForeground");
    engine.audio().resumeBackgroundMusic();
}
