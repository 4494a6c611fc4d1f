#pragma once

#include "games/mars/GameMarsCycle.h"
#include "games/mars/GameMarsItem.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "screens/GameLayerOf.h"

namespace engine {
class Label;
class Layer;
class Scene;
class Sprite;
} // namespace engine
namespace mars {
struct LandscapePiece;
struct WorldScenery;
} // namespace mars

// The Mars game. Martians pop out of the fixed holes of a Mars landscape on a repeating period
// clock; the player taps the good ones and leaves the pink ones alone. Each good tap counts one
// and sends a helmet flying to the spaceship; a pink tap takes one back (never below zero) and
// costs 20 seconds. Reaching the level's target (level + 19) starts the winning sequence: the
// ship takes the last helmet, the hero jumps in, the ship takes off and the end screen shows.
// When the play time, penalties included, reaches 62 seconds first, the level is lost and the
// failed end screen shows 3 seconds later. Twelve levels over three worlds (landscapes).
//
// Play, from the fields:
//   playing     tick scheduled, gameOver false: all duties, taps scored
//   winning     gameOver true, tick scheduled: only the helmet flies; taps ignored
//   timed out   gameOver true, tick unscheduled: taps ignored, levelFailed 3 s later
//   ended       gameOver true, tick unscheduled, the end screen up
//
// Children: backdrop (z -2), playLayer (-1: landscape, martians z 1, hero z 2), overlayLayer
// (-1, after playLayer: counters, helmet), levelsBackdrop (-1, shown under the intro and level
// selection), the touch ring (350), intro and level selection (1000), end screen (1002).
class GameMars : public GameLayerOf<GameMars> {
  public:
    // The level's time, penalties included, at which it is lost.
    static constexpr int TIME_LIMIT = 62;

    bool init() override;

    // --- levels and appearances -----------------------------------------------------------
    // Builds level `level`: its cycles from the level table, its world's landscape and
    // martians (good ones first in `items`).
    void initLevels();
    // Clears the previous level: the martian list, playLayer's children with their actions,
    // the scenery references.
    void resetLevel();
    // Reorders `items` so that all good martians come first (touches test them first).
    void movePinkToTheEnd();
    // One step of the appearance scheduler: advances the period clock by dt, shows and hides
    // the martians of the cycles whose times have passed (strictly), and wraps the clock after
    // a period.
    void stepAppearances(float dt);
    // A random martian of the wanted kind that is not shown and whose partner at the same
    // position is not shown either; null when none of that kind is free.
    [[nodiscard]] GameMarsItem* getRandomItem(bool good);
    // Whether the first martian with that position and kind is shown.
    [[nodiscard]] bool isShowedId(int id, bool good) const;
    [[nodiscard]] int hidedGood() const;
    [[nodiscard]] int hidedBad() const;
    [[nodiscard]] int hidedCount() const;

    // --- play -----------------------------------------------------------------------------
    // The counters, the touch ring and the helmet, made once when the layer enters the stage.
    void addItemsCommon();
    // Clears the play state of a level and shows the full count.
    void reset();
    // The per-frame tick while a level runs: the helmet's flight, then (until the result is
    // decided) play time, appearances and the time counter, which ends the level at 62 s.
    void tick(float dt);
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    // A cancelled gesture frees the touch lock as a lifted finger does, or no later tap
    // would count.
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    // The touch ring at `point`, then endtouchAnim hides it.
    void animateTouch(engine::Vec2 point);
    void endtouchAnim();
    // The helmet jumps off the martian tapped at `point`, then flies to the ship.
    void animateKask(engine::Vec2 point);
    void endKaskAnim();
    void animateKask2();
    void endKaskAnim2();
    // The ship takes a helmet; with the target reached, the winning sequence follows: the
    // hero jumps in, the ship takes off, and the level is passed.
    void animateShip1();
    void endShipAnim1();
    void animateMouse();
    void endMouseAnim();
    void animateShip2();
    void playShipSoound();
    void hideShip();
    void endShipAnim();

    // --- worlds ---------------------------------------------------------------------------
    // Loads the atlases of `world`, first dropping the frames of a world no longer played.
    void addWorldTextures();
    // Builds the landscape of `world` in playLayer and its martians, filling `items`.
    void addItemsWorld();
    // Endless frame animation of frames first to last of `prefix`, 24 a second.
    void foreverAnim(engine::Sprite* sprite, const char* prefix, int first, int last);
    // Floats `sprite` up by dy window points and back, forever, `duration` seconds each way
    // with half a second's rest at the top.
    void movePlanet(engine::Sprite* sprite, float dy, float duration);

