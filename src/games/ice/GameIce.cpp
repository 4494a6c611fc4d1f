/*
 * Fits the ice floe game into the shared game skeleton: it hands over a description of its sounds,
 * atlases and pictures and adds its own work around the base class's steps. Choosing a level
 * starts the tick timer, and building one creates the nodes before resetting them. Leaving stops
 * the sounds, then the timers, and drops the pointers to the level's nodes. voiceEffect is shared
 * with the play code, which stores the lost-level sound there so that it can be stopped here.
 */
#include "games/ice/GameIce.h"

#include "games/ice/Fish.h"
#include "games/ice/IceFloe.h"
#include "games/ice/Penguin.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/GameAudio.h"

namespace {

constexpr const char* PLAY_MUSIC = "ice/sounds/ice_Background_Music_Loop.mp3";

GameDescription iceDescription() {
    GameDescription description;
    description.className = "GameIce";
    description.logsSetUpSteps = false;
    description.gameName = "Ice";
    description.gameIndex = 4;
    description.levelCount = ::ice::LEVEL_COUNT;
    description.preloadedEffects = {
        "ice/sounds/ice_speak_icegame_dk.ogg", PLAY_MUSIC,
        "ice/sounds/ice_Ice_Sinking.mp3",      "ice/sounds/ice_Tap_Ice.mp3",
        "ice/sounds/ice_Succes.mp3",
    };
    description.atlases = {
        "ice/icegame_penguin1-ipad.plist",
        "ice/icegame_penguin2-ipad.plist",
        "ice/icegame_rusty_eyes-ipad.plist",
        "ice/stars3-ipad.plist",
        "ice/static-ipad.plist",
        "ice/fish_blue-ipad.plist",
        "ice/fish_orange-ipad.plist",
        "ice/icegame_1.plist",
        "ice/icegame_2.plist",
        "ice/icegame_3.plist",
        "ice/icegame_4.plist",
    };
    description.introSpeech = "ice/sounds/ice_speak_icegame_dk.ogg";
    // The level-selection music is the play music.
    description.levelSelectionMusic = PLAY_MUSIC;
    description.playMusic = PLAY_MUSIC;
    description.introContentPicture = "ice/startGame_content_ice-ipad.png";
    description.levelBanner = "ice/level_banner_ice-ipad.png";
    description.unlockedLevelPattern = "ice/game_levels/Ice_level_%d_selected-ipad.png";
    description.lockedLevelPattern = "ice/game_levels/Ice_level_%d_normal-ipad.png";
    description.heroScale = HeroScale::Max;
    // The dog looks out of the top-left corner where the button would be.
    description.showsCornerBackButton = false;
    return description;
}

} // namespace

// The header declares this instantiation extern, so the template's members are generated here;
// without this line they would be missing at link time.
template class GameLayerOf<GameIce>;

GameIce::GameIce() : GameLayerOf(iceDescription()) {}

void GameIce::buildScenery() {
    auto* background = engine::Sprite::create("ice/icegame_background.jpg");
    // Width and height scale separately, so the backdrop follows the window's shape, while the
    // actors keep their proportions with scaleMin.
    background->setScaleX(scaleX);
    background->setScaleY(scaleY);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background, -10);
}

void GameIce::playIntro() {
    GameLayer::playIntro();
    voiceEffect = 0;
}

void GameIce::onStartGameSelected() {
    audio().stopEffect(voiceEffect);
    GameLayer::onStartGameSelected();
}

void GameIce::onLevelSelect(int chosenLevel) {
    GameLayer::onLevelSelect(chosenLevel);
    // tick makes a fish jump through pointers that addCommon sets, so forgetLevelNodes stops this
    // timer before it clears them.
    schedule(TICK_TIMER, [this](float dt) { tick(dt); });
}

void GameIce::buildLevel() {
    // reset walks the floes and stars and hides the head and the feedback word, so addCommon must
    // have created them first.
    addCommon();
    // The new floes start idling with the first one blinking, so a child sees where to begin.
    reset();
    audio().stopEffect(voiceEffect);
}

void GameIce::cancelPendingLevelEnd() {
    // nextLevel and lostGame schedule under these same names; a timer left running would end a
    // level that is no longer being played.
    unschedule(LEVEL_PASSED_TIMER);
    unschedule(LEVEL_FAILED_TIMER);
}

void GameIce::onExitTransitionStarted() {
    audio().stopEffect(voiceEffect);
    audio().stopAllEffects();
    // Removing the children with clean-up stops the actors' animations.
    GameLayer::onExitTransitionStarted();
}

void GameIce::onExit() {
    forgetLevelNodes();
    GameLayer::onExit();
}

void GameIce::forgetLevelNodes() {
    unscheduleAllTimers();
    floes.reset();
    labels.reset();
    rewardStars.reset();
    // These are plain pointers to children of playLayer, so they are only cleared, while the
    // arrays above give up references of their own.
    eyes = nullptr;
    feedback = nullptr;
    head = nullptr;
    penguin1 = nullptr;
    penguin2 = nullptr;
    fishOrange = nullptr;
    fishBlue = nullptr;
    touching = false;
    touchedFloe = nullptr;
}
