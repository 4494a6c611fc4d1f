#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"

#include <map>
#include <vector>

namespace engine {

class Layer;
class Menu;
class MenuItem;
class Node;
class Scene;

// Hands a director's touches (already in window coordinates) and back key to the scene on the
// stage. Menus are served first, topmost first; a menu holds one finger at a time and a finger
// it holds never reaches a layer. The other fingers go to the layers that take touches, in the
// order they registered (entering the stage with touches enabled, or enabling them there),
// visible or not. Layers of a scene that was dropped without its handlers are registered still
// but are not on the stage, so they get nothing.
class InputDispatch {
  public:
    InputDispatch();
    InputDispatch(const InputDispatch&) = delete;
    InputDispatch& operator=(const InputDispatch&) = delete;
    ~InputDispatch();

    void addTouchLayer(Layer* layer);
    void removeTouchLayer(Layer* layer);
    void addKeyLayer(Layer* layer);
    void removeKeyLayer(Layer* layer);

    void touchesBegan(Scene* stage, const TouchSet& touches);
    void touchesMoved(Scene* stage, const TouchSet& touches);
    void touchesEnded(Scene* stage, const TouchSet& touches);
    void touchesCancelled(Scene* stage, const TouchSet& touches);
    void backKey(Scene* stage);

    // Lets go of every finger a menu holds: the items show their normal picture again and no
    // handler fires (a transition is starting).
    void releaseMenuTouches();
    // Lets go of the fingers a menu holds among `touches` without firing (they lifted while
    // nothing was delivered).
    void forgetTouches(const TouchSet& touches);

  private:
    struct MenuTouch {
        Ref<Menu> menu;
        Ref<MenuItem> item;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    [[nodiscard]] bool holdsFingerOn(const Menu* menu) const;
    [[nodiscard]] MenuItem* findMenuItem(Node* node, Vec2 point, Menu*& menu) const;
    // Splits off the fingers menus hold; returns the rest.
    [[nodiscard]] TouchSet serveMenus(Scene* stage, Phase phase, const TouchSet& touches);
    void deliverToLayers(Scene* stage, Phase phase, const TouchSet& touches);

    std::map<int, MenuTouch> menuTouches_; // by finger id
    std::vector<Layer*> touchLayers_;      // registration order; not owned
    std::vector<Layer*> keyLayers_;        // registration order; not owned
};

} // namespace engine
