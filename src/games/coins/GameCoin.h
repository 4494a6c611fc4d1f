#pragma once

#include "games/coins/CoinTables.h"
#include "games/coins/GameCoinDelegate.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "screens/GameLayerOf.h"

#include <array>

namespace engine {
class Scene;
class Sprite;
} // namespace engine
class GameCoinItem;

// The coin game: one round, no levels, nothing stored. Five pictures lie shuffled over five
// places of a board. The player presses a picture, lifts it by holding it for 0.2 s or by
// moving 2 points, drags it and drops it near the place of another picture that is not yet
// home: the two swap places. A picture that lands on its home place locks there under a cloud
// puff, and the rewards advance (a coin, a second, a third, at last the head, each with its
// feedback word). A short tap on a picture plays its story. When all five are home their
// stories play in the order 4, 2, 5, 1, 3, the success sound plays and the end screen comes up
// with back and again.
//
// Departures from the shared skeleton: no level selection (play starts at once); the game's
// nodes are children of the layer itself, which is not hidden at set-up; the device back key
// and the end screen's back end the application on every screen; the design area is scaled
// uniformly by smin and centred in the window (letterbox):
//   L(x, y) = (x * smin + offsetX, y * smin + offsetY)   from the design area's bottom-left
//   T(x, y) = L(x, 800 - y)                              for table points, y from the top
//
// A picture's state during a touch:
//   pressed   pressing, selected set: a tap plays the story; after 0.2 s or 2 points it lifts
//   dragging  coinTaken, selected set: its centre follows the finger; the drop swaps or returns
class GameCoin : public GameLayerOf<GameCoin>, public GameCoinDelegate {
  public:
    ~GameCoin() override;

    bool init() override;
    // Stops the story sound besides what the skeleton stops.
    void onExitTransitionStarted() override;
    // Ends the application, whatever screen is up; so does the corner back button, which the
    // game never shows.
    void onBackKey() override;
    void backPressedCallback(engine::MenuItem* sender) override;

    // --- the skeleton's operations --------------------------------------------------------
    // The end screen as every game has it, and the intro screen above the board (z-order 1000).
    void initScreens() override;
    // The intro speech as background music, once.
    void playIntro() override;
    // Hides the feedback word, stops the story sound, starts the play music, reset(), and
    // ticks every frame.
    void startGame() override;
    // Hides the rewards, returns every picture to its framed look, zeroes the count, frees the
    // touch, randomizeItems().
    void reset();
    // Puts the pictures at the places of a random row of arrStart.
    void randomizeItems();
    // Lifts a movable picture pressed for more than 0.2 s.
    void tick(float dt);

    // --- scenery and rewards --------------------------------------------------------------
    // The three twinkling stars.
    void addForeverAnims();
    // Shows `sprite` and pops it in: from a tenth to its size, over- and undershooting.
    void appear(engine::Sprite* sprite);
    // Starts the finale, once the fourth picture is home.
    void playFeedback();
    // Plays the story of the picture at finaleOrder[k], with its sound.
    void playSelectedAnimation(int k);

    // --- delegates ------------------------------------------------------------------------
    // A picture is home: the rewards advance (see the table in GameCoinPlay.cpp).
    void nextLevel() override;
    // A story ended: the finale goes on, and after its fifth story the end screen shows.
    void onAnimationItemEnd() override;
    void onStartGameSelected() override;
    void onScreenBackSelect() override;
    void onScreenNextSelect() override;
    void onScreenAgainSelect() override;

    // One finger plays: a touch that begins while another is down selects nothing, and the
    // other finger's moves and lift are not this touch's.
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    // Frees the touch; a lifted picture goes back to its start with its put-down look.
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // --- layout ---------------------------------------------------------------------------
    // A point of the letterboxed design area, from its bottom-left.
    [[nodiscard]] engine::Vec2 letterboxPoint(float x, float y) const;
    // A table point (y from the top) in the window.
    [[nodiscard]] engine::Vec2 tablePoint(::coins::TablePoint point) const;
    // Where place i of arr lies in the window; the one value every placement uses.
    [[nodiscard]] engine::Vec2 place(int i) const { return places.at(i); }

    // --- what the player sees, for tests and tools ----------------------------------------
    // The picture at index i (picture number i + 1).
    [[nodiscard]] GameCoinItem* item(int i) const { return items->at(i); }
    // Home placements in this game, 0 to 5.
    [[nodiscard]] int homeCount() const { return placedCount; }
    // Whether a touch is in progress.
    [[nodiscard]] bool isTouchActive() const { return touchActive; }

  protected:
    // Background, rewards, pictures and stars.
    void buildScenery() override;
    // reset(): the board is the level.
    void buildLevel() override;

  private:
    friend class GameLayerOf<GameCoin>;
    GameCoin();

    [[nodiscard]] bool screenIsUp() const;
    // The finger of the touch in progress among `touches`, or null.
    [[nodiscard]] const engine::Touch* activeTouch(const engine::TouchSet& touches) const;
    // The drop: swaps with the nearest occupied place or returns the picture to its start.
    void dropSelected();
    // Plays the story of `item` and its sound, stopping the story sound before it.
    void playStoryWithSound(GameCoinItem* item);
    // Stops the tick and forgets the pictures, the rewards and the touch under way.
    void forgetLevelNodes() override;

    engine::Sprite* feedback = nullptr;
    engine::Sprite* head = nullptr;
    // Retained beside the layer, which owns them as children.
    engine::Ref<engine::Array<engine::Sprite>> coins;
    engine::Ref<engine::Array<GameCoinItem>> items;
    bool coinTaken = false;
    bool pressing = false;
    bool placedThisMove = false;
    engine::Vec2 touchStart;
    engine::Vec2 touchEnd;
    engine::Vec2 dragOrigin;
    float holdTime = 0;
    unsigned voiceEffect = 0;
    // Not owned: one of items, or null.
    GameCoinItem* selected = nullptr;
    int placedCount = 0;
    int finaleIndex = 0;
    bool touchActive = false;
    // The finger of the touch in progress.
    int touchId = 0;
    float offsetX = 0;
    float offsetY = 0;
    // The window points of the five places, computed once per scene.
    std::array<engine::Vec2, ::coins::ITEM_COUNT> places{};
};

extern template class GameLayerOf<GameCoin>;
