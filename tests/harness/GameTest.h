#pragma once

#include "harness/GameHarness.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

// The steps every game's suite takes through the harness whatever the game: tapping the
// shared screens' buttons, running frames until something holds, and reading what the player
// heard and what the log says of missing assets.
class GameTestBase : public testing::Test {
  protected:
    // `ownAssetSymptoms` are the game's own log phrases of a missing asset, beside the shared
    // ones every game's loading reports.
    explicit GameTestBase(std::vector<std::string> ownAssetSymptoms = {});

    // Taps the shown image button whose normal picture is the file `normalPicture`.
    void tapButton(const std::string& normalPicture);
    // Presses play on the intro screen.
    void openLevelSelection();
    // Presses play if the intro screen is up.
    void leaveIntro();
    // Runs frames until `done` holds, at most `maxSeconds`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    [[nodiscard]] bool endScreenShown() const;
    [[nodiscard]] bool levelSelectionShown() const;
    // The one sprite whose frame name starts with `prefix`, whichever frame of its animation it
    // shows; a failure names it `what` when there is not exactly one.
    [[nodiscard]] engine::Sprite* spriteFramed(const std::string& prefix, const char* what) const;

    // The sound effects played since the last call.
    [[nodiscard]] std::vector<std::string> takeEffects();
    // Forgets the audio calls made so far.
    void forgetSounds();
    // Log lines that report a missing or unreadable asset.
    [[nodiscard]] std::vector<std::string> missingAssetWarnings() const;

    GameHarness game;

  private:
    std::vector<std::string> assetSymptoms_;
};

// A game's suite: the library started on game `gameId`, whose game layer is a `Layer`. A
// game's fixture derives from it and explicitly instantiates it in its own source, so the
// suite's tests need not see the layer's definition.
template <class Layer> class GameTest : public GameTestBase {
  protected:
    // `title` names the game in failure messages ("the ice floe game").
    GameTest(int gameId, std::string title, std::vector<std::string> ownAssetSymptoms = {})
        : GameTestBase(std::move(ownAssetSymptoms)), gameId_(gameId), title_(std::move(title)) {}

    // Starts the library on the game and waits until the game layer shows.
    void startGame(int width = 1280, int height = 800, std::uint32_t seed = 1);
    // Leaves the intro if it is up and starts level `n` as its level button does (also a
    // locked one); forgets the sounds so far.
    void startLevel(int n);

    // The running game layer; a test without one cannot go on. Searched once per step of the
    // library (GameHarness::libraryCalls): the bots ask for it many times in every frame.
    [[nodiscard]] Layer& layer() const;

  private:
    int gameId_;
    std::string title_;
    mutable Layer* foundLayer_ = nullptr;
    mutable std::uint64_t layerFoundAt_ = 0;
};

template <class Layer> void GameTest<Layer>::startGame(int width, int height, std::uint32_t seed) {
    game.start(gameId_, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            auto layers = findAll<Layer>(game.runningScene());
            return !layers.empty() && isShown(*layers.front());
        },
        3))
        << title_ << " never showed";
}

template <class Layer> void GameTest<Layer>::startLevel(int n) {
    leaveIntro();
    layer().onLevelSelect(n);
    game.frames(1);
    forgetSounds();
}

template <class Layer> Layer& GameTest<Layer>::layer() const {
    if (foundLayer_ != nullptr && layerFoundAt_ == game.libraryCalls()) {
        return *foundLayer_;
    }
    auto layers = findAll<Layer>(game.runningScene());
    if (layers.empty()) {
        ADD_FAILURE() << "no layer of " << title_ << " is running";
        std::abort();
    }
    foundLayer_ = layers.front();
    layerFoundAt_ = game.libraryCalls();
    return *foundLayer_;
}
