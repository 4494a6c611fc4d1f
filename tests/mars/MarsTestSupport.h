#pragma once

#include "harness/GameTest.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class GameMars;
class GameMarsItem;
namespace engine {
class Label;
class Sprite;
} // namespace engine

// The Mars game run through the harness, with the steps a player takes to reach a level and the
// level's nodes as the player sees them.
class MarsTest : public GameTest<GameMars> {
  protected:
    static constexpr int kMarsGame = 1;

    MarsTest() : GameTest(kMarsGame, "the Mars game", {"cannot read"}) {}

    void startMars(int width = 1280, int height = 800, std::uint32_t seed = 1) {
        startGame(width, height, seed);
    }
    // Leaves the intro if it is up and starts level `n` as its level button does (also a
    // locked one); forgets the sounds so far. Unlike the shared step it runs no frame after.
    void startLevel(int n);
    [[nodiscard]] GameMars& marsLayer() const { return layer(); }
    // The martians the player sees (shown, on a visible layer), in drawing order.
    [[nodiscard]] std::vector<GameMarsItem*> visibleMartians() const;
    // Those of one kind, told apart by their strips as the player tells them by their look.
    [[nodiscard]] std::vector<GameMarsItem*> visibleMartians(bool good) const;
    // A finger taps the middle of the martian's touch area.
    void tapMartian(const GameMarsItem& martian);
    [[nodiscard]] engine::Label* counterLabel() const;
    [[nodiscard]] engine::Sprite* timeCounter() const;
    [[nodiscard]] engine::Sprite* touchRing() const;
};

extern template class GameTest<GameMars>;

inline const std::string kTapCorrectSound = "mars/sounds/Tap_Correct.mp3";
inline const std::string kPinkSound = "mars/sounds/Pink_alien.mp3";
inline const std::string kMissSound = "mars/sounds/Marsian_miss_alien.mp3";
inline const std::string kTimeOutSound = "mars/sounds/Marsian_Game_end_time_out.mp3";
inline const std::string kTakeOffSound = "mars/sounds/Spaceship_Take_Off.mp3";
