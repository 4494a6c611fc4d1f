/*
 * Runs the loading screen in steps set by the scene's life cycle. onEnter() fetches the game
 * number and starts the spinner; onEnterTransitionFinished() uses that number to replace the
 * scene, so it relies on onEnter() having run. The spinner turns through a timer that captures
 * this layer, and onExitTransitionStarted() removes it.
 */
#include "app/HelloWorld.h"

#include "games/GameCatalogue.h"
#include "host/RunJava.h"
#include "host/Settings.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/ScaleFactors.h"

namespace {

constexpr float kTickInterval = 0.1f;
// At one tick per 0.1 s this is 80 degrees a second, a full turn in 4.5 s.
constexpr float kDegreesPerTick = 8;
constexpr float kCrossFadeSeconds = 0.5f;

} // namespace

engine::Scene* HelloWorld::scene() {
    engine::log("HelloWorld::scene");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(HelloWorld::create());
    return scene;
}

HelloWorld* HelloWorld::create() {
    auto* layer = new HelloWorld();
    return engine::finishCreate(layer, layer->init());
}

bool HelloWorld::init() {
    engine::log("HelloWorld::init");
    if (!Layer::init()) {
        return false;
    }
    setKeysEnabled(true);
    return true;
}

void HelloWorld::onEnter() {
    Layer::onEnter();
    gameNumber = RunJava::getSelectedGameJNI();
    engine::log("selected game: %d", gameNumber);
    Settings::selectedGame = gameNumber;
    addLoadingAnimation();
}

void HelloWorld::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    runSelectedGame(gameNumber);
}

void HelloWorld::onExitTransitionStarted() {
    engine::log("HelloWorld::onExitTransitionStarted");
    unscheduleAllTimers();
    Layer::onExitTransitionStarted();
}

// The empty override keeps any handling in the base class from running.
void HelloWorld::onBackKey() {}

void HelloWorld::addLoadingAnimation() {
    const engine::Size window = engine::Engine::current().director().winSize();
    const ScaleFactors factors = ScaleFactors::forWindow(window);

    engine::Sprite* background = engine::Sprite::create("games_common/games_background.jpg");
    // Each axis has its own factor, so the backdrop's proportions may change; the spinner below
    // takes one factor for both and keeps its shape.
    background->setScaleX(factors.scaleX);
    background->setScaleY(factors.scaleY);
    background->setAnchorPoint({0, 0});
    addChild(background, -1);

    spinner = engine::Sprite::create("loading.png");
    spinner->setScale(factors.scaleMin);
    spinner->setAnchorPoint({0.5f, 0.5f});
    spinner->setPosition(window.width / 2, window.height / 2);
    addChild(spinner, 0);

    // The spinner and its angle are set before the timer is scheduled, as tick() uses both without
    // a check.
    spinAngle = 0;
    schedule(
        "tick", [this](float dt) { tick(dt); }, kTickInterval);
    engine::log("HelloWorld start tick");
}

void HelloWorld::tick(float dt) {
    // A fixed step whatever dt is: a late tick slows the turning instead of making it jump.
    spinAngle += kDegreesPerTick;
    engine::log("HelloWorld tick:%f", static_cast<double>(dt));
    spinner->setRotation(spinAngle);
}

void HelloWorld::runSelectedGame(int number) {
    engine::log("HelloWorld::runSelectedGame");
    // The local name hides HelloWorld::scene(), so scene() below calls the factory found for the
    // number. The game's scene is built only then, after the lookup has succeeded.
    if (auto* scene = games::sceneFactory(number)) {
        engine::Engine::current().director().replaceScene(
            engine::CrossFade::create(kCrossFadeSeconds, scene()));
    }
}
