#pragma once

#include "harness/GameHarness.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GameDots;
namespace engine {
class Label;
class Sprite;
} // namespace engine

// The dot-to-dot game run through the harness, with the steps a player takes to reach a level
// and the level's nodes as the player sees them.
class DotsTest : public testing::Test {
  protected:
    static constexpr int kDotsGame = 2;
    static constexpr int kDotCount = 15;

    // Starts the library on the dot-to-dot game and waits until the game layer shows.
    void startDots(int width = 1280, int height = 800, std::uint32_t seed = 1);
    // Taps the shown image button whose normal picture is the file `normalPicture`.
    void tapButton(const std::string& normalPicture);
    // Presses play on the intro screen.
    void openLevelSelection();
    // Leaves the intro if it is up and starts level `n` as its level button does (also a
    // locked one).
    void startLevel(int n);
    // Runs frames until `done` holds, at most `maxSeconds`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    [[nodiscard]] GameDots& dotsLayer() const;
    // The level's dots in touch order.
    [[nodiscard]] std::vector<engine::Sprite*> levelDots() const;
    [[nodiscard]] engine::Sprite* dot(int index) const { return levelDots().at(index); }
    // The letter picture beside dot `index` ("a1.png" for 0).
    [[nodiscard]] engine::Sprite* letterPicture(int index) const;
    // The bottom letter of dot `index` ("A" for 0), not its shadow.
    [[nodiscard]] engine::Label* bottomLetter(int index) const;
    [[nodiscard]] engine::Sprite* letterMarker() const;
    // The star burst (whatever frame it shows).
    [[nodiscard]] engine::Sprite* explosion() const;
    [[nodiscard]] bool endScreenShown() const;
    [[nodiscard]] bool levelSelectionShown() const;

    // A finger taps the centre of dot `index`.
    void touchDot(int index);
    // Joins dots 0 to count - 1 in order, one tap a frame.
    void joinDots(int count);
    // The sound effects played since the last call.
    [[nodiscard]] std::vector<std::string> takeEffects();
    // Forgets the audio calls made so far.
    void forgetSounds();
    // The colour of a window pixel (origin bottom-left) in the last drawn frame.
    [[nodiscard]] engine::Color4 pixelAt(engine::Vec2 point) const;
    // Log lines that report a missing or unreadable asset.
    [[nodiscard]] std::vector<std::string> missingAssetWarnings() const;

    GameHarness game;
};

// The frame names of the dots: pending, awaited, joined.
inline const std::string kPendingDot = "dot1.png";
inline const std::string kAwaitedDot = "dot2.png";
inline const std::string kJoinedDot = "dot3.png";
inline const std::string kCorrectSound = "dot2dot/sounds/correct_dot.mp3";
inline const std::string kWrongSound = "dot2dot/sounds/wrong_dot.mp3";
inline const std::string kFinishedSound = "dot2dot/sounds/finished_dot.mp3";
