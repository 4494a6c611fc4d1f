/*
 * Runs one game from its intro through level selection and play to the end screen and back, by
 * showing and hiding child layers and swapping the music. Entering the stage loads sounds and
 * atlases, measures the window and builds the screens; the screens' delegate calls then drive
 * everything else. A chosen level goes through onLevelSelect() and startGame() to the game's own
 * buildLevel(), and the game reports the outcome through levelPassed(), levelFailed() or
 * roundFinished(). The back key and the corner button work out the current state from the screen
 * pointers and their visibility, so these must be up to date before isPlaying() is asked.
 */
#include "screens/GameLayer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameAudio.h"
#include "screens/GameLevelLayer.h"
#include "screens/ProgressKey.h"
#include "screens/StartGameLayer.h"
#include "screens/StoredProgress.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Higher than the -1 and 0 given to the layer's other children here, so the end screen covers the
// play area.
constexpr int kEndScreenZOrder = 1002;
constexpr const char* kHeroPicture = "games_common/endscreen_hopper.png";
constexpr const char* kDownheartedHeroPicture = "games_common/endscreen_hopper_failed.png";

[[nodiscard]] engine::Director& director() {
    return engine::Engine::current().director();
}

// A null screen counts as not shown, so callers may ask before the screens are built and after
// they are dropped.
[[nodiscard]] bool isShown(const engine::Node* screen) {
    return screen && screen->isVisible();
}

// Level picture names, one 128-byte entry per level (1 to count), from a pattern that takes
// the level number, or the leading number and then the level number when that is not 0.
[[nodiscard]] std::unique_ptr<NameBuffer[]> levelPictureNames(const std::string& pattern,
                                                              int leadingNumber, int count) {
    // With the pattern "mars_level%d_%d", leading number 1 and count 3, the entries are
    // "mars_level1_1" to "mars_level1_3"; level n sits at index n - 1. A name too long for its
    // entry is cut off by snprintf, still terminated.
    auto names = std::make_unique<NameBuffer[]>(static_cast<std::size_t>(count));
    for (int level = 1; level <= count; ++level) {
        if (leadingNumber != 0) {
            std::snprintf(names[level - 1], kNameBufferSize, pattern.c_str(), leadingNumber, level);
        } else {
            std::snprintf(names[level - 1], kNameBufferSize, pattern.c_str(), level);
        }
    }
    return names;
}

} // namespace

GameLayer::GameLayer(GameDescription description) : description_(std::move(description)) {}

GameLayer::~GameLayer() {
    // The layer may be destroyed after the engine has stopped, when there is no current engine to
    // ask. While it runs, the observer has to go, because its callback captures this layer.
    if (engine::Engine::isRunning()) {
        engine::Engine::current().notifications().removeAllObservers(this);
    }
}

bool GameLayer::init() {
    logSetUpStep("init");
    if (!Layer::init()) {
        return false;
    }
    // Stays hidden through the scene transition; onEnterTransitionFinished() shows it.
    setVisible(false);
    setKeysEnabled(true);
    setTouchEnabled(true);
    gameIndex = description_.gameIndex;
    return true;
}

void GameLayer::onEnter() {
    logSetUpStep("onEnter");
    Layer::onEnter();
    for (const auto& effect : description_.preloadedEffects) {
        audio().preloadEffect(effect);
    }
    auto& frames = engine::Engine::current().spriteFrameCache();
    for (const auto& atlas : description_.atlases) {
        frames.addSpriteFramesWithFile(atlas);
    }

    // Has to come before the corner button and the screens are built, since both are placed with
    // winSize and the scale factors.
    measureRunningWindow();
    if (!description_.measuresWindowAtSetUp) {
        logWindow();
    }
    stopSoundsWhenAbandoned();

    // playLayer and gameName are set before buildScenery() and initScreens(), so a game can
    // already use them there; initLevelsScreen() hands gameName on to the level selection.
    playLayer = engine::Layer::create();
    addChild(playLayer, -1);
    gameName = description_.gameName;
    buildScenery();
    addCornerBackButton();
    initScreens();
    showCornerButtonWhilePlaying();
}

void GameLayer::onEnterTransitionFinished() {
    logSetUpStep("onEnterTransitionFinished");
    Layer::onEnterTransitionFinished();
    playIntro();
    setVisible(true);
}

void GameLayer::onExitTransitionStarted() {
    logSetUpStep("onExitTransitionStarted");
    // Left the regular way: the leaving handlers do the clean-up from here on.
    engine::Engine::current().notifications().removeObserver(this, kContextRecreated);
    audio().stopBackgroundMusic();
    releasePicturesAndChildren();
    Layer::onExitTransitionStarted();
}

