#include "platform/scene/Layer.h"

#include "platform/core/Engine.h"
#include "platform/director/Director.h"
#include "platform/director/InputDispatch.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return finishCreate(layer, layer->init());
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setContentSize(Engine::current().director().winSize());
    return true;
}

Layer::~Layer() {
    // A layer of a scene dropped without its handlers never left the stage: let go of it here.
    if (Engine::isRunning()) {
        InputDispatch& input = Engine::current().director().input();
        input.removeTouchLayer(this);
        input.removeKeyLayer(this);
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) {
        return;
    }
    touchEnabled_ = enabled;
    if (isRunning()) {
        InputDispatch& input = Engine::current().director().input();
        if (enabled) {
            input.addTouchLayer(this);
        } else {
            input.removeTouchLayer(this);
        }
    }
}

void Layer::setKeysEnabled(bool enabled) {
    if (keysEnabled_ == enabled) {
        return;
    }
    keysEnabled_ = enabled;
    if (isRunning()) {
        InputDispatch& input = Engine::current().director().input();
        if (enabled) {
            input.addKeyLayer(this);
        } else {
            input.removeKeyLayer(this);
        }
    }
}

void Layer::onTouchesBegan(const TouchSet& /*touches*/) {}
void Layer::onTouchesMoved(const TouchSet& /*touches*/) {}
void Layer::onTouchesEnded(const TouchSet& /*touches*/) {}
void Layer::onTouchesCancelled(const TouchSet& /*touches*/) {}
void Layer::onBackKey() {}

void Layer::onEnter() {
    // Registered before the children enter, so a layer comes before the layers inside it.
    InputDispatch& input = Engine::current().director().input();
    if (touchEnabled_) {
        input.addTouchLayer(this);
    }
    if (keysEnabled_) {
        input.addKeyLayer(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    InputDispatch& input = Engine::current().director().input();
    input.removeTouchLayer(this);
    input.removeKeyLayer(this);
    Node::onExit();
}

} // namespace engine
