#pragma once

#include "games/coins/GameCoinDelegate.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Animation;
class Layer;
} // namespace engine

// One picture of the coin game. The game moves it around; the picture knows its number, its
// home place and its looks, tests whether it stands at home, and tells its delegate when it
// has reached home and when its story has ended.
//
// Looks:
//   framed picture  the still picture of the file "coins/frames/sframe<id>.png"
//   lift            frames "frame<id>_1.png" to "_7.png", 1/24 s each, when picked up
//   put down        the lift frames backwards, then the framed picture
//   story           frames "coin<id>_1.png" to "coin<id>_<storyFrames>.png", 1/12 s each
// A cloud puff ("clouds1.png" to "clouds20.png", 1/12 s each) plays over it when it is found
// at home.
//
// Calling order: create(); set `delegate`; anchor and scale (the owner's); intialize(); add it
// to the layer. Then reset() at each start, takeCoin() when lifted, putCoin() when dropped,
// check() after a swap, playStory() on a tap or in the finale, showFirstFrame() when the
// finale begins.
//
// takeCoin, playStory, showFirstFrame and reset stop the picture's running actions, so a story
// they cut short sends no onAnimationItemEnd; putCoin lets a running story end and report.
class GameCoinItem : public engine::Sprite, public GameCoinDelegate {
  public:
    // A picture showing the atlas frame `frameName` ("coin<id>_1.png"). A missing frame gives
    // an empty picture, as for any sprite.
    [[nodiscard]] static GameCoinItem* create(const char* frameName);
    ~GameCoinItem() override;

    // Set-up: the home place and the story length; the picture stands at `point`, movable.
    // The cloud puff is added to `layer`, hidden, above every picture (z-order 700).
    void intialize(engine::Vec2 point, int id, int storyFrames, engine::Layer* layer);

    // Stops every action; movable again; shows the framed picture. The clouds keep their state.
    void reset();
    // When the picture stands exactly at home: locks it, tells the delegate and puffs the cloud.
    void check();
    // Shows the cloud over the picture and plays it once; it stays on its last frame.
    void playClouds();
    // Stops every action and plays the story, then endStoryAnim().
    void playStory();
    void endStoryAnim();
    // Stops every action and shows the first story frame.
    void showFirstFrame();
    // Stops every action and plays the lift.
    void takeCoin();
    // Plays the put-down and then endPutAnim(), without stopping what runs.
    void putCoin();
    void endPutAnim();

    // GameCoinDelegate: a picture reports to its game, never to itself.
    void nextLevel() override {}
    void onAnimationItemEnd() override {}

    // Whether the picture may still be lifted: false once found at home, until reset().
    bool movable = true;
    // Picture number 1 to 5; selects every frame and sound name of the picture.
    int id = 0;
    int storyFrames = 0;
    // Receives the two events; not owned.
    GameCoinDelegate* delegate = nullptr;
    // The home place, in window coordinates.
    engine::Vec2 homePosition;
    // Where the current press on the picture began; written by the game.
    engine::Vec2 touchPoint;
    // The cloud puff: a child of the game's layer, not of the picture (not owned).
    engine::Sprite* clouds = nullptr;

  private:
    GameCoinItem();
    // Shows the whole framed-picture file at the picture's current content size.
    void showFramedPicture();

    // Built once at set-up from the atlases loaded then.
    engine::Ref<engine::Animation> story;
    engine::Ref<engine::Animation> lift;
    engine::Ref<engine::Animation> putDown;
    engine::Ref<engine::Animation> cloudPuff;
};
