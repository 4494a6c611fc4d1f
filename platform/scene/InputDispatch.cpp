/*
 * Routes a batch of touches through serveMenus() and passes the fingers it returns on to
 * deliverToLayers(); the back key goes straight to the key layers. An entry in menuTouches_ ties a
 * finger to the item it pressed from Began until the finger ends, is cancelled or is released, so
 * its later phases need no new search. Both routes stay under the node that inputRoot() picks.
 */
#include "platform/scene/InputDispatch.h"

#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// Climbs to the topmost ancestor and compares it with the stage, so a node running under another
// root does not count. Without a stage the answer is false before `node` is looked at.
bool isOnStage(const Node* node, const Scene* stage) {
    if (stage == nullptr || !node->isRunning()) {
        return false;
    }
    const Node* root = node;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root == stage;
}

bool isShown(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// A node counts as inside itself, so a modal layer that also takes touches or keys still gets
// them.
bool isInside(const Node* node, const Node* root) {
    for (const Node* n = node; n != nullptr; n = n->parent()) {
        if (n == root) {
            return true;
        }
    }
    return false;
}

} // namespace

InputDispatch::InputDispatch() = default;
InputDispatch::~InputDispatch() = default;

Node* InputDispatch::inputRoot(Scene* stage) const {
    Node* root = stage;
    // A later match replaces an earlier one, so the last shown modal layer in enable order wins. A
    // hidden one is passed over and leaves the earlier choice standing.
    for (const Ref<Layer>& layer : modalLayers_.snapshot()) {
        if (isOnStage(layer.get(), stage) && isShown(layer.get())) {
            root = layer.get();
        }
    }
    return root;
}

bool InputDispatch::holdsFingerOn(const Menu* menu) const {
    return std::any_of(menuTouches_.begin(), menuTouches_.end(),
                       [menu](const auto& entry) { return entry.second.menu.get() == menu; });
}

MenuItem* InputDispatch::findMenuItem(Node* node, Vec2 point, Menu*& menu) const {
    // Topmost first: the children drawn over the node (last drawn first), the node itself, then
    // the children drawn under it. A hidden node hides every menu below it.
    if (!node->isVisible()) {
        return nullptr;
    }
    const auto& children = node->children();
    // Both loops share this iterator, which relies on children sorted by rising z-order. With
    // orders -1, 0 and 2, the first loop tries 2 and 0, then the node itself gets its turn, and
    // the second loop takes up at -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        if (MenuItem* item = findMenuItem(*child, point, menu)) {
            return item;
        }
    }
    // A menu that already holds a finger is skipped, not treated as a barrier: a second finger may
    // still find an item of another menu beneath it, or fall through to the layers.
    if (auto* candidate = dynamic_cast<Menu*>(node); candidate && !holdsFingerOn(candidate)) {
        if (MenuItem* item = candidate->itemForTouch(point)) {
            menu = candidate;
            return item;
        }
    }
    for (; child != children.rend(); ++child) {
        if (MenuItem* item = findMenuItem(*child, point, menu)) {
            return item;
        }
    }
    return nullptr;
}

TouchSet InputDispatch::serveMenus(Scene* stage, TouchPhase phase, const TouchSet& touches) {
    Node* root = inputRoot(stage);
    TouchSet rest;
    for (const Touch& touch : touches) {
        auto held = menuTouches_.find(touch.id);
        if (phase == TouchPhase::Began) {
            if (held != menuTouches_.end()) {
                // A finger that began again without ending lets go of its item first.
                held->second.item->unpress();
                menuTouches_.erase(held);
            }
            Menu* menu = nullptr;
            if (MenuItem* item = findMenuItem(root, touch.location, menu)) {
                menuTouches_.emplace(touch.id, MenuTouch{menu, item});
                item->press();
            } else {
                rest.push_back(touch);
            }
            continue;
        }
        if (held == menuTouches_.end()) {
            rest.push_back(touch);
            continue;
        }
        // A copy, because the entry is erased below while the item is still in use. Its references
        // keep menu and item alive even if the item's handler removes them from the scene.
        const MenuTouch taken = held->second;
        MenuItem* item = taken.item.get();
        // Checked again in each later phase, since the menu may have been disabled, hidden or shut
        // out by a modal layer after the press. If the check fails, the item is unpressed and
        // cannot activate, but the finger still does not reach the layers.
        const bool serves = item->parent() == taken.menu.get() && taken.menu->isEnabled() &&
                            item->isEnabled() && item->isVisible() &&
                            taken.menu->isShownOnStage() && isOnStage(item, stage) &&
                            isInside(item, root);
        const bool onItem = serves && item->hitTest(touch.location);
        switch (phase) {
        case TouchPhase::Moved:
            // Sliding off the item unpresses it and sliding back presses it again; the finger
            // never passes to a neighbouring item.
            if (onItem) {
                item->press();
            } else {
                item->unpress();
            }
            break;
        case TouchPhase::Ended:
            // Erased before activate(), so that a handler leading back here, for example to
            // releaseMenuTouches(), no longer finds this finger held.
            menuTouches_.erase(held);
            item->unpress();
            if (onItem) {
                item->activate();
            }
            break;
        case TouchPhase::Cancelled:
            menuTouches_.erase(held);
            item->unpress();
            break;
        case TouchPhase::Began:
            break;
        }
    }
    return rest;
}

void InputDispatch::deliverToLayers(Scene* stage, TouchPhase phase, const TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // Worked out anew after serveMenus(), as an item activated there may have brought up or closed
    // a modal layer.
    const Node* root = inputRoot(stage);
    for (const Ref<Layer>& layer : touchLayers_.snapshot()) {
        // Tested just before each call, because the handler of an earlier layer may have
        // unregistered this one or taken it off the stage.
        if (!touchLayers_.contains(layer.get()) || !isOnStage(layer.get(), stage) ||
            !isInside(layer.get(), root)) {
            continue;
        }
        switch (phase) {
        case TouchPhase::Began:
            layer->onTouchesBegan(touches);
            break;
        case TouchPhase::Moved:
            layer->onTouchesMoved(touches);
            break;
        case TouchPhase::Ended:
            layer->onTouchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            layer->onTouchesCancelled(touches);
            break;
        }
    }
}

void InputDispatch::touches(TouchPhase phase, Scene* stage, const TouchSet& touches) {
    deliverToLayers(stage, phase, serveMenus(stage, phase, touches));
}

void InputDispatch::backKey(Scene* stage) {
    const Node* root = inputRoot(stage);
    for (const Ref<Layer>& layer : keyLayers_.snapshot()) {
        if (keyLayers_.contains(layer.get()) && isOnStage(layer.get(), stage) &&
            isInside(layer.get(), root)) {
            layer->onBackKey();
        }
    }
}

void InputDispatch::releaseMenuTouches() {
    auto released = std::move(menuTouches_);
    // A moved-from map is only guaranteed to be valid, not empty, hence the clear. Emptying it
    // before the loop means no finger counts as held while the items are unpressed.
    menuTouches_.clear();
    for (auto& [id, taken] : released) {
        taken.item->unpress();
    }
}

} // namespace engine
