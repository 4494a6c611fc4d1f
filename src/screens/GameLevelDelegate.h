#pragma once

// Receives the level chosen on the level-selection screen.
class GameLevelDelegate {
  public:
    virtual ~GameLevelDelegate() = default;
    // The button of `level` (1-based) was pressed.
    virtual void onLevelSelect(int level) { (void)level; }
};
