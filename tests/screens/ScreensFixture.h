#pragma once

#include "TestGame.h"
#include "harness/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class MenuItem;
}
class ParentalGate;

// A started library running the test game on its intro screen, with the progress the test
// stores beforehand.
class ScreensFixture : public testing::Test {
  protected:
    // The host names no game, so the loading screen stays until the test game replaces it.
    void startGame(int levelCount, std::optional<int> storedProgress = std::nullopt,
                   int width = 1280, int height = 800);

    // The button showing `normalPicture` under `root`; fails the test unless there is exactly one.
    [[nodiscard]] engine::MenuItem* button(engine::Node* root, std::string_view normalPicture);
    // The level-selection button of `level`.
    [[nodiscard]] engine::MenuItem* levelButton(int level);
    // The levels whose buttons are enabled, in order.
    [[nodiscard]] std::vector<int> enabledLevels();
    // The end screen's buttons.
    [[nodiscard]] engine::MenuItem* endBackButton();
    [[nodiscard]] engine::MenuItem* endAgainButton();
    [[nodiscard]] engine::MenuItem* endNextButton();
    // The corner back button shown during play.
    [[nodiscard]] engine::MenuItem* cornerBackButton();
    // The bridge calls since the last take that start with `prefix`.
    [[nodiscard]] std::vector<std::string> hostCallsStartingWith(std::string_view prefix);

    // The parental gate open over the end screen, or null.
    [[nodiscard]] ParentalGate* gate() const;
    // Finger `finger` comes down on the open gate's button and stays there for `seconds`;
    // it lifts afterwards when `lift`.
    void holdGateButton(double seconds, int finger = 1, bool lift = true);

    // Intro -> level selection through the play button.
    void openLevelSelection();
    // Intro -> level selection -> level `level` through the buttons.
    void playLevel(int level);

    GameHarness harness;
    TestGame* game = nullptr;
};

// A window size, printed (and so named in test names) as "1280x800".
struct Window {
    int width;
    int height;
};
void PrintTo(const Window& window, std::ostream* out);

// The levels 1 to n.
[[nodiscard]] std::vector<int> levelsUpTo(int n);

// A point at the centre of a node in window coordinates, for comparisons.
[[nodiscard]] engine::Vec2 centreOf(const engine::Node* node);

// Whether two points agree to a thousandth of a pixel; the message shows both.
[[nodiscard]] testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected);
