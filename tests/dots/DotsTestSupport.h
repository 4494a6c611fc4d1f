#pragma once

#include "harness/GameTest.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class GameDots;
namespace engine {
class Label;
class Sprite;
} // namespace engine

// The dot-to-dot game run through the harness, with the steps a player takes to reach a level
// and the level's nodes as the player sees them.
class DotsTest : public GameTest<GameDots> {
  protected:
    static constexpr int kDotsGame = 2;
    static constexpr int kDotCount = 15;

    DotsTest() : GameTest(kDotsGame, "the dot-to-dot game") {}

    void startDots(int width = 1280, int height = 800, std::uint32_t seed = 1) {
        startGame(width, height, seed);
    }
    [[nodiscard]] GameDots& dotsLayer() const { return layer(); }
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

    // A finger taps the centre of dot `index`.
    void touchDot(int index);
    // Joins dots 0 to count - 1 in order, one tap a frame.
    void joinDots(int count);
    // The colour of a window pixel (origin bottom-left) in the last drawn frame.
    [[nodiscard]] engine::Color4 pixelAt(engine::Vec2 point) const;
};

extern template class GameTest<GameDots>;

// The frame names of the dots: pending, awaited, joined.
inline const std::string kPendingDot = "dot1.png";
inline const std::string kAwaitedDot = "dot2.png";
inline const std::string kJoinedDot = "dot3.png";
inline const std::string kCorrectSound = "dot2dot/sounds/correct_dot.mp3";
inline const std::string kWrongSound = "dot2dot/sounds/wrong_dot.mp3";
inline const std::string kFinishedSound = "dot2dot/sounds/finished_dot.mp3";
