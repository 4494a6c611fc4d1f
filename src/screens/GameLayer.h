#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "screens/EndScreenDelegate.h"
#include "screens/GameLevelDelegate.h"
#include "screens/ProgressKey.h"
#include "screens/ScaleFactors.h"
#include "screens/StartGameDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine
class StartGameLayer;
class GameLevelLayer;
class EndScreenLayer;

// How a game's end-screen hero picture is scaled.
enum class HeroScale { Min, Max };

// The values a game gives the shared skeleton: names, sounds, pictures and counts.
struct GameDescription {
    // Class name for log lines such as "GameDots::init".
    const char* className = "";
    // Whether the set-up steps write "<Class>::init", "::onEnter" and the transition lines;
    // most games write none of their own name.
    bool logsSetUpSteps = true;
    // Whether the game measures the window in its own set-up and writes the window's lines
    // there (see logWindow), instead of on entering the stage.
    bool measuresWindowAtSetUp = false;
    // Name in the progress key "%s_level" ("Dots").
    const char* gameName = "";
    // Game number minus 1, handed to the end screen.
    int gameIndex = 0;
    // Number of levels; 0 for a game without level selection.
    int levelCount = 0;
    std::vector<std::string> preloadedEffects;
    std::vector<std::string> atlases;
    std::string introSpeech;
    std::string levelSelectionMusic;
    std::string playMusic;
    std::string introContentPicture;
    std::string levelBanner;
    // printf patterns of the level buttons' pictures, for levels 1 to levelCount. A pattern
    // takes the level number alone, or levelPatternLeadingNumber and then the level number.
    std::string unlockedLevelPattern;
    std::string lockedLevelPattern;
    // The first of two numbers in the level patterns ("mars_level%d_%d" formatted with 1 and
    // the level); 0 where the patterns take the level number alone.
    int levelPatternLeadingNumber = 0;
    HeroScale heroScale = HeroScale::Max;
    // Whether the corner back button shows during play; a game whose play area reaches into
    // that corner keeps it hidden and is left with the device back key.
    bool showsCornerBackButton = true;
};

