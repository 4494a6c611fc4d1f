#pragma once

// Receives what a coin-game picture reports to its game.
class GameCoinDelegate {
  public:
    virtual ~GameCoinDelegate() = default;
    // A picture has just been found at its home place.
    virtual void nextLevel() {}
    // A picture's story animation has ended (a story cut short by another look sends nothing).
    virtual void onAnimationItemEnd() {}
};
