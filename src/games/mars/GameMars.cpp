// The Mars game's flow: its values for the shared skeleton, its backdrops and containers, the
// screens' order, the level choice and leaving a level or the scene.
#include "games/mars/GameMars.h"

#include "games/mars/MarsTables.h"
#include "games/mars/MarsWorlds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"
#include "screens/GameLevelLayer.h"
#include "screens/StartGameLayer.h"

namespace {

constexpr int kScreenZOrder = 1000;
constexpr const char* kIntroSpeech = "mars/sounds/Marsian_intro_speak.ogg";

GameDescription marsDescription() {
    GameDescription description;
    description.className = "GameMars";
    description.logsSetUpSteps = false;
    description.gameName = "Mars";
    description.gameIndex = 0;
    description.levelCount = mars::LEVEL_COUNT;
    description.preloadedEffects = {
        "mars/sounds/Tap_Wrong.mp3",
        "mars/sounds/Tap_Correct.mp3",
        "mars/sounds/Alien.mp3",
        "mars/sounds/Spaceship_Take_Off.mp3",
        "mars/sounds/Marsian_miss_alien.mp3",
        "mars/sounds/Pink_alien.mp3",
        "mars/sounds/Marsian_Game_end_time_out.mp3",
        "mars/sounds/Background_Music_Loop.mp3",
    };
    description.atlases = {mars::COMMON_ATLAS};
    description.introSpeech = kIntroSpeech;
    description.levelSelectionMusic = "mars/sounds/marsian_chose_level_loop.mp3";
    description.playMusic = "mars/sounds/Background_Music_Loop.mp3";
    description.introContentPicture = "mars/startGame_content_mars-ipad.png";
    description.levelBanner = "mars/level_banner_mars-ipad.png";
    description.unlockedLevelPattern = "mars/game_levels/mars_level%d_%d_normal-ipad.png";
    description.lockedLevelPattern = "mars/game_levels/mars_level%d_%d_selected-ipad.png";
    description.levelPatternLeadingNumber = 1;
    description.heroScale = HeroScale::Max;
    // Martians come up under the corner where the button would be.
    description.showsCornerBackButton = false;
    return description;
}

// A full-window picture of the backdrop, its bottom-left corner at the window's.
engine::Sprite* fullWindowBackdrop(const ScaleFactors& factors) {
    auto* backdrop = engine::Sprite::create(mars::BACKDROP_PICTURE);
    backdrop->setScaleX(factors.scaleX);
    backdrop->setScaleY(factors.scaleY);
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(0, 0);
    return backdrop;
}

} // namespace

template class GameLayerOf<GameMars>;

GameMars::GameMars() : GameLayerOf(marsDescription()) {}

bool GameMars::init() {
    if (!GameLayer::init()) {
        return false;
    }
    audio().preloadEffect(kIntroSpeech);
    return true;
}

void GameMars::buildScenery() {
    // Behind every world for the life of the scene.
    addChild(fullWindowBackdrop(*this), -2);
    // Added after playLayer at the same z-order, so the counters are drawn over the landscape.
    overlayLayer = engine::Layer::create();
    addChild(overlayLayer, -1);
    world = 1;
    addItemsCommon();
}

void GameMars::initScreens() {
    levelsBackdrop = fullWindowBackdrop(*this);
    addChild(levelsBackdrop, -1);
    GameLayer::initScreens();
    // Above the touch ring, which lies above the level.
    reorderChild(introScreen, kScreenZOrder);
    reorderChild(levelsScreen, kScreenZOrder);
}

void GameMars::playIntro() {
    GameLayer::playIntro();
    longEffect = 0;
}

void GameMars::onStartGameSelected() {
    audio().stopEffect(longEffect);
    GameLayer::onStartGameSelected();
}

void GameMars::showGameLevels() {
    GameLayer::showGameLevels();
    if (levelsBackdrop) {
        levelsBackdrop->setVisible(true);
    }
}

void GameMars::onLevelSelect(int chosenLevel) {
    levelsBackdrop->setVisible(false);
    GameLayer::onLevelSelect(chosenLevel);
    counterBack->setVisible(true);
    timeCounter->setVisible(true);
    // The ring stays at its resting place until the first touch animation ends.
    touchRing->setVisible(true);
    counterLabel->setVisible(true);
}

void GameMars::buildLevel() {
    // Whatever the last level left pending cannot end this one.
    cancelPendingLevelEnd();
    initLevels();
    audio().stopEffect(longEffect);
    startSceneryAnimations();
    reset();
    schedule(TICK_TIMER, [this](float dt) { tick(dt); });
}

void GameMars::levelPassed() {
    gameOver = true;
    unschedule(TICK_TIMER);
    GameLayer::levelPassed();
}

void GameMars::levelFailed() {
    gameOver = true;
    GameLayer::levelFailed();
}

void GameMars::cancelPendingLevelEnd() {
    unschedule(TICK_TIMER);
    unschedule(LEVEL_FAILED_TIMER);
    helmetFlying = false;
    if (helmet) {
        // A helmet still playing its jump would set off its flight again.
        helmet->stopAllActions();
        helmet->setVisible(false);
    }
    if (ship) {
        ship->stopAllActions();
    }
    if (hero) {
        hero->stopAllActions();
    }
    // The take-off sound waiting on the layer.
    stopAllActions();
}

void GameMars::forgetLevelNodes() {
    // The level must not go on ticking over children that are about to go.
    unscheduleAllTimers();
    stopAllActions();
    items.reset();
    cycles.reset();
    overlayLayer = nullptr;
    levelsBackdrop = nullptr;
    counterBack = nullptr;
    timeCounter = nullptr;
    touchRing = nullptr;
    helmet = nullptr;
    counterLabel = nullptr;
    hero = nullptr;
    ship = nullptr;
    stars = nullptr;
    planet1 = nullptr;
    planet2 = nullptr;
    loadedWorld = 0;
}
