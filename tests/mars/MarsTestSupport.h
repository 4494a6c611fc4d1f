#pragma once

#include "harness/GameHarness.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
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
class MarsTest : public testing::Test {
  protected:
    static constexpr int kMarsGame = 1;

    // Starts the library on the Mars game and waits until the game layer shows.
    void startMars(int width = 1280, int height = 800, std::uint32_t seed = 1);
    // Taps the shown image button whose normal picture is the file `normalPicture`.
    void tapButton(const std::string& normalPicture);
    // Presses play on the intro screen.
    void openLevelSelection();
    // Leaves the intro if it is up and starts level `n` as its level button does (also a
    // locked one); forgets the sounds so far.
    void startLevel(int n);
    // Runs frames until `done` holds, at most `maxSeconds`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    [[nodiscard]] GameMars& marsLayer() const;
    // The martians the player sees (shown, on a visible layer), in drawing order.
    [[nodiscard]] std::vector<GameMarsItem*> visibleMartians() const;
    // Those of one kind, told apart by their strips as the player tells them by their look.
    [[nodiscard]] std::vector<GameMarsItem*> visibleMartians(bool good) const;
    // A finger taps the middle of the martian's touch area.
    void tapMartian(const GameMarsItem& martian);
    [[nodiscard]] engine::Label* counterLabel() const;
    [[nodiscard]] engine::Sprite* timeCounter() const;
    [[nodiscard]] engine::Sprite* touchRing() const;
    [[nodiscard]] bool endScreenShown() const;
    [[nodiscard]] bool levelSelectionShown() const;
    // The sound effects played since the last call.
    [[nodiscard]] std::vector<std::string> takeEffects();
    void forgetSounds();
    // Log lines that report a missing or unreadable asset.
    [[nodiscard]] std::vector<std::string> missingAssetWarnings() const;

    GameHarness game;
};

inline const std::string kTapCorrectSound = "mars/sounds/Tap_Correct.mp3";
inline const std::string kPinkSound = "mars/sounds/Pink_alien.mp3";
inline const std::string kMissSound = "mars/sounds/Marsian_miss_alien.mp3";
inline const std::string kTimeOutSound = "mars/sounds/Marsian_Game_end_time_out.mp3";
inline const std::string kTakeOffSound = "mars/sounds/Spaceship_Take_Off.mp3";
