#pragma once

#include "games/ice/IceFloeDelegate.h"
#include "games/ice/IceTables.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "screens/GameLayerOf.h"

namespace engine {
class Label;
class Scene;
class Sprite;
} // namespace engine
class Fish;
class IceFloe;
class Penguin;

// The ice floe game. Each of the twelve levels is a sea of up to 21 ice floes; the first ones
// carry the numbers 1, 2, 3 and so on, the rest are plain. The player taps the numbered floes in
// order. A correct tap lifts the floe, drops its number a little and makes both penguins cheer;
// after set numbers of correct taps a feedback word shows and a reward pops in (three stars, then
// the dog's head), and the last number passes the level (end screen 5 s later). A tap on a
// numbered floe out of order sinks it and every floe answered before, the penguins droop and the
// level is lost (end screen 3 s later). Two fish jump out of the water in turn every 5 s and the
// dog's eyes look about in the top-left corner.
//
// A tap is a touch that begins on a numbered floe and ends anywhere, unless the finger passed
// over another floe on the way; touches begin at least 0.3 s apart.
class GameIce : public GameLayerOf<GameIce>, public IceFloeDelegate {
  public:
    // --- a level --------------------------------------------------------------------------
    // Empties playLayer and builds level `level`: the dog's eyes, the rewards, the penguins, the
    // fish, the floes with their numbers and the feedback word.
    void addCommon();
    // Starts the level's play: no floe answered, the floes idling with the first one blinking,
    // rewards hidden, the fish clock at 0.
    void reset();
    // Every frame from the first level on: the fish clock; every 5 s one fish jumps.
    void tick(float dt);
    // Pops `sprite` in: from a tenth of its size through 1.2, 0.8 and 1.2 to its full size.
    void appear(engine::Sprite* sprite);
    // After a correct tap: at the level's thresholds the feedback word changes and the next
    // reward pops in; the last one passes the level 5 s later.
    void nextLevel();
    // After a wrong tap: every answered floe sinks and loses its number, no floe can be hit any
    // more, and the level fails 3 s later.
    void lostGame();

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    // Ends the touch without a tap: the touched floe idles, and later touches are taken again.
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // --- the skeleton's steps where the game adds to them -----------------------------------
    // Starts the intro speech; it is the music, so there is no effect to stop yet.
    void playIntro() override;
    // Stops the intro speech's effect, then goes on to level selection.
    void onStartGameSelected() override;
    // Builds and starts level `level`, and runs tick every frame from now on.
    void onLevelSelect(int chosenLevel) override;
    // Stops the sounds before the skeleton empties the caches and the layer.
    void onExitTransitionStarted() override;
    void onExit() override;

    void showStars3() override {}

  protected:
    // The sea backdrop.
    void buildScenery() override;
    // addCommon(), reset(), and the lost-level sound stopped.
    void buildLevel() override;
    // Cancels the level end scheduled after the last number or a wrong tap.
    void cancelPendingLevelEnd() override;

  private:
    static constexpr const char* LEVEL_PASSED_TIMER = "levelPassed";
    static constexpr const char* LEVEL_FAILED_TIMER = "levelFailed";
    static constexpr const char* TICK_TIMER = "tick";
    // Seconds, by fishTimer, before a touch may begin after the last accepted one.
    static constexpr float TOUCH_DEBOUNCE = 0.3f;

    friend class GameLayerOf<GameIce>;
    GameIce();

    // Where a floe's top-left corner lies in the window.
    [[nodiscard]] engine::Vec2 placeFloe(const ice::FloeEntry& entry) const;
    // Where the number of a floe of `type` and `direction` at `corner` goes.
    [[nodiscard]] engine::Vec2 placeNumber(engine::Vec2 corner, int type, int direction) const;
    // The first floe, in table order, that is not disabled and whose hit area holds `point`,
    // and its index; null when none is hit.
    [[nodiscard]] IceFloe* floeAt(engine::Vec2 point, int& index) const;
    // The touch of `touches` this game follows: the one that began the current touch, or the
    // first when none is under way; null when the set does not hold it.
    [[nodiscard]] const engine::Touch* followedTouch(const engine::TouchSet& touches) const;
    void answerCorrect(IceFloe& floe);
    void answerWrong(IceFloe& floe);
    // Stops the timers and forgets the level's nodes and the touch under way.
    void forgetLevelNodes() override;

    // The level's floes in table order, the numbers of the numbered ones (label i belongs to
    // floe i) and the three reward stars. Retained beside playLayer, which owns them as
    // children.
    engine::Ref<engine::Array<IceFloe>> floes;
    engine::Ref<engine::Array<engine::Sprite>> rewardStars;
    engine::Ref<engine::Array<engine::Label>> labels;
    // Children of playLayer (not owned).
    engine::Sprite* eyes = nullptr;
    engine::Sprite* feedback = nullptr;
    engine::Sprite* head = nullptr;
    Penguin* penguin1 = nullptr;
    Penguin* penguin2 = nullptr;
    Fish* fishOrange = nullptr;
    Fish* fishBlue = nullptr;
    // A numbered floe is being touched: touchedFloe, at touchedIndex in floes.
    bool touching = false;
    IceFloe* touchedFloe = nullptr;
    // Correct taps so far: the floe whose id equals it is the one to tap next.
    int nextNumber = 0;
    int touchedIndex = 0;
    // The last voice played: the lost-level sound (0 for the intro speech, which is music).
    unsigned voiceEffect = 0;
    // A finger is down (touchId); other fingers are ignored until it is lifted or cancelled.
    bool touchActive = false;
    int touchId = 0;
    // Seconds since the last fish jump; also the clock of the touch debounce.
    float fishTimer = 0;
    // fishTimer at the last accepted touch, carried back across the clock's restarts.
    float lastTouchTime = 0;
};

extern template class GameLayerOf<GameIce>;
