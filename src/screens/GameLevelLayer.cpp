/*
 * Builds the grid of level buttons and keeps it in step with the number of unlocked levels that
 * the host stores. The owner adds the banner first and the buttons after it. A button's tag,
 * counted from 1, ties together its pictures, its level and the choice reported to the delegate.
 * Building the grid and passing a level both read the store again through a key made from
 * gameName, refresh the member copy and end in updateMenu().
 */
#include "screens/GameLevelLayer.h"

#include "platform/scene/ColorLayer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/ScreenDimming.h"
#include "screens/StoredProgress.h"

#include <vector>

namespace {

// How much the pressed picture grows over the normal one.
constexpr float kPressedGrowth = 1.15f;

[[nodiscard]] engine::Sprite* levelPicture(const char* fileName, float scaleX, float scaleY) {
    auto* sprite = engine::Sprite::create(fileName);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return sprite;
}

} // namespace

GameLevelLayer* GameLevelLayer::create() {
    auto* layer = new GameLevelLayer();
    return engine::finishCreate(layer, layer->init());
}

GameLevelLayer::~GameLevelLayer() {
    menu = nullptr;
    delegate = nullptr;
}

bool GameLevelLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Measured once here; the banner and the buttons added later are laid out with these same
    // factors.
    measureRunningWindow();
    addChild(createScreenDimming());
    return true;
}

void GameLevelLayer::addBannerImageName(const char* fileName) {
    auto* banner = engine::Sprite::create(fileName);
    banner->setScale(scaleMin);
    // The box is read after the scaling: a picture 200 high at scaleMin 1.5 measures 300, so its
    // centre lies 150 below the top edge.
    banner->setPosition(winSize.width / 2, winSize.height - banner->boundingBox().size.height / 2);
    addChild(banner);
}

void GameLevelLayer::addMenuImageNamesWithNormal(const NameBuffer* unlockedNames,
                                                 const NameBuffer* lockedNames, int count) {
    // Kept for updateLevel(), which needs the same upper bound to check and raise the store.
    levelCount = count;
    // Nine levels make a square of three columns, moved right to stay centred.
    const int columns = count == 9 ? 3 : 4;
    // At scale 1 a row starts at x = 280, or at 410 for nine levels.
    const int offsetX = count == 9 ? static_cast<int>(130 * scaleX) : 0;
    const int rowStartX = static_cast<int>(280 * scaleX + offsetX);
    int x = rowStartX;
    int y = static_cast<int>(550 * scaleY);
    const int gapX = static_cast<int>(45 * scaleX);
    const int gapY = static_cast<int>(45 * scaleY);

    std::vector<engine::MenuItem*> items;
    for (int i = 1; i <= count; ++i) {
        auto* normal = levelPicture(unlockedNames[i - 1], scaleX, scaleY);
        auto* pressed = levelPicture(unlockedNames[i - 1], scaleX, scaleY);
        auto* disabled = levelPicture(lockedNames[i - 1], scaleX, scaleY);
        auto* item = engine::MenuItem::createWithSprites(
            normal, pressed, disabled,
            [this](engine::MenuItem* sender) { onItemSelectCallback(sender); });

        // The pressed copy grows out of the normal picture's bottom-left corner.
        pressed->setScale(kPressedGrowth * pressed->scaleX());
        pressed->setAnchorPoint({0.5f, 0.5f});
        // Measured after the growth: a picture 100 wide at scale 1 gives 115, which puts its
        // centre at 57.5.
        const engine::Size grown = pressed->boundingBox().size;
        pressed->setPosition(grown.width / 2, grown.height / 2);

        item->setPosition(static_cast<float>(x), static_cast<float>(y));
        item->setTag(i);
        // Provisional: updateMenu() sets the state of each button again once the stored progress
        // is known.
        if (i > 1) {
            item->setEnabled(false);
        }

        const engine::Size normalSize = normal->boundingBox().size;
        x = static_cast<int>(static_cast<float>(x) + normalSize.width + static_cast<float>(gapX));
        // The last button of a row sends the next one back to rowStartX and down by this picture's
        // height plus the gap. With four columns that happens after levels 4, 8 and so on.
        if (i % columns == 0) {
            y = static_cast<int>(static_cast<float>(y) -
                                 (normalSize.height + static_cast<float>(gapY)));
            x = rowStartX;
        }
        items.push_back(item);
    }

    menu = engine::Menu::create(items);
    // At the origin, so that the item positions worked out above count from the layer's own
    // corner.
    menu->setPosition(0, 0);
    addChild(menu);

    NameBuffer key;
    makeProgressKey(gameName, key);
    unlockedLevels = readStoredProgress(key, levelCount, 1);
    updateMenu();
}

void GameLevelLayer::onItemSelectCallback(engine::MenuItem* sender) {
    // Needs `delegate` to be set before a button can be pressed.
    delegate->onLevelSelect(sender->tag());
}

void GameLevelLayer::updateLevel(int level, int /*count*/) {
    NameBuffer key;
    makeProgressKey(gameName, key);
    // Read afresh, so the step counts from what the host holds and not from an older member value.
    // With 3 of 12 levels stored, level 7 gives 4 and not 7, while level 3 changes nothing.
    unlockedLevels = readStoredProgress(key, levelCount, 0);
    // One level more, and never one the game does not have.
    if (level > unlockedLevels && unlockedLevels < levelCount) {
        ++unlockedLevels;
        raiseStoredProgress(key, unlockedLevels, levelCount, 0);
    }
    updateMenu();
}

void GameLevelLayer::updateMenu() {
    // Buttons are found by tag, not by child order, so the tags must run from 1 without gaps. With
    // 2 levels unlocked, tags 1 and 2 are enabled. The menu must have been built by then.
    for (std::size_t i = 0; i < menu->childrenCount(); ++i) {
        auto* item = static_cast<engine::MenuItem*>(menu->childByTag(static_cast<int>(i) + 1));
        item->setEnabled(static_cast<int>(i) < unlockedLevels);
    }
}