    // --- flow -----------------------------------------------------------------------------
    void initScreens() override;
    void playIntro() override;
    void showGameLevels() override;
    // The level's world and scenery animations start and the tick is scheduled.
    void onLevelSelect(int chosenLevel) override;
    void onStartGameSelected() override;
    void levelPassed() override;
    void levelFailed() override;

    // --- what tests and benchmarks read ---------------------------------------------------
    [[nodiscard]] int getLevel() const { return level; }
    [[nodiscard]] int getWorld() const { return world; }
    [[nodiscard]] int getTargetCount() const { return targetCount; }
    [[nodiscard]] int getTappedCount() const { return tappedCount; }
    [[nodiscard]] float getPlayTime() const { return playTime; }
    [[nodiscard]] float getPeriodClock() const { return periodClock; }
    [[nodiscard]] bool isGameOver() const { return gameOver; }
    [[nodiscard]] bool isTouchActive() const { return touchActive; }
    [[nodiscard]] const engine::Array<GameMarsItem>* getItems() const { return items.get(); }
    [[nodiscard]] const engine::Array<GameMarsCycle>* getCycles() const { return cycles.get(); }
    [[nodiscard]] engine::Sprite* getHero() const { return hero; }
    [[nodiscard]] engine::Sprite* getShip() const { return ship; }
    [[nodiscard]] engine::Sprite* getStars() const { return stars; }
    [[nodiscard]] engine::Sprite* getPlanet1() const { return planet1; }
    [[nodiscard]] engine::Sprite* getPlanet2() const { return planet2; }

  protected:
    // The backdrop, the overlay layer and the counters.
    void buildScenery() override;
    // initLevels() and the start of play.
    void buildLevel() override;
    // Abandons a running or ending level: no tick, no time-out, no helmet, no winning
    // sequence, so no end screen and no sound can follow.
    void cancelPendingLevelEnd() override;

  private:
    static constexpr const char* TICK_TIMER = "tick";
    static constexpr const char* LEVEL_FAILED_TIMER = "levelFailed";

    friend class GameLayerOf<GameMars>;
    GameMars();

    [[nodiscard]] const mars::WorldScenery& scenery() const;
    // One landscape picture, placed, scaled and added to playLayer.
    engine::Sprite* addLandscapePiece(const mars::LandscapePiece& piece);
    // Starts the level's endless scenery animations.
    void startSceneryAnimations();
    // Shows "%d X" with the good martians still to tap.
    void updateCounterText();
    // Whether `point` lies in the martian's touch box.
    [[nodiscard]] bool hits(const GameMarsItem& martian, engine::Vec2 point) const;
    // A good or pink tap on `martian` at `point`.
    void tapMartian(GameMarsItem& martian, engine::Vec2 point);
    // The level's time ran out: the time-out sound, the failed end screen 3 s later.
    void timeOut();
    // Stops the level's timers and actions and forgets every reference into the children.
    void forgetLevelNodes() override;

    // --- levels (the level table's row of `level`) -----------------------------------------
    int world = 1;
    // The world whose atlases are loaded; 0 for none.
    int loadedWorld = 0;
    int targetCount = 0;
    engine::Ref<engine::Array<GameMarsItem>> items;
    engine::Ref<engine::Array<GameMarsCycle>> cycles;
    int pinkEvery = 0;
    int shownSincePink = 0;
    float periodClock = 0;
    float riseTime = 4;
    float fallTime = 3;

    // --- play -----------------------------------------------------------------------------
    float playTime = 0;
    int tappedCount = 0;
    bool gameOver = false;
    bool helmetFlying = false;
    int helmetTicks = 0;
    bool touchActive = false;
    int wrongTapPenalty = 20;
    unsigned longEffect = 0;

    // --- nodes (not owned: children of the layer and its containers) -----------------------
    engine::Layer* overlayLayer = nullptr;
    engine::Sprite* levelsBackdrop = nullptr;
    engine::Sprite* counterBack = nullptr;
    engine::Sprite* timeCounter = nullptr;
    engine::Sprite* touchRing = nullptr;
    engine::Sprite* helmet = nullptr;
    engine::Label* counterLabel = nullptr;
    engine::Sprite* hero = nullptr;
    engine::Sprite* ship = nullptr;
    engine::Sprite* stars = nullptr;
    engine::Sprite* planet1 = nullptr;
    engine::Sprite* planet2 = nullptr;
};

extern template class GameLayerOf<GameMars>;
