#pragma once

#include "harness/GameTest.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class GameIce;
class IceFloe;
class Fish;
class Penguin;
namespace engine {
class Label;
class Sprite;
} // namespace engine

// The ice floe game run through the harness, with the steps a player takes to reach a level
// and the level's nodes as the player sees them.
class IceTest : public GameTest<GameIce> {
  protected:
    static constexpr int kIceGame = 5;
    // Longer than the time touches must lie apart.
    static constexpr double kBetweenTaps = 0.35;

    IceTest() : GameTest(kIceGame, "the ice floe game", {"cannot read sound"}) {}

    void startIce(int width = 1280, int height = 800, std::uint32_t seed = 1) {
        startGame(width, height, seed);
    }
    [[nodiscard]] GameIce& iceLayer() const { return layer(); }
    // The level's floes in table order.
    [[nodiscard]] std::vector<IceFloe*> levelFloes() const;
    [[nodiscard]] IceFloe* floe(int index) const { return levelFloes().at(index); }
    // The numbers of the numbered floes, label i belonging to floe i.
    [[nodiscard]] std::vector<engine::Label*> numberLabels() const;
    [[nodiscard]] std::vector<Penguin*> penguins() const;
    [[nodiscard]] std::vector<Fish*> fish() const;
    [[nodiscard]] std::vector<engine::Sprite*> rewardStars() const;
    [[nodiscard]] engine::Sprite* head() const;
    // The feedback word, whichever frame it shows.
    [[nodiscard]] engine::Sprite* feedbackWord() const;
    // Whether the end screen shows its next button (the passed layout).
    [[nodiscard]] bool nextButtonShown() const;

    // The middle of floe `index`'s hit area.
    [[nodiscard]] engine::Vec2 floeCentre(int index) const;
    // A finger taps floe `index`, then the player waits long enough for the next tap to count.
    void tapFloe(int index);
    // Taps the numbered floes 0 to count - 1 in order.
    void tapInOrder(int count);
};

extern template class GameTest<GameIce>;

// Whether `frame` is a floe frame "<prefix>NNNN.png" numbered first to last.
[[nodiscard]] bool isFloeFrame(const std::string& frame, const char* prefix, int first, int last);
// The number behind `stem` in a frame name ("penguin1_" and "penguin1_81.png" give 81), or -1
// when the name has another stem.
[[nodiscard]] int frameNumber(const std::string& frame, const std::string& stem);

inline const std::string kTapSound = "ice/sounds/ice_Tap_Ice.mp3";
inline const std::string kSinkSound = "ice/sounds/ice_Ice_Sinking.mp3";
inline const std::string kAllOkSound = "ice/sounds/ice_allok.mp3";
inline const std::string kLostSound = "ice/sounds/Marsian_Game_end_time_out.mp3";
