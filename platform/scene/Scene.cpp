/*
 * Builds a scene as a node of the window's size, read from the current director in init(), so a
 * director must exist by then.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Current.h"
#include "platform/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return finishCreate(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    setContentSize(Current<Director>::get().winSize());
    return true;
}

} // namespace engine
