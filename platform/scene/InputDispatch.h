#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/InputLayers.h"
#include "platform/scene/Touch.h"

#include <map>

namespace engine {

class Layer;
class Menu;
class MenuItem;
class Node;
class Scene;

// Hands a director's touches (already in window coordinates) and back key to the scene on the
// stage. Menus are served first, topmost first; a menu holds one finger at a time and a finger
// it holds never reaches a layer. The other fingers go to the layers on the stage that take
// touches, in the order they enabled touches, visible or not; the back key goes to the layers
// whose keys are enabled, in the order they enabled them. Layers of a scene that was dropped
// without its handlers are registered still but are not on the stage, so they get nothing.
// While a modal layer is on the stage, all of this happens inside it alone (see Layer).
class InputDispatch {
  public:
    InputDispatch();
    InputDispatch(const InputDispatch&) = delete;
    InputDispatch& operator=(const InputDispatch&) = delete;
    ~InputDispatch();

    // Layers register here while they are on the stage with the input enabled.
    [[nodiscard]] InputLayers& touchLayers() { return touchLayers_; }
    [[nodiscard]] InputLayers& keyLayers() { return keyLayers_; }
    [[nodiscard]] InputLayers& modalLayers() { return modalLayers_; }

    void touches(TouchPhase phase, Scene* stage, const TouchSet& touches);
    void backKey(Scene* stage);

    // Lets go of every finger a menu holds: the items show their normal picture again and no
    // handler fires (a transition is starting).
    void releaseMenuTouches();

  private:
    struct MenuTouch {
        Ref<Menu> menu;
        Ref<MenuItem> item;
    };

    // The node the input stays inside: the shown modal layer on the stage made modal last, or
    // the stage.
    [[nodiscard]] Node* inputRoot(Scene* stage) const;
    [[nodiscard]] bool holdsFingerOn(const Menu* menu) const;
    [[nodiscard]] MenuItem* findMenuItem(Node* node, Vec2 point, Menu*& menu) const;
    // Splits off the fingers menus hold; returns the rest.
    [[nodiscard]] TouchSet serveMenus(Scene* stage, TouchPhase phase, const TouchSet& touches);
    void deliverToLayers(Scene* stage, TouchPhase phase, const TouchSet& touches);

    std::map<int, MenuTouch> menuTouches_; // by finger id
    InputLayers touchLayers_;
    InputLayers keyLayers_;
    InputLayers modalLayers_;
};

} // namespace engine
