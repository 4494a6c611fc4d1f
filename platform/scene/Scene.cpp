#include "platform/scene/Scene.h"

#include "platform/engine/Engine.h"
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
    setContentSize(Engine::current().director().winSize());
    return true;
}

} // namespace engine
