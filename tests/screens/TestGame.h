#pragma once

#include "screens/GameLayer.h"

#include <functional>

namespace engine {
class Scene;
}

// A game built on the skeleton with nothing of its own: a level is one picture in playLayer.
// It borrows the dot-to-dot game's pictures and sounds, and counts its levels as the test
// says (12 for the usual grid, 9 for the three-column one).
class TestGame : public GameLayer {
  public:
    [[nodiscard]] static engine::Scene* scene(int levelCount);
    [[nodiscard]] static TestGame* create(int levelCount);

    // The levels built so far, in order.
    [[nodiscard]] const std::vector<int>& builtLevels() const { return builtLevels_; }
    // How often a pending level end was cancelled.
    [[nodiscard]] int cancelledLevelEnds() const { return cancelledLevelEnds_; }

    // Runs first whenever the game is asked to release its pictures.
    std::function<void()> beforeClearTextures;
    void clearTextures() override;

    using GameLayer::endScreen;
    using GameLayer::introScreen;
    using GameLayer::isPlaying;
    using GameLayer::level;
    using GameLayer::levelsScreen;
    using GameLayer::playLayer;
    using GameLayer::roundFinished;

  protected:
    void buildScenery() override;
    void buildLevel() override;
    void cancelPendingLevelEnd() override { ++cancelledLevelEnds_; }

  private:
    explicit TestGame(int levelCount);

    std::vector<int> builtLevels_;
    int cancelledLevelEnds_ = 0;
};