void GameLayer::onBackKey() {
    // Cancelled first, or a delayed level end could still bring up the end screen over the level
    // selection.
    cancelPendingLevelEnd();
    // The intro, level-selection and end screens (and a layer emptied for other content) end
    // the application; during play the key returns to level selection.
    if (isPlaying()) {
        showGameLevels();
    } else {
        director().end();
    }
}

void GameLayer::initScreens() {
    endScreen = EndScreenLayer::create();
    endScreen->setCurrentGameNum(gameIndex);
    endScreen->initButtons(true);
    const float heroScale = description_.heroScale == HeroScale::Max ? scaleMax : scaleMin;
    auto* hero = engine::Sprite::create(kHeroPicture);
    hero->setScale(heroScale);
    hero->setPosition(winSize.width / 2, 580 * scaleY);
    endScreen->addMainSprite(hero);
    auto* downhearted = engine::Sprite::create(kDownheartedHeroPicture);
    downhearted->setScale(heroScale);
    // Same place and scale as the cheering hero, so that swapping the two changes only the
    // picture.
    downhearted->setPosition(hero->position());
    endScreen->addDownheartedSprite(downhearted);
    endScreen->delegate = this;
    endScreen->setVisible(false);
    addChild(endScreen, kEndScreenZOrder);
    endScreen->levelPassed();

    introScreen = StartGameLayer::create();
    introScreen->addContentImageName(description_.introContentPicture.c_str());
    introScreen->delegate = this;
    addChild(introScreen, 0);

    // A game without levels has no level selection.
    if (description_.levelCount > 0) {
        initLevelsScreen();
    }
}

void GameLayer::initLevelsScreen() {
    levelsScreen = GameLevelLayer::create();
    levelsScreen->addBannerImageName(description_.levelBanner.c_str());
    levelsScreen->delegate = this;
    levelsScreen->gameName = gameName;
    const int count = description_.levelCount;
    const int leading = description_.levelPatternLeadingNumber;
    // Both name arrays belong to this function and are freed when it returns.
    const auto unlocked = levelPictureNames(description_.unlockedLevelPattern, leading, count);
    const auto locked = levelPictureNames(description_.lockedLevelPattern, leading, count);
    levelsScreen->addMenuImageNamesWithNormal(unlocked.get(), locked.get(), count);
    levelsScreen->setVisible(false);
    addChild(levelsScreen, 0);
}

void GameLayer::playIntro() {
    // The speech plays once on the music channel, so the music stop in showGameLevels() also cuts
    // it short when the player moves on early.
    audio().playBackgroundMusic(description_.introSpeech, false);
}

void GameLayer::showGameLevels() {
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic(description_.levelSelectionMusic, true);
    if (playLayer) {
        playLayer->setVisible(false);
    }
    if (endScreen) {
        endScreen->setVisible(false);
    }
    if (levelsScreen) {
        levelsScreen->setVisible(true);
    }
    showCornerButtonWhilePlaying();
}

void GameLayer::startGame() {
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic(description_.playMusic, true);
    playLayer->setVisible(true);
    // Cleared for every start, replays included, so that each play of a level can store its win
    // once.
    wonLevelStored = false;
    buildLevel();
}

void GameLayer::levelWon() {
    if (wonLevelStored) {
        return;
    }
    wonLevelStored = true;
    // The last level has no successor to unlock. With 12 levels, winning level 5 raises the stored
    // progress to at least 6, while winning level 12 stores nothing.
    if (level >= description_.levelCount) {
        return;
    }
    NameBuffer key;
    progressKey(key);
    // Progress never goes down: replaying an early level leaves later unlocks in place.
    raiseStoredProgress(key, level + 1, description_.levelCount, 1);
    if (levelsScreen) {
        levelsScreen->updateLevel(level + 1, description_.levelCount);
    }
}

void GameLayer::levelPassed() {
    levelWon();
    // Passing shows next whatever the layout before was, also after a failed last level.
    endScreen->levelPassed();
    endScreen->showCheeringHero(true);
    endScreen->setVisible(true);
    playLayer->setVisible(false);
    showCornerButtonWhilePlaying();
}

void GameLayer::levelFailed() {
    endScreen->levelFailed();
    endScreen->showCheeringHero(false);
    endScreen->setVisible(true);
    playLayer->setVisible(false);
    showCornerButtonWhilePlaying();
}

void GameLayer::roundFinished() {
    // The qualified call bypasses a game's override of levelFailed(). It leaves the hero
    // downhearted, so the cheering one is put back afterwards.
    GameLayer::levelFailed();
    endScreen->showCheeringHero(true);
}

