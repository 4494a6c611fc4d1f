/*
 * Joins a window-sized node to the director's lists of touch, key and modal layers. The setters
 * store a flag and an order number for their kind of input. onEnter registers the layer from these
 * values and onExit takes it out but leaves them alone, so a layer that returns to the stage gets
 * its input back with its old order.
 */
#include "platform/scene/Layer.h"

#include "platform/base/Current.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatch.h"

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
    setContentSize(Current<Director>::get().winSize());
    return true;
}

Layer::~Layer() {
    // A layer of a scene dropped without its handlers never left the stage: let go of it here.
    if (Current<Director>::exists()) {
        InputDispatch& input = Current<Director>::get().input();
        input.touchLayers().remove(this);
        input.keyLayers().remove(this);
        input.modalLayers().remove(this);
    }
}

void Layer::setTouchEnabled(bool enabled) {
    switchInput(Current<Director>::get().input().touchLayers(), touchEnabled_, touchEnableOrder_,
                enabled);
}

void Layer::setKeysEnabled(bool enabled) {
    switchInput(Current<Director>::get().input().keyLayers(), keysEnabled_, keysEnableOrder_,
                enabled);
}

void Layer::setModal(bool modal) {
    switchInput(Current<Director>::get().input().modalLayers(), modal_, modalOrder_, modal);
}

// Setting the current value again keeps the layer's place; switching off and on takes a new order
// number and gives that place up.
void Layer::switchInput(InputLayers& layers, bool& enabled, std::uint64_t& enableOrder,
                        bool wanted) {
    if (enabled == wanted) {
        return;
    }
    enabled = wanted;
    if (wanted) {
        enableOrder = layers.nextEnableOrder();
    }
    // Off the stage the stored flag and number are enough, as onEnter reads them later.
    if (!isRunning()) {
        return;
    }
    if (wanted) {
        layers.add(this, enableOrder);
    } else {
        layers.remove(this);
    }
}

void Layer::onTouchesBegan(const TouchSet& /*touches*/) {}
void Layer::onTouchesMoved(const TouchSet& /*touches*/) {}
void Layer::onTouchesEnded(const TouchSet& /*touches*/) {}
void Layer::onTouchesCancelled(const TouchSet& /*touches*/) {}
void Layer::onBackKey() {}

void Layer::onEnter() {
    InputDispatch& input = Current<Director>::get().input();
    if (touchEnabled_) {
        input.touchLayers().add(this, touchEnableOrder_);
    }
    if (keysEnabled_) {
        input.keyLayers().add(this, keysEnableOrder_);
    }
    if (modal_) {
        input.modalLayers().add(this, modalOrder_);
    }
    // Runs last because it sets running_ and enters the children: if it ran first, a child's
    // handler enabling touches on this layer would register it, and the code above would then add
    // it a second time.
    Node::onEnter();
}

void Layer::onExit() {
    InputDispatch& input = Current<Director>::get().input();
    input.touchLayers().remove(this);
    input.keyLayers().remove(this);
    input.modalLayers().remove(this);
    Node::onExit();
}

} // namespace engine
