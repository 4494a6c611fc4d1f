#pragma once

#include "harness/GameHarness.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class GamePlatformer;
namespace platformer {
class PlatDuck;
class PlatMonster;
} // namespace platformer
namespace engine {
class Sprite;
} // namespace engine

// The platformer run through the harness, with the steps a player takes to reach a level and
// the level's actors as the player sees them.
class PlatformerTest : public testing::Test {
  protected:
    static constexpr int kPlatformerGame = 3;

    // Starts the library on the platformer and waits until the game layer shows.
    void startPlatformer(int width = 1280, int height = 800, std::uint32_t seed = 1);
    // Taps the shown image button whose normal picture is the file `normalPicture`.
    void tapButton(const std::string& normalPicture);
    void openLevelSelection();
    // Leaves the intro if it is up and starts level `n` as its level button does.
    void startLevel(int n);
    // Runs frames until `done` holds, at most `maxSeconds`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    [[nodiscard]] GamePlatformer& layer() const;
    [[nodiscard]] platformer::PlatDuck& duck(int index) const;
    [[nodiscard]] engine::Vec2 duckAt(int index) const;
    [[nodiscard]] std::vector<platformer::PlatMonster*> monsters() const;
    [[nodiscard]] std::vector<engine::Sprite*> coins() const;
    [[nodiscard]] bool endScreenShown() const;
    [[nodiscard]] bool levelSelectionShown() const;
    // A map point of the network in window coordinates.
    [[nodiscard]] engine::Vec2 mapPoint(float x, float y) const;
    // A finger taps the window at `point` and is lifted; one frame.
    void touch(engine::Vec2 point);
    // Touches the map point and waits until the walk has ended (at most `maxSeconds`).
    bool walkTo(float mapX, float mapY, double maxSeconds = 20);
    // The sound effects played since the last call.
    [[nodiscard]] std::vector<std::string> takeEffects();
    // Log lines that report a missing or unreadable asset.
    [[nodiscard]] std::vector<std::string> missingAssetWarnings() const;

    GameHarness game;
};
