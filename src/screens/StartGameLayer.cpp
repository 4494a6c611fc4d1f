/*
 * Assembles the intro screen and turns presses of its two buttons into calls on `delegate`. init()
 * measures the window, then adds the veil, the panel and the menu; addContentImageName() relies on
 * those measurements and so comes after it. The button callbacks capture the layer itself, whose
 * child the menu is.
 */
#include "screens/StartGameLayer.h"

#include "platform/scene/ColorLayer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"
#include "screens/ScreenDimming.h"

StartGameLayer* StartGameLayer::create() {
    auto* layer = new StartGameLayer();
    return engine::finishCreate(layer, layer->init());
}

StartGameLayer::~StartGameLayer() {
    background = nullptr;
    delegate = nullptr;
}

bool StartGameLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Has to come before the layout below, which reads winSize and the scale factors.
    measureRunningWindow();

    // Added first, so that the panel and the buttons are drawn over it.
    addChild(createScreenDimming());

    background = engine::Sprite::create("games_common/game_start_yellow_background.png");
    background->setScale(scaleMin);
    background->setPosition(winSize.width / 2, winSize.height / 2);

    auto* play = engine::MenuItem::create(
        "buttons/gameStart_play_normal.png", "buttons/gameStart_play_select.png",
        [this](engine::MenuItem* sender) { onPlayGameSelect(sender); });
    play->setScale(scaleMin);
    auto* back = engine::MenuItem::create(
        "buttons/endscreen_back_normal.png", "buttons/endscreen_back_select.png",
        [this](engine::MenuItem* sender) { backPressedCallback(sender); });
    back->setScale(scaleMin);

    // Side by side, 20 design points apart, centred on the middle of the window.
    const float buttonsY = 185 * scaleY;
    // The bounding box is read after setScale, so half of the scaled width is added. With
    // winSize.width 1280 and scaleX 1, play starts at x = 650 and back ends at x = 630.
    play->setPosition(winSize.width / 2 + 10 * scaleX + play->boundingBox().size.width / 2,
                      buttonsY);
    back->setPosition(winSize.width / 2 - 10 * scaleX - back->boundingBox().size.width / 2,
                      buttonsY);

    addChild(background);
    auto* menu = engine::Menu::create({play, back});
    // With the menu at the origin, the item positions computed above are window positions.
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void StartGameLayer::addContentImageName(const char* fileName) {
    auto* content = engine::Sprite::create(fileName);
    content->setScale(scaleMin);
    // The lift is in window pixels: it does not grow with the window.
    content->setPosition(winSize.width / 2, winSize.height / 2 + 20);
    addChild(content);
}

void StartGameLayer::onPlayGameSelect(engine::MenuItem* /*sender*/) {
    delegate->onStartGameSelected();
}

void StartGameLayer::backPressedCallback(engine::MenuItem* /*sender*/) {
    delegate->onIntroScreenBackSelect();
}
