/*
 * Finds which button of a window-sized container lies under a touch. The search walks the child
 * list from its end, where the nodes drawn last sit, and finds nothing while the menu is disabled
 * or hidden.
 */
#include "platform/scene/Menu.h"

#include "platform/base/Current.h"
#include "platform/scene/Director.h"
#include "platform/scene/MenuItem.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    return finishCreate(menu, menu->initWithItems(items));
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setContentSize(Current<Director>::get().winSize());
    for (MenuItem* item : items) {
        // Items of equal z-order stack in list order, the last on top. A null item, or one that
        // already has a parent, aborts in addChild.
        addChild(item);
    }
    return true;
}

MenuItem* Menu::itemForTouch(Vec2 worldPoint) const {
    if (!enabled_ || !isShownOnStage()) {
        return nullptr;
    }
    const auto& items = children();
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::isShownOnStage() const {
    for (const Node* node = this; node != nullptr; node = node->parent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