// The skeleton every game layer follows: it owns the intro, level-selection and end screens,
// leads the player from the intro to level selection, into a level and to the end screen and
// back, answers the device back key according to the screen that is up, stores progress
// through the host, and on leaving the scene stops its sounds and empties the picture caches.
// When the scene is abandoned instead (the GL context is re-created, also on the way back from
// other content) it stops its sounds too, so that no music plays over the new loading screen.
//
// Which screen is up follows from the fields (there is no state variable):
//   intro:            introScreen present
//   level selection:  introScreen null, levelsScreen visible
//   playing:          introScreen null, levelsScreen and endScreen hidden
//   level ended:      endScreen visible
//
// A game derives from GameLayerOf<itself> (its factories), passes its GameDescription, builds
// its backdrop and scenery in buildScenery() and its level in buildLevel(), forgets that level's
// nodes in forgetLevelNodes(), and overrides the operations where it departs.
class GameLayer : public engine::Layer,
                  public StartGameDelegate,
                  public GameLevelDelegate,
                  public EndScreenDelegate,
                  protected ScaleFactors {
  public:
    ~GameLayer() override;

    // Writes "<Class>::init" (where the game logs its set-up steps); base set-up; hides the
    // layer; enables keys and touches; sets gameIndex.
    bool init() override;
    // Writes "<Class>::onEnter"; preloads effects and atlases; computes the scale factors and
    // writes the window's lines (logWindow); listens for the GL context re-creation (see
    // stopSoundsWhenAbandoned); creates playLayer (z -1); sets gameName; buildScenery();
    // initScreens().
    void onEnter() override;
    // Writes a log line; playIntro(); shows the layer.
    void onEnterTransitionFinished() override;
    // Writes a log line; stops the music; forgetLevelNodes(); empties the frame and texture
    // caches; removes all children with clean-up.
    void onExitTransitionStarted() override;
    // Cancels a pending level end, then ends the application on the intro, level-selection
    // and end screens, or returns to level selection during play.
    void onBackKey() override;

    // --- the skeleton's operations --------------------------------------------------------
    virtual void initScreens();
    virtual void initLevelsScreen();
    virtual void playIntro();
    virtual void showGameLevels();
    // Stops the music, starts the play music, buildLevel().
    virtual void startGame();
    // Stores the progress of the level being played, unless levelWon() did already, and shows
    // the end screen with the passed layout (also after the last level, where nothing is
    // stored). Overrides call this version, which also hides the corner back button.
    virtual void levelPassed();
    // The level is won: stores the progress (never lowering it) and refreshes the level
    // buttons, once per level played. A game whose end screen follows after a delay calls it
    // at the moment of winning, so that the back key during the delay, which cancels the end
    // screen, loses nothing; levelPassed() then does not store again.
    void levelWon();
    // Shows the end screen with the failed layout and the hero downhearted (games that can be
    // lost). Overrides call this version.
    virtual void levelFailed();
    // Shows the end screen of a game without levels once its round is over: the failed layout
    // (back and again; there is no next level) with the hero cheering.
    void roundFinished();

    // --- delegates ------------------------------------------------------------------------
    void onStartGameSelected() override;
    void onIntroScreenBackSelect() override;
    void onLevelSelect(int level) override;
    void onScreenBackSelect() override;
    void onScreenNextSelect() override;
    void onScreenAgainSelect() override;
    // Before other content opens: stops every effect, forgetLevelNodes(), empties the picture
    // caches and removes every child with clean-up.
    void clearTextures() override;
    // Handler of the corner back button shown during play: ignored while the intro or the end
    // screen is up; otherwise cancels a pending level end, then ends the application on level
    // selection or returns to it during play. A game whose back key always ends the
    // application overrides it to do the same.
    virtual void backPressedCallback(engine::MenuItem* sender);

  protected:
    explicit GameLayer(GameDescription description);

    // Builds the game's backdrop and scenery when the layer enters the stage.
    virtual void buildScenery() = 0;
    // Builds level `level` in playLayer (already made visible).
    virtual void buildLevel() = 0;
    // Cancels a delayed level end, in games that schedule one.
    virtual void cancelPendingLevelEnd() {}
    // The skeleton is about to remove every child (leaving the scene, or other content
    // opening): the game stops what runs over its level's nodes (its timers and actions) and
    // forgets its own references to them, so nothing reaches a freed node.
    virtual void forgetLevelNodes() {}
    // Writes "width: %f" with the window's width, "width: %f" again with its height, then
    // "scaleX: %f" and "scaleY: %f".
    void logWindow() const;

    [[nodiscard]] const GameDescription& description() const { return description_; }
    // Whether a level is being played (no screen is up).
    [[nodiscard]] bool isPlaying() const;
    // Builds the progress key "%s_level" from gameName in a 128-byte buffer.
    void progressKey(NameBuffer& key) const;

    // The window's factors, not the node's own scale.
    using ScaleFactors::scaleX;
    using ScaleFactors::scaleY;

    const char* gameName = nullptr;
    engine::Layer* playLayer = nullptr;
    StartGameLayer* introScreen = nullptr;
    GameLevelLayer* levelsScreen = nullptr;
    EndScreenLayer* endScreen = nullptr;
    int level = 1;
    int gameIndex = 0;

  private:
    // The back button in the top-left corner, in a menu of its own above playLayer and below
    // the screens.
    void addCornerBackButton();
    // Shows the corner back button exactly while a level is being played; every change of
    // screen ends here.
    void showCornerButtonWhilePlaying();
    // Empties the sprite-frame and texture caches and removes every child with clean-up,
    // forgetting the references to them.
    void releasePicturesAndChildren();
    // Stops the music and every effect when the GL context is re-created: the shell then
    // drops this scene without its leaving handlers.
    void stopSoundsWhenAbandoned();
    // Writes "<Class>::<step>" where the game logs its set-up steps.
    void logSetUpStep(const char* step) const;

    static constexpr const char* kContextRecreated = "event_come_to_foreground";

    GameDescription description_;
    // The corner back button's menu; a child of the layer.
    engine::Menu* cornerMenu = nullptr;
    // levelWon() stored the progress of the level being played.
    bool wonLevelStored = false;
};