void GameLayer::onStartGameSelected() {
    removeChild(introScreen, true);
    // Must be null before showGameLevels(), because isPlaying() and the corner button's handler
    // take a non-null introScreen to mean that the intro is up.
    introScreen = nullptr;
    showGameLevels();
}

void GameLayer::onIntroScreenBackSelect() {
    director().end();
}

void GameLayer::onLevelSelect(int chosenLevel) {
    // Set before startGame(), whose buildLevel() builds whichever level this field names.
    level = chosenLevel;
    if (levelsScreen) {
        levelsScreen->setVisible(false);
    }
    endScreen->setVisible(false);
    startGame();
    showCornerButtonWhilePlaying();
}

void GameLayer::onScreenBackSelect() {
    showGameLevels();
}

void GameLayer::onScreenNextSelect() {
    // After the last level the game starts again from the first.
    level = level >= description_.levelCount ? 1 : level + 1;
    onLevelSelect(level);
}

void GameLayer::onScreenAgainSelect() {
    endScreen->setVisible(false);
    // Goes the same way as a fresh choice, so the level is rebuilt and its win can be recorded
    // again.
    onLevelSelect(level);
}

void GameLayer::clearTextures() {
    audio().stopAllEffects();
    releasePicturesAndChildren();
}

void GameLayer::backPressedCallback(engine::MenuItem* /*sender*/) {
    if (introScreen || isShown(endScreen)) {
        return;
    }
    cancelPendingLevelEnd();
    if (isShown(levelsScreen)) {
        director().end();
    } else {
        showGameLevels();
    }
}

bool GameLayer::isPlaying() const {
    // playLayer is null before onEnter() and after the children are released; neither counts as
    // playing, so the back key then ends the application.
    return playLayer && !introScreen && !isShown(levelsScreen) && !isShown(endScreen);
}

void GameLayer::progressKey(NameBuffer& key) const {
    makeProgressKey(gameName, key);
}

void GameLayer::addCornerBackButton() {
    auto* button =
        engine::MenuItem::create("buttons/back_button_normal.png", "buttons/back_button_select.png",
                                 [this](engine::MenuItem* sender) { backPressedCallback(sender); });
    button->setScale(scaleMin);
    // Read after scaling, so the margins hold for the size on screen. A button 80 by 80 after
    // scaling, in a window 768 high with both factors 1, is centred at (60, 708), 20 from each
    // edge.
    const engine::Size size = button->boundingBox().size;
    button->setPosition(size.width / 2 + 20 * scaleX,
                        winSize.height - size.height / 2 - 20 * scaleY);
    cornerMenu = engine::Menu::create({button});
    cornerMenu->setPosition(0, 0);
    addChild(cornerMenu, 0);
}

void GameLayer::showCornerButtonWhilePlaying() {
    if (cornerMenu) {
        cornerMenu->setVisible(description_.showsCornerBackButton && isPlaying());
    }
}

void GameLayer::stopSoundsWhenAbandoned() {
    engine::NotificationCenter& notifications = engine::Engine::current().notifications();
    // Removing an earlier registration first keeps a repeated onEnter() from leaving two
    // observers.
    notifications.removeObserver(this, kContextRecreated);
    notifications.addObserver(this, kContextRecreated, [this](engine::Object*) {
        engine::log("%s: abandoned with the GL context; its sounds stop", description_.className);
        audio().stopAllEffects();
        audio().stopBackgroundMusic();
    });
}

void GameLayer::logSetUpStep(const char* step) const {
    if (description_.logsSetUpSteps) {
        engine::log("%s::%s", description_.className, step);
    }
}

void GameLayer::logWindow() const {
    engine::log("width: %f", winSize.width);
    engine::log("width: %f", winSize.height);
    engine::log("scaleX: %f", scaleX);
    engine::log("scaleY: %f", scaleY);
}

void GameLayer::releasePicturesAndChildren() {
    // Comes first, while the level's nodes still exist and their timers and actions can be
    // stopped. This function can run twice for one scene, from clearTextures() and again on
    // leaving, so an override must cope with nodes it has already forgotten.
    forgetLevelNodes();
    auto& frames = engine::Engine::current().spriteFrameCache();
    auto& textures = engine::Engine::current().textureCache();
    frames.removeSpriteFrames();
    textures.removeUnusedTextures();
    frames.removeUnusedSpriteFrames();
    textures.removeAllTextures();
    removeAllChildren(true);
    // These pointers do not own their nodes, which have just been removed; the null checks
    // elsewhere rely on them being cleared here.
    playLayer = nullptr;
    introScreen = nullptr;
    levelsScreen = nullptr;
    endScreen = nullptr;
    cornerMenu = nullptr;
}
