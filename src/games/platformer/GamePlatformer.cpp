// The platformer on the shared skeleton: its values and where it departs from the skeleton.
#include "games/platformer/GamePlatformer.h"

#include "games/platformer/PlatLevels.h"
#include "games/platformer/PlatStep.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "games/platformer/actors/PlatMonster.h"
#include "games/platformer/actors/PlatState.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

namespace {

constexpr const char* INTRO_SPEECH = "platformers/sounds/speak_platformgame_dk.ogg";
constexpr const char* PLAY_MUSIC = "platformers/sounds/Plat_Background_Music_Loop.mp3";
constexpr const char* TICK_TIMER = "tick";

// The constructor passes these values to the skeleton, and init reads the game's name back from
// there.
GameDescription platformerDescription() {
    GameDescription description;
    description.className = "GamePlatformer";
    description.logsSetUpSteps = false;
    description.measuresWindowAtSetUp = true;
    description.gameName = "Platformer";
    description.gameIndex = 2;
    description.levelCount = platformer::NUMBER_OF_LEVELS;
    description.preloadedEffects = {
        "platformers/sounds/Find_things_platformer.mp3",
        "platformers/sounds/Duck_Feet_Loop.mp3",
        "platformers/sounds/Monster1.mp3",
        "platformers/sounds/Monster2.mp3",
        "platformers/sounds/Monster3.mp3",
        "platformers/sounds/Monster4.mp3",
        "platformers/sounds/Monster5.mp3",
        "platformers/sounds/Slide_Down.mp3",
        "platformers/sounds/Slide_Up.mp3",
        "platformers/sounds/Succes.mp3",
        "platformers/sounds/Treassure_Found.mp3",
    };
    description.atlases = {"platformers/plat1.plist", "platformers/plat2.plist",
                           "platformers/plat3.plist", "platformers/plat4.plist",
                           "platformers/plat5.plist"};
    description.introSpeech = INTRO_SPEECH;
    // Level selection plays the same track as play.
    description.levelSelectionMusic = PLAY_MUSIC;
    description.playMusic = PLAY_MUSIC;
    description.introContentPicture = "platformers/startGame_content_platform.png";
    description.levelBanner = "platformers/level_banner_platform.png";
    description.unlockedLevelPattern =
        "platformers/game_levels/platform_level_%d_selected-ipad.png";
    description.lockedLevelPattern = "platformers/game_levels/platform_level_%d_normal-ipad.png";
    description.heroScale = HeroScale::Max;
    return description;
}

} // namespace

using platformer::PlatDuck;

// The header declares this instantiation extern, so other units that include it rely on the one
// made here. Without this line they would fail to link.
template class GameLayerOf<GamePlatformer>;

GamePlatformer::GamePlatformer() : GameLayerOf(platformerDescription()) {}

bool GamePlatformer::init() {
    if (!GameLayer::init()) {
        return false;
    }
    // The window is measured before nav.setScale below, which passes on scaleX and scaleY;
    // swapped, the navigator would get factors from before the measurement.
    measureRunningWindow();
    logWindow();
    gameName = description().gameName;
    // The intro speech is not among the description's preloadedEffects, so it is preloaded
    // separately.
    audio().preloadEffect(INTRO_SPEECH);
    blinkAtStart = true;
    nav.firstTouch = true;
    nav.setScale(scaleX, scaleY);
    platformer::setUpStep();
    return true;
}

// The picture is anchored at its bottom-left corner and scaled on each axis by that axis's own
// factor. Its depth of -11 keeps it behind the layer's children at 0 and above.
void GamePlatformer::buildScenery() {
    auto* backdrop = engine::Sprite::create("platformers/backgrounds/game_platformer_back1.jpg");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setPosition(0, 0);
    backdrop->setScaleX(scaleX);
    backdrop->setScaleY(scaleY);
    addChild(backdrop, -11);
}

