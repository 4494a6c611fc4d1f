#pragma once

#include "harness/GameTest.h"
#include "platform/base/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameCoin;
class GameCoinItem;

// The coin game run through the harness, with the steps a player takes and the board as the
// player sees it.
class CoinTest : public GameTest<GameCoin> {
  protected:
    static constexpr int kCoinGame = 4;
    static constexpr int kPictures = 5;

    CoinTest() : GameTest(kCoinGame, "the coin game", {"cannot read sound"}) {}

    // Starts the library on the coin game and waits until the intro speech plays.
    void startCoins(int width = 1280, int height = 800, std::uint32_t seed = 1);
    // Presses play on the intro screen and forgets the sounds so far.
    void play();

    [[nodiscard]] GameCoin& coinLayer() const { return layer(); }
    [[nodiscard]] GameCoinItem& item(int index) const;
    // Where place i lies in the window, computed here from the table and the window size.
    [[nodiscard]] engine::Vec2 expectedPlace(int i) const;
    // The place index picture `index` stands on, or -1.
    [[nodiscard]] int placeOf(int index) const;
    // For each picture index, the place it stands on.
    [[nodiscard]] std::array<int, 5> arrangement() const;
    // The arrStart row of the arrangement, or -1.
    [[nodiscard]] int arrangementRow() const;
    // Reshuffles (as a new game does) until the pictures stand as in arrStart row `row`.
    void arrangeRow(int row);
    // The centre of place i in the window, where a finger holds a picture that stands there.
    [[nodiscard]] engine::Vec2 placeCentre(int i) const;

    // A finger presses picture `index` at its centre, moves 3 points to lift it, drags it to
    // `to` and lifts there, one frame between steps.
    void drag(int index, engine::Vec2 to);
    // Drags picture `index` onto place i.
    void dragToPlace(int index, int place);
    // Swaps pictures into their homes through touches until all five are home.
    void solveByTouches();
    // Taps the four pictures waiting in the finale, so their stories end sooner.
    void hurryTheFinale();

    int width_ = 1280;
    int height_ = 800;
};

extern template class GameTest<GameCoin>;

// The story sound of picture `id` (1 to 5).
[[nodiscard]] std::string storySound(int id);

inline const std::string kCorrectSound = "coins/sounds/Place_coin_correct.mp3";
inline const std::string kWrongSound = "coins/sounds/Place_coin_wrong.mp3";
inline const std::string kMissSound = "coins/sounds/Miss_hole.mp3";
inline const std::string kPickUpSound = "coins/sounds/Pick_up_coin.mp3";
inline const std::string kSuccessSound = "coins/sounds/Succes.mp3";
