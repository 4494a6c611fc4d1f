#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "screens/GameLevelDelegate.h"
#include "screens/ProgressKey.h"
#include "screens/ScaleFactors.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

// The level-selection screen: a dimmed window with the game's banner at the top and a grid of
// level buttons, row by row from the top-left (four columns, or three for a game of exactly
// nine levels). Levels unlock one after another; the host keeps the number of unlocked levels
// under the game's progress key ("%s_level"), and level n can be chosen when n is at most that
// number.
//
// Calling order: create(), addBannerImageName(...), set `delegate` and `gameName`,
// addMenuImageNamesWithNormal(...), hide the layer and add it to the game. When a level has
// been passed, updateLevel(...).
class GameLevelLayer : public engine::Layer, public GameLevelDelegate, protected ScaleFactors {
  public:
    [[nodiscard]] static GameLevelLayer* create();
    ~GameLevelLayer() override;

    // Only the dimming; banner and buttons are added by the owner.
    bool init() override;

    // The banner, scaled by smin, centred and touching the top edge.
    void addBannerImageName(const char* fileName);
    // Builds `count` level buttons from the pictures of entry i - 1 for level i (unlocked
    // picture for normal and pressed, locked picture for disabled), reads the stored progress
    // (a game never played, or one whose stored number is no progress, has level 1 unlocked;
    // see StoredProgress.h) and enables the buttons it unlocks.
    void addMenuImageNamesWithNormal(const NameBuffer* unlockedNames, const NameBuffer* lockedNames,
                                     int count);
    // Handler of every level button: delegate->onLevelSelect(the button's tag, its level).
    void onItemSelectCallback(engine::MenuItem* sender);
    // Records that `level` has been reached: reads the stored progress and, when `level` lies
    // beyond it, unlocks exactly one more level (never one past the game's last) and raises
    // the store to that. `count` is not used.
    void updateLevel(int level, int count);
    // Enables the buttons of the unlocked levels and disables the others.
    void updateMenu();

    // Receives the chosen level; not owned.
    GameLevelDelegate* delegate = nullptr;
    // The game's name for the progress key; not owned; set before addMenuImageNamesWithNormal.
    const char* gameName = nullptr;

  private:
    GameLevelLayer() = default;
    // The window's factors, not the node's own scale.
    using ScaleFactors::scaleX;
    using ScaleFactors::scaleY;

    // The level buttons; a child of the layer.
    engine::Menu* menu = nullptr;
    int levelCount = 0;
    // As last read from or written to the host; 0 to levelCount.
    int unlockedLevels = 0;
};