void GamePlatformer::onStartGameSelected() {
    audio().stopEffect(introSoundId);
    audio().stopAllEffects();
    GameLayer::onStartGameSelected();
}

void GamePlatformer::onLevelSelect(int chosenLevel) {
    // Stored before initLevels, which takes the level to build from this field rather than from a
    // parameter.
    level = chosenLevel;
    // There are no ducks before the first level is built or after onExit. Those of an earlier
    // level stop here, before initLevels empties playLayer.
    if (ducks) {
        for (PlatDuck* d : *ducks) {
            d->stopAllActions();
        }
    }
    // The skeleton hides the screens and starts play, which builds nothing more: the level
    // is built here first, so that play starts on it.
    initLevels();
    GameLayer::onLevelSelect(chosenLevel);
}

// Starts play on the level that onLevelSelect has already built. reset comes before the timer, so
// that the first tick finds the ducks at the start and the counts cleared.
void GamePlatformer::buildLevel() {
    audio().stopEffect(introSoundId);
    reset();
    schedule(TICK_TIMER, [this](float dt) { tick(dt); });
}

void GamePlatformer::levelPassed() {
    // Set first, so that tick is already idle while the skeleton handles the end of the level.
    gameOver = true;
    GameLayer::levelPassed();
    // The level stays visible beneath the end screen.
    playLayer->setVisible(true);
}

void GamePlatformer::onScreenNextSelect() {
    // After a passed level gameOver only makes tick do nothing; the timer itself is taken off
    // here, before the skeleton moves on.
    unschedule(TICK_TIMER);
    GameLayer::onScreenNextSelect();
}

void GamePlatformer::onScreenAgainSelect() {
    unschedule(TICK_TIMER);
    GameLayer::onScreenAgainSelect();
}

void GamePlatformer::onBackKey() {
    // Asked before the skeleton handles the key, while the state is still the one in which the key
    // was pressed.
    if (isPlaying()) {
        audio().stopAllEffects();
    }
    GameLayer::onBackKey();
}

// Outside play this changes nothing. During play it leaves the timer scheduled, but gameOver idles
// tick and the navigator drops its walk.
void GamePlatformer::cancelPendingLevelEnd() {
    if (isPlaying()) {
        gameOver = true;
        nav.stop();
    }
}

// Each list is checked on its own, because the lists are null until a level is built and again
// after onExit. The nodes stay in the scene; only their actions end.
void GamePlatformer::stopActors() {
    if (monsters) {
        for (platformer::PlatMonster* monster : *monsters) {
            monster->stopAllActions();
        }
    }
    if (ducks) {
        for (PlatDuck* d : *ducks) {
            d->stopAllActions();
        }
    }
    if (friends) {
        for (engine::Sprite* f : *friends) {
            f->stopAllActions();
        }
    }
}

void GamePlatformer::onExitTransitionStarted() {
    audio().stopEffect(introSoundId);
    GameLayer::onExitTransitionStarted();
}

void GamePlatformer::forgetLevelNodes() {
    // Timers go first, so that no tick can set the actors moving again once they are stopped.
    unscheduleAllTimers();
    stopActors();
    // The background belongs to the game layer as its child, so only the pointer is forgotten
    // here.
    levelBackground = nullptr;
    gameOver = true;
}

// Lets go of the game's own references to the level's actors and trail states before the
// skeleton's exit. From then on duck() returns null, and stopActors finds nothing to stop.
void GamePlatformer::onExit() {
    nav.road.clear();
    nav.roads.clear();
    monsters = nullptr;
    friends = nullptr;
    coins = nullptr;
    trail.clear();
    ducks = nullptr;
    GameLayer::onExit();
}

// Index 0 is the lead duck, 1 and 2 its followers. Only a missing list gives null; the index must
// be in range, and a negative one would become a huge number in the cast.
PlatDuck* GamePlatformer::duck(int index) const {
    return ducks ? ducks->at(static_cast<std::size_t>(index)) : nullptr;
}
